// Choosing a row's day in the month view: by touch, by keyboard, from the
// suggestions; the chosen day written in the row's own pattern, kept in the
// link, and given back to the rule on request.

import assert from 'node:assert/strict';
import test from 'node:test';

import { PHONE, openPlan, openSite } from './browser.mjs';

const GIRL = 'n=%E3%81%AF%E3%81%AA%E3%81%93&b=2026/3/15&s=2&o=31&e=100';
// For this birthday the rule puts お宮参り on 2026-04-15 (a Wednesday), and
// 2026-04-19 is a Sunday that is 大安.
const RULE_DAY = '2026-04-15';
const RULE_TEXT = '令和8年(2026年)4月15日(水)';

const omiya = (page) => page.locator('.date[data-box="txtomiya"]');
const focusedDay = (page) => page.evaluate(() => document.activeElement?.dataset.day ?? null);

// The days the address holds, once they are `chosen`.
async function linkedDays(page, chosen) {
  await page.waitForFunction((want) => new URLSearchParams(location.hash.slice(1)).getAll('c').join(' ') === want,
    chosen).catch(() => {});
  return page.evaluate(() => new URLSearchParams(location.hash.slice(1)).getAll('c').join(' '));
}

async function chosenBox(page, link) {
  return {
    text: await omiya(page).locator('.text').textContent(),
    marked: await omiya(page).locator('.chosen-mark').isVisible(),
    origins: await omiya(page).locator('.origins').textContent(),
    link: await linkedDays(page, link),
  };
}

test('a day chosen by touch', async (t) => {
  const page = await openSite(t, PHONE);
  await openPlan(page, GIRL);
  await omiya(page).locator('.choose').tap();
  const dialog = page.locator('#chooser');
  await dialog.waitFor({ state: 'visible' });
  assert.equal(await page.locator('#chooser-title').textContent(), 'お宮参りの日を選ぶ');
  assert.equal(await page.locator('#month-title').textContent(), '2026年（令和8年）4月');
  assert.equal(await page.locator('td[aria-selected="true"]').getAttribute('data-day'), RULE_DAY);

  // The suggested days off and 大安 are marked, each with its 六曜 under it.
  const sunday = page.locator('td[data-day="2026-04-19"]');
  assert.equal(await sunday.getAttribute('class').then((c) => c.includes('marked')), true);
  assert.equal(await sunday.locator('.rokuyo').textContent(), '大安');
  assert.equal(await page.getByRole('gridcell', { name: '令和8年4月19日(日)・大安（一日中よい）・おすすめの日', exact: true })
    .getAttribute('data-day'), '2026-04-19');
  // Saturday blue, Sunday and the holiday red.
  assert.deepEqual(await page.evaluate(() => ['2026-04-18', '2026-04-19', '2026-04-29', '2026-04-20']
    .map((d) => getComputedStyle(document.querySelector(`td[data-day="${d}"] .number`)).color)),
  ['rgb(0, 64, 192)', 'rgb(192, 0, 0)', 'rgb(192, 0, 0)', 'rgb(34, 34, 34)']);

  await sunday.tap();
  assert.equal(await page.locator('td[aria-selected="true"]').getAttribute('data-day'), '2026-04-19');
  assert.equal(await page.locator('#day-note').textContent(), '令和8年4月19日(日)・大安\n大安：一日中よい');
  // Into the next month and back by the arrows.
  await page.locator('#next-month').tap();
  assert.equal(await page.locator('#month-title').textContent(), '2026年（令和8年）5月');
  await page.locator('#previous-month').tap();
  await page.locator('#choose-ok').tap();
  await dialog.waitFor({ state: 'hidden' });

  const chosenLink = 'omiya.2026-04-19.2026-03-15';
  assert.deepEqual(await chosenBox(page, chosenLink), {
    text: '令和8年(2026年)4月19日(日)',
    marked: true,
    origins: `しきたりの日：${RULE_TEXT}`,
    link: chosenLink,
  });

  // Back to the rule's day.
  await omiya(page).locator('.reset').tap();
  assert.deepEqual(await chosenBox(page, ''), { text: RULE_TEXT, marked: false, origins: '', link: '' });
});

