// The printed plan: one A4 page, like the window's, whatever the plan
// holds; the plan alone, without the inputs and buttons; then the first
// years' steps from a page of their own, with no countdown.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import { ROOT, fragmentOf, openPlan, openSite } from './browser.mjs';

const OUT = join(ROOT, 'build-web', 'screenshots');

const PLANS = {
  'a girl': { inputs: { name: 'はなこ', birthday: '2026/3/15', sex: '2', omiyaDays: '31', eatDays: '100' } },
  // The most lines: every date chosen, some for an older birthday, and a
  // long name.
  'days chosen': {
    inputs: { name: 'じゅげむじゅげむごこうのすりきれかいじゃりすいぎょのすいぎょうまつ', birthday: '2025/4/1', sex: '2', omiyaDays: '31', eatDays: '100' },
    chosen: [
      { box: 'txtseven', day: '2025-04-09', forBirthday: '2025-04-01' },
      { box: 'txttodoke', day: '2025-04-20', forBirthday: '2025-04-01' },
      { box: 'txtomiya', day: '2025-05-05', forBirthday: '2025-03-31' },
      { box: 'txteat', day: '2025-07-12', forBirthday: '2025-04-01' },
      { box: 'txtseku', day: '2026-03-01', forBirthday: '2025-04-01' },
      { box: 'txtbirthday', day: '2026-03-29', forBirthday: '2025-03-31' },
      { box: 'txtsan1', day: '2027-11-14', forBirthday: '2025-04-01' },
      { box: 'txtsan2', day: '2031-11-16', forBirthday: '2025-04-01' },
      { box: 'txttt', day: '2038-04-18', forBirthday: '2025-04-01' },
      { box: 'txtscl', day: '2032-04-06', forBirthday: '2025-04-01' },
    ],
  },
};

// A name as long as a family may paste.
PLANS['a 500-character name'] = {
  inputs: { ...PLANS['days chosen'].inputs, name: 'じゅげむ'.repeat(125) },
  chosen: PLANS['days chosen'].chosen,
};

function pageCount(pdf) {
  return (pdf.toString('latin1').match(/\/Type\s*\/Page\b/g) ?? []).length;
}

for (const [name, plan] of Object.entries(PLANS)) {
  test(`the printed plan on one A4 page, the steps after it: ${name}`, async (t) => {
    const page = await openSite(t);
    await openPlan(page, fragmentOf(plan.inputs, plan.chosen));
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.locator('#inputs').isHidden(), true);
    assert.equal(await page.locator('.date-actions').first().isHidden(), true);
    assert.equal(await page.locator('#rows .row, #past-rows .row').count(), 14);
    // Notes, the legal deadline and explanations are read on paper: 9 pt
    // and 8 pt at the least (1 pt = 4/3 CSS px), the deadline as large as
    // the dates.
    const sizes = await page.evaluate(() => {
      const px = (selector) => [...document.querySelectorAll(selector)]
        .filter((e) => e.offsetParent !== null && e.textContent.trim())
        .map((e) => parseFloat(getComputedStyle(e).fontSize));
      return {
        notes: px('.notes p, .origins, .count-note, .good-days p, .deadline-reason, .deadline-countdown'),
        explanations: px('.explanation'),
        deadline: px('.deadline-text'),
        dates: px('.date-line .text'),
        steps: px('#steps h2, #steps-caveat, .step-name, .step-kind, .step-days, .step-standard, .step-moved, .step-law, .step-who, .step-note'),
        countdowns: px('.step-countdown, .step-overdue, .step-tick input'),
      };
    });
    assert.ok(sizes.notes.length > 0 && sizes.explanations.length === 14 && sizes.deadline.length === 1);
    for (const size of sizes.notes) assert.ok(size >= 12, `a note at ${size * 0.75} pt`);
    for (const size of sizes.explanations) assert.ok(size >= 32 / 3, `an explanation at ${size * 0.75} pt`);
    assert.ok(sizes.steps.length > 22 * 4, 'every step printed');
    for (const size of sizes.steps) assert.ok(size >= 12, `a step's line at ${size * 0.75} pt`);
    assert.deepEqual(sizes.countdowns, [], 'no countdown, overdue word or tick on paper');
    assert.ok(sizes.deadline[0] >= Math.max(...sizes.dates), 'the deadline as large as the dates');
    const pdf = await page.pdf({ preferCSSPageSize: true, printBackground: true });
    mkdirSync(OUT, { recursive: true });
    const file = join(OUT, `print-${name.replaceAll(' ', '-')}.pdf`);
    writeFileSync(file, pdf);
    const pages = pageCount(pdf);
    assert.ok(pages >= 2, `${pages} pages`);
    // Its text, as a reader of the file gets it: the plan alone on the
    // first page, the steps from the second.
    const pageText = (first, last) => {
      const text = spawnSync('pdftotext', ['-layout', '-f', String(first), '-l', String(last), file, '-'],
        { encoding: 'utf8' });
      assert.equal(text.status, 0, text.stderr);
      return text.stdout;
    };
    const first = pageText(1, 1);
    assert.match(first, /ちゃんの行事予定/);
    assert.match(first, /生年月日：/);
    assert.doesNotMatch(first, /日を選ぶ|カレンダー|手続き・健診・予防接種/);
    const steps = pageText(2, pages);
    assert.match(steps.trimStart(), /^手続き・健診・予防接種/);
    assert.match(steps, /児童手当の認定請求/);
    assert.match(steps, /根拠：児童手当法7条・8条/);
    assert.doesNotMatch(steps, /あと\d+日|期限を過ぎています|日を選ぶ/);
  });
}
