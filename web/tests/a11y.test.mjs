// Accessibility: axe-core finds nothing on the page as a family meets it
// (empty, with a plan, with messages, in both schemes and with large text)
// and on the month view; the messages
// are tied to their boxes and read out, the month view is a grid whose days
// are named in full; the 出生届's month opens on a day the family can file,
// and every state of a day's cell (chosen, today, suggested, closed, the
// deadline, selected) stands at 4.5:1 or more.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import test from 'node:test';

import { LARGE_TEXT, PHONE, fragmentOf, openLink, openPlan, openSite } from './browser.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe's findings on the page as it stands: rule, and where.
async function findings(page) {
  // Evaluated by the test, past the page's policy, which lets no script in.
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}`));
}

test('axe finds nothing, on a phone and on a desktop, by day and at night, with text at 200 %', { timeout: 180_000 }, async (t) => {
  for (const [name, options] of [['phone', PHONE], ['desktop', {}], ['phone at night', { ...PHONE, colorScheme: 'dark' }],
    ['desktop at night', { colorScheme: 'dark' }], ['phone, large text', { ...PHONE, textSize: LARGE_TEXT }],
    ['phone at night, large text', { ...PHONE, colorScheme: 'dark', textSize: LARGE_TEXT }]]) {
    await t.test(name, async (t) => {
      const page = await openSite(t, options);
      await openPlan(page);
      assert.deepEqual(await findings(page), [], 'empty');

      await openPlan(page, 'n=はなこ&b=2026/3/15&s=&o=31&e=100000000&c=txtomiya.2026-04-19.2026-03-14');
      assert.notEqual(await page.locator('#txtseku2-message').textContent(), '');
      assert.notEqual(await page.locator('#txteat2-message').textContent(), '');
      await page.locator('#take').waitFor({ state: 'visible' });
      // The steps' section with a tick set.
      await page.getByRole('checkbox', { name: '児童手当の認定請求を済にする', exact: true }).check();
      assert.deepEqual(await findings(page), [], 'a plan with messages');

      // A link over a day chosen here asks beside the plans which days to keep.
      await openPlan(page, 'v=1&id=axe1&n=はなこ&b=2026/3/15&c=omiya.2026-04-19.2026-03-15');
      await openLink(page, 'v=1&id=axe1&n=はなこ&b=2026/3/15&c=omiya.2026-04-20.2026-03-15');
      await page.locator('#link-question').waitFor();
      assert.deepEqual(await findings(page), [], 'a link\'s question');

      await page.locator('.date[data-box="txtomiya"] .choose').click();
      await page.locator('#chooser').waitFor({ state: 'visible' });
      assert.deepEqual(await findings(page), [], 'the month view');
    });
  }
});

test('the plan and the steps are one list each, no card a list of its own', async (t) => {
  const page = await openSite(t, { today: '2026-03-20T10:00:00+09:00' });
  await openPlan(page, 'b=2026/3/15&s=2&o=31&e=100');
  await page.locator('#take').waitFor({ state: 'visible' });
  // A screen reader says a list entered and left at each list in a card.
  for (const [section, items] of [['#plan', 14], ['#steps', await page.locator('#step-list > li').count()]]) {
    const lists = page.locator(section).getByRole('list');
    assert.equal(await lists.count(), 1, section);
    assert.equal(await lists.getByRole('listitem').count(), items, section);
  }
  // Notes and good days are in the cards still, as lines.
  assert.ok(await page.locator('#rows .notes p').count() > 0);
  assert.ok(await page.locator('#rows .good-days p').count() > 0);
});

test('messages belong to their boxes and are read out', async (t) => {
  const page = await openSite(t);
  // A sex code the page's two buttons do not hold.
  await openPlan(page, 'b=2026/3/15&s=3&o=31&e=100');
  const sex = page.locator('#sex');
  assert.equal(await sex.getAttribute('aria-invalid'), 'true');
  assert.match(await sex.getAttribute('aria-describedby'), /\btxtseku2-message\b/);
  const message = page.locator('#txtseku2-message');
  // Said once, as the group's description: no alert besides.
  assert.equal(await message.getAttribute('role'), null);
  assert.equal(await message.textContent(), '男の子か女の子を選ぶと、初節句と七五三の日も出ます。');
  // A choice made: the message goes at once.
  await page.getByRole('radio', { name: '男の子' }).check();
  assert.equal(await message.textContent(), '');
  assert.equal(await sex.getAttribute('aria-invalid'), null);
});

test('no message at a box not yet touched', async (t) => {
  const page = await openSite(t);
  await openPlan(page);
  await page.locator('#txthappy').focus();
  await page.locator('#txthappy').pressSequentially('2026/3/15');
  await page.locator('[data-box="txtomiya"] .text').waitFor();
  for (const box of ['txthappy', 'txtseku2', 'txtomiya2', 'txteat2']) {
    assert.equal(await page.locator(`#${box}-message`).textContent(), '', box);
  }
  // The counts the custom gives are there, counted from the birth day as 1日目, to be changed.
  assert.equal(await page.locator('#txtomiya2').inputValue(), '31');
  assert.equal(await page.locator('#txteat2').inputValue(), '100');
  await page.getByRole('radio', { name: '女の子' }).check();
  assert.equal(await page.locator('#txtomiya2').inputValue(), '32');
  // The count that followed is said, on the screen and to a screen reader, with the plan's news.
  const followed = 'お宮参りの日数を、女の子のしきたりの32日目にしました。';
  assert.equal(await page.locator('#count-followed').textContent(), followed);
  await page.locator('#announce').filter({ hasText: followed }).waitFor();
  assert.match(await page.locator('#announce').textContent(), /行の日付を出しました/);
  // A count typed in follows no more: nothing more is said of it.
  await page.locator('#txtomiya2').fill('35');
  assert.equal(await page.locator('#count-followed').textContent(), '');
  await page.getByRole('radio', { name: '男の子' }).check();
  assert.equal(await page.locator('#txtomiya2').inputValue(), '35');
  assert.equal(await page.locator('#count-followed').textContent(), '');
});

