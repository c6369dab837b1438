// The page says what the core says, in today's words: for a table of
// inputs, every row's date, 七五三 age, 六曜 and holiday, note lines, where
// the day came from, the first suggestions, the 出生届's deadline, and each
// input's message, as the native core prints them in this same run
// (web/testing/plan_texts.cpp); and the first years' steps after them, each
// line and tick as the core words it, in the core's order.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import test from 'node:test';

import {
  coreReady, coreTexts, fragmentOf, openLink, openPlan, openSite, shownMessages, shownPlan, shownSteps, shownView,
} from './browser.mjs';

const MESSAGE_BOXES = ['txthappy', 'txtseku2', 'txtomiya2', 'txteat2'];

// What the page should show of a case: the core's texts and what stands at
// each input, but nothing at a birthday not typed yet.
function expected(c) {
  const messages = { ...c.messages };
  if (!c.inputs.birthday.trim()) messages.txthappy = '';
  return { rows: c.rows, messages };
}

// The view's values under the names `shape` has, all the way down: the page
// draws a part of what the view holds.
function drawnPart(value, shape) {
  if (Array.isArray(value)) {
    return value.map((v, i) => drawnPart(v, Array.isArray(shape) ? shape[Math.min(i, shape.length - 1)] : undefined));
  }
  if (value !== null && typeof value === 'object' && shape !== null && typeof shape === 'object') {
    return Object.fromEntries(Object.keys(shape).map((key) => [key, drawnPart(value[key], shape[key])]));
  }
  return value;
}

// The page against the very view the core gives for the case (page_view.h,
// written as the page receives it): each row and line as drawn, in the
// rows' order, and the calendar's links.
async function compareView(page, c) {
  const { view } = c;
  // The links are drawn once the page is idle: wait for these, not only as many.
  const texts = view.calendar.events.map((e) => e.linkText);
  await page.waitForFunction((want) => {
    const shown = [...document.querySelectorAll('#google-events a')].map((a) => a.textContent);
    return shown.length === want.length && shown.every((text, i) => text === want[i]);
  }, texts, { timeout: 5_000 }).catch(() => {});
  const shown = await shownView(page);
  const order = view.rows.map((r) => r.key);
  shown.rows.sort((a, b) => order.indexOf(a.key) - order.indexOf(b.key));
  for (const field of ['heading', 'title', 'birthdayLine', 'birthdayFault', 'planEmpty', 'showsDates']) {
    assert.deepEqual(shown[field], view[field], field);
  }
  const steps = await shownSteps(page);
  assert.equal(steps.shown, view.steps.length > 0, 'the steps\' section');
  if (!view.showsDates) return;
  assert.equal(steps.heading, view.stepsHeading);
  assert.equal(steps.caveat, view.stepsCaveat);
  // Each line of the core's card but how its days are counted, which the page leaves out.
  assert.deepEqual(steps.steps,
    view.steps.map(({ counting, from, last, ...s }) => ({ ...s, doneMark: view.words.doneMark })));
  for (const field of ['nextLine', 'pastRows']) assert.deepEqual(shown[field], view[field], field);
  assert.deepEqual(shown.rows, drawnPart(view.rows, shown.rows));
  assert.deepEqual(shown.links, view.calendar.events.map(({ linkText, link }) => ({ linkText, link })));
}

