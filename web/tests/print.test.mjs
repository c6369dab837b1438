// The printed plan: one A4 page, like the window's, whatever the plan
// holds; the plan alone, without the inputs and buttons.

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

function pageCount(pdf) {
  return (pdf.toString('latin1').match(/\/Type\s*\/Page\b/g) ?? []).length;
}

for (const [name, plan] of Object.entries(PLANS)) {
  test(`the printed plan on one A4 page: ${name}`, async (t) => {
    const page = await openSite(t);
    await openPlan(page, fragmentOf(plan.inputs, plan.chosen));
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.locator('#inputs').isHidden(), true);
    assert.equal(await page.locator('.date-actions').first().isHidden(), true);
    assert.equal(await page.locator('#rows .row').count(), 14);
    const pdf = await page.pdf({ preferCSSPageSize: true, printBackground: true });
    mkdirSync(OUT, { recursive: true });
    const file = join(OUT, `print-${name.replaceAll(' ', '-')}.pdf`);
    writeFileSync(file, pdf);
    assert.equal(pageCount(pdf), 1);
    // Its text, as a reader of the file gets it.
    const text = spawnSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
    assert.equal(text.status, 0, text.stderr);
    assert.match(text.stdout, /ちゃんの行事予定/);
    assert.match(text.stdout, /生年月日：/);
    assert.doesNotMatch(text.stdout, /日を選ぶ|カレンダー/);
  });
}