test('the month view is a grid of days named in full', async (t) => {
  const page = await openSite(t);
  await openPlan(page, 'b=2026/3/15&s=2&o=31&e=100');
  await page.locator('.date[data-box="txteat"] .choose').click();
  const grid = page.getByRole('grid');
  assert.equal(await grid.getAttribute('aria-labelledby'), 'month-title');
  assert.equal(await page.getByRole('dialog', { name: await page.locator('#chooser-title').textContent(), exact: true }).count(), 1);
  const cell = page.getByRole('gridcell', { name: '令和8年6月23日(火)・先勝（午前がよい）', exact: true });
  assert.equal(await cell.getAttribute('aria-selected'), 'true');
  assert.equal(await cell.evaluate((c) => c === document.activeElement), true);
  // Exactly one day in the tab order.
  assert.equal(await page.locator('#month-days td[tabindex="0"]').count(), 1);
  assert.equal(await page.getByRole('columnheader').count(), 7);
});

// Each text of the month's cells against the colour it stands on, as WCAG
// counts contrast: those under 4.5:1, with the day, its states and the text.
async function lowContrast(page) {
  return page.evaluate(() => {
    const channel = (c) => {
      const s = c / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    };
    const rgba = (text) => (text.match(/[\d.]+/g) ?? []).map(Number);
    const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    // The first colour painted under an element, the page's white at the end.
    const under = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const c = rgba(getComputedStyle(e).backgroundColor);
        if (c.length === 3 || c[3] === 1) return c;
        if (c[3] > 0) throw new Error(`a translucent background under ${e.className}`);
      }
      return [255, 255, 255];
    };
    const low = [];
    for (const td of document.querySelectorAll('#month-days td[data-day]')) {
      for (const text of td.querySelectorAll('.number, .rokuyo, .mark, .tag')) {
        if (!text.textContent) continue;
        const [a, b] = [luminance(rgba(getComputedStyle(text).color)), luminance(under(text))];
        const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
        if (ratio < 4.5) low.push(`${td.dataset.day} (${td.className}) ${text.className}: ${ratio.toFixed(2)}`);
      }
    }
    return low;
  });
}

// The days of the month view that carry a state, by state.
async function daysWith(page, state) {
  return page.locator(`#month-days td.${state}[data-day]`).evaluateAll((tds) => tds.map((td) => td.dataset.day));
}

