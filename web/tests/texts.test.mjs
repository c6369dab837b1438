// The page says what the window says: for a table of inputs, every row's
// date, 七五三 age, 六曜 and holiday, note lines, where the day came from,
// the first suggestions, and each input's message, as the native core
// prints them in this same run (web/testing/plan_texts.cpp).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import test from 'node:test';

import { coreReady, fragmentOf, openLink, openPlan, openSite, shownMessages, shownPlan } from './browser.mjs';

const ROW_GOOD_DAYS = 3;
const MESSAGE_BOXES = ['txthappy', 'txtseku2', 'txtomiya2', 'txteat2'];

function coreTexts() {
  const program = process.env.PELUNDRA_PLAN_TEXTS;
  assert.ok(program, 'PELUNDRA_PLAN_TEXTS names the native web_plan_texts program (scripts/test sets it)');
  const run = spawnSync(program, { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

// What the page should show of a case: the core's texts, the suggestions
// it lists under a row, and the first message of the rows for each input.
function expected(c) {
  const rows = c.rows.map((row) => ({
    key: row.key,
    caption: row.caption.replaceAll(' ', ''),
    // On one line: without the line break the window's box keeps.
    explanation: row.explanation.trim(),
    dates: row.dates.map((d) => ({ ...d, goodDays: d.goodDays.slice(0, ROW_GOOD_DAYS) })),
  }));
  const messages = Object.fromEntries(MESSAGE_BOXES.map((box) => [box, '']));
  for (const row of c.rows) {
    if (row.boxAtFault && !messages[row.boxAtFault]) messages[row.boxAtFault] = row.message;
  }
  // An empty birthday is nothing to tell yet.
  if (!c.inputs.birthday.trim()) messages.txthappy = '';
  return { rows, messages };
}

async function compare(page, c) {
  const want = expected(c);
  const anyDate = want.rows.some((row) => row.dates.some((d) => d.text));
  if (anyDate) {
    assert.deepEqual(await shownPlan(page), want.rows);
  } else {
    assert.equal(await page.locator('#rows').isHidden(), true, 'no dates, no rows');
  }
  assert.deepEqual(await shownMessages(page), want.messages);
  assert.equal(await page.locator('#heading').textContent(), c.heading);
}

const cases = coreTexts();

test('the table covers dates, chosen days and every message', () => {
  assert.ok(cases.length >= 20);
  const rowsPerCase = new Set(cases.map((c) => c.rows.length));
  assert.deepEqual([...rowsPerCase], [14]);
  const messages = new Set(cases.flatMap((c) => c.rows.map((r) => r.boxAtFault)).filter(Boolean));
  assert.deepEqual([...messages].sort(), MESSAGE_BOXES.slice().sort());
  assert.ok(cases.some((c) => c.chosen.some((d) => d.forBirthday && d.forBirthday !== c.inputs.birthday)));
});

test('a link shows the core\'s texts for every row', { timeout: 180_000 }, async (t) => {
  const page = await openSite(t);
  await openPlan(page);
  for (const c of cases) {
    const label = `${c.inputs.birthday} / ${c.inputs.sex} / ${c.inputs.omiyaDays} / ${c.inputs.eatDays}` +
      (c.chosen.length ? ` / ${c.chosen.length} chosen` : '');
    await t.test(label, async () => {
      // Another link in the same tab: its plan replaces the one shown.
      await openLink(page, fragmentOf(c.inputs, c.chosen));
      await compare(page, c);
    });
  }
});

test('typing the inputs shows the same texts', { timeout: 120_000 }, async (t) => {
  // Birthdays that read when whole: one that does not keeps, as in the
  // window, the dates its readable beginning gave ("2026/12/24" of
  // "2026/12/24(金)"), which a link opened afresh never had.
  const typed = cases.filter((c) => c.chosen.length === 0)
    .filter((c) => !c.rows.some((row) => row.boxAtFault === 'txthappy'))
    .filter((_, i) => i % 2 === 0);
  assert.ok(typed.length >= 6);
  for (const c of typed) {
    await t.test(c.inputs.birthday, async (t) => {
      const page = await openSite(t);
      await openPlan(page);
      const fields = { name: '#txtname', sex: '#txtseku2', omiyaDays: '#txtomiya2', eatDays: '#txteat2', birthday: '#txthappy' };
      for (const [field, selector] of Object.entries(fields)) {
        await page.locator(selector).fill('');
        await page.locator(selector).pressSequentially(c.inputs[field]);
      }
      // Leaving the last box settles the inputs: the messages appear.
      await page.locator('#txthappy').press('Tab');
      await coreReady(page);
      await compare(page, c);
      // The address now holds what was typed.
      const want = new URLSearchParams(fragmentOf(c.inputs)).toString();
      await page.waitForFunction((w) => new URLSearchParams(location.hash.slice(1)).toString() === w, want)
        .catch(() => {});
      assert.equal(new URLSearchParams(new URL(page.url()).hash.slice(1)).toString(), want);
    });
  }
});
