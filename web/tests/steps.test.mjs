// The first years' steps on the page: a section of their own after the
// celebrations, in the order of their days, each in today's words with its
// law and whom to go to; overdue ones said, never hidden; a 「済」 tick kept
// with the plan, across a reload and through a link; the calendar file's
// events of the steps on their days, read by ical.js; and the section at a
// phone's size, in a screenshot to look at (build-web/screenshots).

import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import ICAL from 'ical.js';

import { PHONE, ROOT, coreReady, fragmentOf, openLink, openPlan, openSite, shownSteps, siteUrl } from './browser.mjs';

const GIRL = { name: 'はな', sex: '2', omiyaDays: '31', eatDays: '100' };
const ALLOWANCE = '児童手当の認定請求を済にする';

// Worked by hand from the laws, for a child born on 2026-04-18:
//   the 被扶養者届 first, within 5 days (健康保険法施行規則38条: 4/23);
//   児童手当 (民法140条: day 1 is 4/19, day 15 is 5/3; 5/3–5/6 are 憲法記念日,
//   みどりの日, こどもの日 and a 振替休日, so the office's next open day);
//   BCG's standard window from 生後5月 (the day before the 応当日 9/18);
//   MR 1期 from 生後12月 (2027-04-17); the 3歳児健診 after 満3歳.
const BORN_0418 = {
  birthday: '2026/4/18',
  allowance: {
    kind: '手続き',
    name: '児童手当の認定請求',
    when: '令和8年(2026年)5月7日(木)まで',
    law: '根拠：児童手当法7条・8条',
  },
  // Ids in the order their days come.
  order: ['employee-insurance', 'allowance', 'one-month-checkup', 'bcg', 'mr-1', 'checkup-3-years'],
};

async function download(page) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.locator('#download-ics').click()]);
  return readFileSync(await file.path(), 'utf8');
}

function stepEvents(text) {
  const calendar = new ICAL.Component(ICAL.parse(text));
  return Object.fromEntries(calendar.getAllSubcomponents('vevent').map((v) => {
    const event = new ICAL.Event(v);
    return [event.uid, { summary: event.summary, start: event.startDate.toString(), alarms: v.getAllSubcomponents('valarm').length }];
  }));
}

test('after the celebrations, in the order of their days, in today\'s words', async (t) => {
  const page = await openSite(t, { today: '2026-04-20T10:00:00+09:00' });
  await openPlan(page, fragmentOf({ ...GIRL, birthday: BORN_0418.birthday }));
  const order = await page.evaluate(() => ['plan', 'steps', 'take'].map((id) => document.getElementById(id))
    .every((e, i, all) => i === 0 || (all[i - 1].compareDocumentPosition(e) & Node.DOCUMENT_POSITION_FOLLOWING)));
  assert.equal(order, true, 'the celebrations, the steps, then taking the plan along');

  const shown = await shownSteps(page);
  assert.equal(shown.heading, '手続き・健診・予防接種');
  assert.match(shown.caveat, /医師/);
  const ids = shown.steps.map((s) => s.id);
  const at = BORN_0418.order.map((id) => ids.indexOf(id));
  assert.ok(at.every((i, k) => i >= 0 && (k === 0 || i > at[k - 1])), `order: ${ids.join(' ')}`);
  assert.equal(ids[0], 'employee-insurance', 'the first day of all');
  assert.equal(shown.steps[0].when, '令和8年(2026年)4月23日(木)まで');

  const allowance = shown.steps.find((s) => s.id === 'allowance');
  assert.deepEqual({ kind: allowance.kind, name: allowance.name, when: allowance.when, law: allowance.law },
    BORN_0418.allowance);
  // Two days after the birth: 17 days to 5/7, and why the 15th day moved.
  assert.match(allowance.countdown, /17日/);
  assert.match(allowance.moved, /5月3日/);
  assert.notEqual(allowance.who, '');
  assert.equal(allowance.done, false);
  assert.equal(allowance.doneMark, '済');
  assert.equal(await page.getByRole('checkbox', { name: ALLOWANCE, exact: true }).count(), 1);
  // Every step with its days, its law and whom to go to; a reminder says to check locally.
  for (const s of shown.steps) assert.ok(s.when && s.law && s.who, s.id);
  for (const s of shown.steps.filter((x) => x.reminder)) assert.match(s.note, /確かめて下さい/, s.id);
  // MR 1期 born 2026-01-31: from 生後12月 to 生後24月.
  await openLink(page, fragmentOf({ ...GIRL, birthday: '2026/1/31' }));
  const mr = (await shownSteps(page)).steps.find((s) => s.id === 'mr-1');
  assert.equal(mr.when, '令和9年(2027年)1月30日(土)から令和10年(2028年)1月30日(日)まで');
});

test('an overdue step is said plainly and stays in its place; ticked, it is done', async (t) => {
  const page = await openSite(t, { today: '2026-06-01T10:00:00+09:00' });
  await openPlan(page, fragmentOf({ ...GIRL, birthday: BORN_0418.birthday }));
  const before = await shownSteps(page);
  const allowance = before.steps.find((s) => s.id === 'allowance');
  assert.equal(allowance.overdue, true);
  assert.equal(allowance.overdueText, '期限を過ぎています');
  assert.equal(allowance.countdown, '');
  assert.equal(await page.locator('[data-id="allowance"] .step-overdue').isVisible(), true);
  await page.getByRole('checkbox', { name: ALLOWANCE, exact: true }).check();
  await page.locator('#announce').filter({ hasText: '児童手当の認定請求を済にしました' }).waitFor();
  const after = await shownSteps(page);
  assert.deepEqual(after.steps.map((s) => s.id), before.steps.map((s) => s.id), 'nothing moves');
  const done = after.steps.find((s) => s.id === 'allowance');
  assert.equal(done.done, true);
  assert.equal(done.overdue, false);
});

