// Typing as families type: a birthday composed with a Japanese input method
// leaves the plan as it is until the text is committed, and a sentence
// pasted from a message is read for the one date in it.

import assert from 'node:assert/strict';
import test from 'node:test';

import { fragmentOf, openPlan, openSite, shownMessages, shownPlan } from './browser.mjs';

const NO_MESSAGES = { txthappy: '', txtseku2: '', txtomiya2: '', txteat2: '' };

// What shows beside the plan that would say the birthday is at fault: the
// line under the heading, the box marked, the plan gone.
function faultShown(page) {
  return page.evaluate(() => ({
    fault: document.querySelector('#birthday-line .fault')?.textContent ?? '',
    invalid: document.getElementById('txthappy').getAttribute('aria-invalid'),
    planGone: document.getElementById('rows').hidden,
  }));
}
const NO_FAULT = { fault: '', invalid: null, planGone: false };

// The dates of a plan, row by row, as the page shows them.
function datesOf(plan) {
  return plan.map((row) => [row.key, row.dates.map((d) => d.text)]);
}

// The dates the page shows for a girl born on `birthday`, opened by a link.
async function datesFor(page, birthday) {
  await openPlan(page, fragmentOf({ birthday, sex: '2' }));
  return datesOf(await shownPlan(page));
}

// The plan's dates once they are `dates`, or as they stand after the wait.
async function planFollows(page, dates) {
  await page.waitForFunction((want) => JSON.stringify([...document.querySelectorAll('#rows .row, #past-rows .row')]
    .map((row) => [row.dataset.key, [...row.querySelectorAll('.date')].map((d) =>
      (d.querySelector('.text').classList.contains('empty') ? '' : d.querySelector('.text').textContent))])) === want,
  JSON.stringify(dates), { timeout: 5_000 }).catch(() => {});
  return datesOf(await shownPlan(page));
}

test('a birthday composed with an input method changes the plan only once committed', { timeout: 90_000 }, async (t) => {
  const page = await openSite(t);
  const later = await datesFor(page, '2026/12/24');
  const before = await datesFor(page, '2026/12/17');
  // Hand-worked: お七夜 is the 7th day, the birth day the first.
  assert.match(before.find(([key]) => key === 'seven')[1][0], /12月23日/);
  assert.match(later.find(([key]) => key === 'seven')[1][0], /12月30日/);

  const cdp = await page.context().newCDPSession(page);
  await page.locator('#txthappy').focus();
  await page.locator('#txthappy').selectText();
  for (const text of ['に', 'にせ', 'にせん', 'にせんにじゅうろく']) {
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    assert.equal(await page.locator('#txthappy').inputValue(), text, 'the text is being composed in the box');
    // Long enough for anything the page would draw after a key.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 100))));
    assert.deepEqual(datesOf(await shownPlan(page)), before, `while 「${text}」 is composed`);
    assert.deepEqual(await shownMessages(page), NO_MESSAGES, text);
    assert.deepEqual(await faultShown(page), NO_FAULT, text);
  }
  // An Enter while composing is the input method's (as it hands it on, key
  // code 229), or one the page sees whole: no message either way.
  await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 229 });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 229 });
  await page.keyboard.press('Enter');
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 100))));
  assert.deepEqual(await shownMessages(page), NO_MESSAGES, 'Enter while composing');
  assert.deepEqual(datesOf(await shownPlan(page)), before, 'Enter while composing');
  assert.deepEqual(await faultShown(page), NO_FAULT, 'Enter while composing');

  // Committed: the plan follows the text at once, with no message while the box keeps the focus.
  await cdp.send('Input.insertText', { text: '2026/12/24' });
  assert.equal(await page.locator('#txthappy').inputValue(), '2026/12/24');
  assert.deepEqual(await planFollows(page, later), later);
  assert.deepEqual(await shownMessages(page), NO_MESSAGES);
  assert.deepEqual(await faultShown(page), NO_FAULT);

  // A text committed that names no day: the plan goes, and its message waits for the box to be left.
  await page.locator('#txthappy').selectText();
  await cdp.send('Input.imeSetComposition', { text: 'にせん', selectionStart: 3, selectionEnd: 3 });
  await cdp.send('Input.insertText', { text: '二千' });
  await page.waitForFunction(() => document.getElementById('rows').hidden, null, { timeout: 5_000 }).catch(() => {});
  assert.equal((await faultShown(page)).planGone, true, 'no day, no plan');
  assert.deepEqual(await shownMessages(page), NO_MESSAGES, 'no message before the box is left');
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => document.getElementById('txthappy-message').textContent !== '', null,
    { timeout: 5_000 }).catch(() => {});
  assert.match((await shownMessages(page)).txthappy, /生年月日を読み取れません/);
});

test('a sentence pasted into the birthday box gives the plan of its one date, two are named', { timeout: 90_000 }, async (t) => {
  const page = await openSite(t);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  const born = await datesFor(page, '2026/12/17');
  const paste = async (text) => {
    await page.locator('#txthappy').focus();
    await page.locator('#txthappy').selectText();
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await page.keyboard.press('Control+V');
    assert.equal(await page.locator('#txthappy').inputValue(), text, 'pasted');
  };
  // Another plan shown, whose dates the sentence's replace.
  assert.notDeepEqual(await datesFor(page, '2026/3/15'), born);
  await paste('2026年12月17日生まれです');
  assert.deepEqual(await planFollows(page, born), born);
  await page.keyboard.press('Tab');
  assert.deepEqual(await shownMessages(page), NO_MESSAGES);
  assert.deepEqual(await faultShown(page), NO_FAULT);

  await paste('2026年12月17日生まれ、予定日は2026年12月24日でした');
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => document.getElementById('txthappy-message').textContent !== '', null,
    { timeout: 5_000 }).catch(() => {});
  assert.equal((await shownMessages(page)).txthappy,
    '日付が2つあります（2026年12月17日と2026年12月24日）。生年月日だけを入力して下さい。');
});