test('the month view by keyboard', async (t) => {
  const page = await openSite(t);
  await openPlan(page, GIRL);
  const choose = omiya(page).locator('.choose');
  await choose.focus();
  await page.keyboard.press('Enter');
  await page.locator('#chooser').waitFor({ state: 'visible' });
  assert.equal(await focusedDay(page), RULE_DAY);

  // Each key and where it leads from 2026-04-15, a Wednesday.
  const moves = [
    ['ArrowRight', '2026-04-16'], ['ArrowLeft', '2026-04-15'], ['ArrowDown', '2026-04-22'],
    ['ArrowUp', '2026-04-15'], ['Home', '2026-04-12'], ['End', '2026-04-18'],
    ['PageDown', '2026-05-18'], ['PageUp', '2026-04-18'], ['Shift+PageDown', '2027-04-18'],
    ['Shift+PageUp', '2026-04-18'], ['ArrowDown', '2026-04-25'], ['ArrowDown', '2026-05-02'],
  ];
  for (const [key, day] of moves) {
    await page.keyboard.press(key);
    assert.equal(await focusedDay(page), day, key);
    assert.equal(await page.locator('td[aria-selected="true"]').getAttribute('data-day'), day, key);
  }
  // The focused day is said once, whole: its name holds its 六曜's note;
  // nothing describes it again.
  assert.match(await page.evaluate(() => document.activeElement.querySelector('.visually-hidden').textContent),
    /^令和8年5月2日\(土\)・赤口（正午ごろだけよい）$/);
  assert.equal(await page.evaluate(() => document.activeElement.hasAttribute('aria-describedby')), false);
  assert.match(await page.locator('#day-note').textContent(), /^令和8年5月2日\(土\)/);

  // Escape changes nothing and gives the focus back.
  await page.keyboard.press('Escape');
  await page.locator('#chooser').waitFor({ state: 'hidden' });
  assert.equal(await omiya(page).locator('.text').textContent(), RULE_TEXT);
  const onChoose = () => page.evaluate(() => document.activeElement === document.querySelector('[data-box="txtomiya"] .choose'));
  assert.equal(await onChoose(), true);

  // Enter chooses the focused day.
  await page.keyboard.press('Enter');
  await page.locator('#chooser').waitFor({ state: 'visible' });
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  await page.locator('#chooser').waitFor({ state: 'hidden' });
  assert.equal(await omiya(page).locator('.text').textContent(), '令和8年(2026年)4月16日(木)');
  assert.equal(await onChoose(), true);
  // Named with its row and day: 「お宮参り 令和8年(2026年)4月16日(木)・… の日を選ぶ」.
  assert.match(await choose.getAttribute('aria-label'), /^お宮参り 令和8年\(2026年\)4月16日\(木\)・.+ の日を選ぶ$/);
  await page.waitForFunction(() => document.getElementById('announce').textContent !== '');
  assert.equal(await page.locator('#announce').textContent(), '令和8年(2026年)4月16日(木)にしました');
});

test('a suggestion chosen from the list, for a school row\'s own pattern too', async (t) => {
  const page = await openSite(t);
  await openPlan(page, GIRL);
  const san = page.locator('.date[data-box="txtsan1"]');
  await san.locator('.choose').click();
  const suggestions = page.locator('#chooser-good-days button');
  assert.equal(await suggestions.count(), 5);
  const second = suggestions.nth(1);
  const day = await second.getAttribute('data-day');
  await second.click();
  assert.equal(await page.locator('td[aria-selected="true"]').getAttribute('data-day'), day);
  await page.locator('#choose-ok').click();
  // 七五三 writes a chosen day with the ASCII bracket after 年, its age kept.
  const [y, m, d] = day.split('-').map(Number);
  assert.match(await san.locator('.text').textContent(), new RegExp(`^令和\\d+年\\(${y}年\\)${m}月${d}日\\(.\\)$`));
  assert.equal(await san.locator('.age').textContent(), '３歳の年');

  // Any row's day can be moved, as in the window: 小学校 keeps its pattern.
  const school = page.locator('.date[data-box="txtscl"]');
  await school.locator('.choose').click();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  assert.equal(await school.locator('.text').textContent(), '令和14年(2032年)4月2日(金)');
});