async function compare(page, c) {
  await compareView(page, c);
  const want = expected(c);
  if (c.showsDates) {
    const order = want.rows.map((r) => r.key);
    const shown = (await shownPlan(page)).sort((a, b) => order.indexOf(a.key) - order.indexOf(b.key));
    assert.deepEqual(shown, want.rows);
    const deadline = page.locator('[data-key="todoke"] .deadline');
    assert.equal(await deadline.locator('.deadline-text').textContent(), c.deadline.text ?? '');
    assert.equal(await deadline.locator('.deadline-reason').textContent(), c.deadline.reason ? `（${c.deadline.reason}）` : '');
    // Never the window's era-dated texts.
    assert.doesNotMatch(await page.locator('#plan').innerText(), /平成\d+年\(\d+年）/);
  } else {
    assert.equal(await page.locator('#rows').isHidden(), true, 'no dates, no rows');
  }
  assert.deepEqual(await shownMessages(page), want.messages);
  assert.equal(await page.locator('#heading').textContent(), c.heading);
}

const texts = coreTexts();
const { cases } = texts;

test('the core writes any text in JSON as a browser decodes its bytes', () => {
  // The whole output is well-formed UTF-8, as a decoder that fails on any
  // ill-formed byte reads it.
  const run = spawnSync(process.env.PELUNDRA_PLAN_TEXTS, { maxBuffer: 64 << 20 });
  assert.equal(run.status, 0);
  assert.doesNotThrow(() => new TextDecoder('utf-8', { fatal: true }).decode(run.stdout));
  assert.ok(texts.strings.length >= 4);
  for (const { bytes, json } of texts.strings) {
    assert.equal(json, new TextDecoder().decode(Uint8Array.from(bytes)), JSON.stringify(bytes));
  }
  // Every control character comes back as itself.
  const controls = Array.from({ length: 32 }, (_, i) => String.fromCharCode(i)).join('');
  assert.ok(texts.strings.some(({ json }) => json.startsWith(controls)));
});

test('the table covers dates, chosen days, every message and a plan with no dates', () => {
  assert.ok(cases.length >= 20);
  assert.deepEqual([...new Set(cases.map((c) => c.rows.length))], [14]);
  for (const box of MESSAGE_BOXES) assert.ok(cases.some((c) => c.messages[box]), box);
  assert.ok(cases.some((c) => c.chosen.some((d) => d.forBirthday && d.forBirthday !== c.inputs.birthday)));
  assert.ok(cases.some((c) => !c.showsDates && c.inputs.birthday));
  // Steps ticked through the link, one of them no step at all.
  const ticked = cases.find((c) => c.done.length);
  assert.deepEqual(ticked.view.doneSteps, ['allowance', 'rota-first']);
  assert.deepEqual(ticked.view.steps.filter((s) => s.done).map((s) => s.id).sort(), ['allowance', 'rota-first']);
});

test('a link shows the core\'s texts for every row', { timeout: 180_000 }, async (t) => {
  const page = await openSite(t);
  await openPlan(page);
  for (const c of cases) {
    const label = `${c.inputs.birthday} / ${c.inputs.sex} / ${c.inputs.omiyaDays} / ${c.inputs.eatDays}` +
      (c.chosen.length ? ` / ${c.chosen.length} chosen` : '') + (c.done.length ? ` / ${c.done.length} done` : '');
    await t.test(label, async () => {
      // Another link in the same tab: its plan replaces the one shown.
      await openLink(page, fragmentOf(c.inputs, c.chosen, c.done));
      await compare(page, c);
    });
  }
});

test('typing the inputs shows the same texts', { timeout: 120_000 }, async (t) => {
  // A birthday that names no day when whole shows none of the dates its
  // readable beginning gave on the way ("2026/12/24" of "2026/12/24(金)").
  // The inputs a parent can give: a sex of the two buttons, counts typed.
  const typed = cases.filter((c) => c.chosen.length === 0 && ['1', '2'].includes(c.inputs.sex) &&
    c.page.omiyaDays === c.inputs.omiyaDays && c.page.eatDays === c.inputs.eatDays).filter((_, i) => i % 2 === 0);
  assert.ok(typed.length >= 6);
  for (const c of typed) {
    await t.test(c.inputs.birthday, async (t) => {
      const page = await openSite(t);
      await openPlan(page);
      await page.locator('#txtname').focus();
      await coreReady(page);
      await page.locator(`input[name="sex"][value="${c.inputs.sex}"]`).check();
      const fields = { name: '#txtname', omiyaDays: '#txtomiya2', eatDays: '#txteat2', birthday: '#txthappy' };
      for (const [field, selector] of Object.entries(fields)) {
        await page.locator(selector).fill('');
        await page.locator(selector).pressSequentially(c.inputs[field]);
      }
      // Enter settles the inputs: the messages appear.
      await page.locator('#txthappy').press('Enter');
      await compare(page, c);
      // The address now holds what was typed (its check covers the plan's id too).
      const want = new URLSearchParams(fragmentOf(c.inputs));
      want.delete('k');
      const address = await page.waitForFunction((w) => {
        const now = new URLSearchParams(location.hash.slice(1));
        return [...new URLSearchParams(w)].every(([k, v]) => now.get(k) === v) && location.hash;
      }, want.toString()).then((h) => h.jsonValue()).catch(() => new URL(page.url()).hash);
      const now = new URLSearchParams(address.slice(1));
      for (const [key, value] of want) assert.equal(now.get(key), value, key);
      assert.equal(now.get('v'), '2');
    });
  }
});

test('no message before a change: a name typed and left says nothing of the birthday', { timeout: 60_000 }, async (t) => {
  const page = await openSite(t);
  await openPlan(page);
  // The core comes with the first touch, while the name is typed: the plan it
  // shows marks no box the family has not changed.
  await page.locator('#txtname').focus();
  await page.keyboard.type('はな');
  await page.keyboard.press('Tab');
  await coreReady(page);
  await page.waitForFunction(() => document.activeElement?.id === 'txthappy');
  const seen = () => page.evaluate(() => ({
    message: document.getElementById('txthappy-message').textContent,
    invalid: document.getElementById('txthappy').getAttribute('aria-invalid'),
    said: document.getElementById('announce').textContent,
  }));
  assert.deepEqual(await seen(), { message: '', invalid: null, said: '' });
  // Left again without typing: still nothing.
  await page.keyboard.press('Tab');
  assert.deepEqual(await seen(), { message: '', invalid: null, said: '' });
  // Typed and left: its own message, once the box was changed.
  await page.locator('#txthappy').focus();
  await page.keyboard.type('2026/2/30');
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => document.getElementById('txthappy-message').textContent !== '');
  assert.match((await seen()).message, /2026年2月30日はありません/);
});