// The 出生届's month, worked out with a calendar: the day it opens on (the
// day chosen, else the deadline: 14 days counting the birth day, moved past
// the days offices are closed), and the days it marks.
const FILING = [
  {
    // The 14th day, Wed 2026/12/30, and every day to 1/3 are closed (年末年始);
    // the row's own 15th day, 12/31, too. The deadline: Mon 2027/1/4.
    name: 'over the year\'s end',
    inputs: { birthday: '2026/12/17', sex: '2' },
    today: '2026-12-18T10:00:00+09:00',
    chosen: [],
    opensOn: '2027-01-04',
    title: '2027年（令和9年）1月',
    marks: { deadline: ['2027-01-04'], today: [], chosen: [] },
  },
  {
    // The 14th day is Sat 2026/3/28; the deadline Mon 3/30. Today is Fri
    // 3/20, 春分の日.
    name: 'over a weekend',
    inputs: { birthday: '2026/3/15', sex: '2', omiyaDays: '31', eatDays: '100' },
    today: '2026-03-20T10:00:00+09:00',
    chosen: [],
    opensOn: '2026-03-30',
    title: '2026年（令和8年）3月',
    marks: { deadline: ['2026-03-30'], today: ['2026-03-20'], chosen: [] },
  },
  {
    // The same with Tue 3/24 chosen: it opens there, the deadline and today
    // in sight.
    name: 'a day chosen',
    inputs: { birthday: '2026/3/15', sex: '2', omiyaDays: '31', eatDays: '100' },
    today: '2026-03-20T10:00:00+09:00',
    chosen: [{ box: 'txttodoke', day: '2026-03-24', forBirthday: '2026-03-15' }],
    opensOn: '2026-03-24',
    title: '2026年（令和8年）3月',
    marks: { deadline: ['2026-03-30'], today: ['2026-03-20'], chosen: ['2026-03-24'] },
  },
];

test('the 出生届\'s month opens on a day to file, every state of its days legible', { timeout: 180_000 }, async (t) => {
  // By day, and at night for the last case (the dark scheme).
  for (const c of [...FILING, { ...FILING.at(-1), name: `${FILING.at(-1).name}, at night`, colorScheme: 'dark' }]) {
    await t.test(c.name, async (t) => {
      const page = await openSite(t, { ...PHONE, today: c.today, colorScheme: c.colorScheme ?? 'light' });
      await openPlan(page, fragmentOf(c.inputs, c.chosen));
      await page.locator('.date[data-box="txttodoke"] .choose').click();
      await page.locator('#chooser').waitFor({ state: 'visible' });
      assert.equal(await page.locator('#month-title').textContent(), c.title);
      const opened = page.locator('td[aria-selected="true"]');
      assert.equal(await opened.getAttribute('data-day'), c.opensOn);
      assert.equal(await opened.evaluate((td) => td === document.activeElement), true);
      assert.equal(await opened.evaluate((td) => td.classList.contains('closed')), false, 'an open day');
      for (const [state, days] of Object.entries(c.marks)) assert.deepEqual(await daysWith(page, state), days, state);
      assert.ok((await daysWith(page, 'closed')).length > 0, 'closed days in sight');
      assert.deepEqual(await findings(page), [], 'axe');
      assert.deepEqual(await lowContrast(page), [], 'as opened');
      // The day selected on each kind of day: closed, the deadline, today.
      for (const state of ['closed', 'deadline', 'today']) {
        const day = (await daysWith(page, state))[0];
        if (!day) continue;
        await page.locator(`td[data-day="${day}"]`).tap();
        assert.equal(await page.locator('td[aria-selected="true"]').getAttribute('data-day'), day);
        assert.deepEqual(await lowContrast(page), [], `${state} selected`);
      }
      if (c.marks.chosen.length === 0) return;
      // The chosen day is ringed, a shape and not a colour only; another day's
      // number is not.
      const ring = (day) => page.locator(`td[data-day="${day}"] .number`)
        .evaluate((n) => `${getComputedStyle(n).borderTopStyle} ${getComputedStyle(n).borderTopWidth}`);
      assert.equal(await ring(c.marks.chosen[0]), 'solid 2px');
      assert.equal(await ring(c.marks.deadline[0]), 'none 0px');
      assert.deepEqual(await lowContrast(page), [], 'the chosen day not selected');

      // The suggestions' marks, in お宮参り's month.
      await page.keyboard.press('Escape');
      await page.locator('#chooser').waitFor({ state: 'hidden' });
      await page.locator('.date[data-box="txtomiya"] .choose').click();
      await page.locator('#chooser').waitFor({ state: 'visible' });
      const suggested = await daysWith(page, 'marked');
      assert.ok(suggested.length > 0, 'suggestions in sight');
      assert.deepEqual(await lowContrast(page), [], 'suggestions');
      await page.locator(`td[data-day="${suggested[0]}"]`).tap();
      assert.deepEqual(await lowContrast(page), [], 'a suggestion selected');
      assert.deepEqual(await findings(page), [], 'axe on the suggestions');
    });
  }
});