test('ticks kept with the plan: across a reload and through a link', { timeout: 90_000 }, async (t) => {
  const page = await openSite(t);
  await openPlan(page, `v=1&id=hana1&${fragmentOf({ ...GIRL, birthday: BORN_0418.birthday })}`);
  await page.getByRole('checkbox', { name: ALLOWANCE, exact: true }).check();
  await page.locator('#announce').filter({ hasText: '児童手当の認定請求を済にしました' }).waitFor();
  await page.getByRole('checkbox', { name: '国民健康保険の加入の届出を済にする', exact: true }).check();
  await page.locator('#announce').filter({ hasText: '国民健康保険の加入の届出を済にしました' }).waitFor();
  // Both ticks stand once the page has drawn them (none is lost on the way).
  await page.waitForFunction(() => document.querySelectorAll('#step-list input:checked').length === 2,
    null, { timeout: 5_000 }).catch(() => {});
  const ticked = (await shownSteps(page)).steps.filter((s) => s.done).map((s) => s.id);
  assert.deepEqual(ticked, ['allowance', 'national-insurance']);
  // The address is written once the page is idle: it may still hold the first tick alone.
  const hash = await page.waitForFunction((n) => {
    const d = new URLSearchParams(location.hash.slice(1)).get('d');
    return d && d.split('.').length === n && d;
  }, ticked.length, { timeout: 5_000 }).then((h) => h.jsonValue(), () => page.evaluate(() => location.hash));
  assert.deepEqual(String(hash).split('.').sort(), [...ticked].sort());

  // Opened again from the home screen: the ticks are the plan's.
  await page.goto(siteUrl(page));
  await coreReady(page);
  assert.deepEqual((await shownSteps(page)).steps.filter((s) => s.done).map((s) => s.id), ticked);
  // The tick taken off: gone from the address too.
  await page.getByRole('checkbox', { name: ALLOWANCE, exact: true }).uncheck();
  assert.equal(await page.waitForFunction(() => new URLSearchParams(location.hash.slice(1)).get('d') === 'national-insurance')
    .then(() => true, () => false), true);

  // Another phone opens the link: the same ticks; an id that names no step is dropped.
  const other = await openSite(t);
  await openPlan(other, `v=1&id=hana1&${fragmentOf({ ...GIRL, birthday: BORN_0418.birthday }, [], ['allowance', 'no-such-step'])}`);
  assert.deepEqual((await shownSteps(other)).steps.filter((s) => s.done).map((s) => s.id), ['allowance']);
  assert.equal(await other.waitForFunction(() => new URLSearchParams(location.hash.slice(1)).get('d') === 'allowance')
    .then(() => true, () => false), true);
  // A link without ticks (of before they were kept) ticks none.
  const plain = await openSite(t);
  await openPlan(plain, fragmentOf({ ...GIRL, birthday: BORN_0418.birthday }));
  assert.deepEqual((await shownSteps(plain)).steps.filter((s) => s.done), []);
});

test('the calendar file\'s step events on their days, read by ical.js', async (t) => {
  // 児童手当: born 2026-12-17, day 15 is 1/1, in the office's year-end
  // closing (12/29–1/3), and 1/4 is a Monday; born 2026-04-18, 5/7.
  const table = [['2026/12/17', '2027-01-04'], ['2026/4/18', '2026-05-07']];
  const page = await openSite(t);
  for (const [birthday, last] of table) {
    await openPlan(page, `v=1&id=cal1&${fragmentOf({ ...GIRL, birthday }, [], ['bcg'])}`);
    const events = stepEvents(await download(page));
    const allowance = events['cal1-step-allowance@pelundra'];
    assert.ok(allowance, `${birthday}: ${Object.keys(events).join(' ')}`);
    assert.equal(allowance.start, last, birthday);
    assert.match(allowance.summary, /^児童手当の認定請求/);
    assert.ok(allowance.alarms > 0, 'a step to do reminds');
    // A window: its first and its last day; ticked: 「【済】」 and no alarm.
    const bcg = [events['cal1-step-bcg-from@pelundra'], events['cal1-step-bcg@pelundra']];
    assert.equal(bcg.every(Boolean), true);
    assert.ok(bcg[0].start < bcg[1].start);
    for (const e of bcg) {
      assert.match(e.summary, /^【済】/);
      assert.equal(e.alarms, 0);
    }
  }
});

test('the section on a phone, 390×844', async (t) => {
  const page = await openSite(t, { ...PHONE, today: '2026-06-01T10:00:00+09:00' });
  await openPlan(page, fragmentOf({ ...GIRL, birthday: BORN_0418.birthday }, [], ['national-insurance']));
  await page.locator('#steps').waitFor({ state: 'visible' });
  await page.evaluate(() => document.fonts.ready);
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  assert.equal(overflow, 0, 'nothing wider than the screen');
  const small = await page.locator('.step-tick').evaluateAll((ticks) => ticks
    .map((e) => e.getBoundingClientRect()).filter((r) => r.height < 40 || r.width < 40).length);
  assert.equal(small, 0, 'ticks at least 40 px');
  const out = join(ROOT, 'build-web', 'screenshots');
  mkdirSync(out, { recursive: true });
  await page.evaluate(() => window.scrollTo(0, document.getElementById('steps').offsetTop));
  await page.screenshot({ path: join(out, '390x844-steps.png') });
  await page.locator('#steps-caveat').scrollIntoViewIfNeeded();
  await page.screenshot({ path: join(out, '390x844-steps-end.png') });
});
