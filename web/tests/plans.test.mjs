// Several children on one phone, and nothing lost: plans kept on the
// device, links opened as their own plans, fragments that hold no plan
// left alone, stored plans that cannot be read set aside; twins' calendar
// files that never collide; today's next event; the 出生届's month.

import assert from 'node:assert/strict';
import test from 'node:test';

import ICAL from 'ical.js';

import { coreReady, fragmentOf, openLink, openPlan, openSite, siteUrl } from './browser.mjs';
import { builtName } from './hosting.mjs';
import { linkOf, mergeInto, openLinked, putPlan, readLink, readStore, removePlan, restorePlan, writeStore } from '../plans.js';

const TODAY = '2026-12-13T10:00:00+09:00';
const HANA = { name: 'はな', birthday: '2026/11/28', sex: '2', omiyaDays: '32', eatDays: '100' };
const SOTA = { name: 'そうた', birthday: '2026/12/30', sex: '1', omiyaDays: '31', eatDays: '100' };
const COUSIN = { name: 'いとこ', birthday: '2026/10/1', sex: '1' };

const HANA_LABEL = 'はな（2026/11/28）';
const BOTH = [HANA_LABEL, 'そうた（2026/12/30）'];

// The switcher's entries once it has caught up: it is brought up to date
// after the next paint once the inputs settle, not at the key itself.
async function planNames(page, expected) {
  await page.waitForFunction((want) => JSON.stringify([...document.querySelectorAll('#plan-switch option')]
    .map((o) => o.textContent)) === want, JSON.stringify(expected), { timeout: 5_000 }).catch(() => {});
  return page.locator('#plan-switch option').allTextContents();
}

async function typePlan(page, inputs) {
  await page.locator('#txtname').fill(inputs.name);
  await page.locator(`input[name="sex"][value="${inputs.sex}"]`).check();
  await page.locator('#txthappy').fill(inputs.birthday);
  await page.locator('#txthappy').press('Enter');
}

test('what storage and links hold is checked, versioned, and never replaces another plan', () => {
  const hana = { id: 'hana1', inputs: { ...HANA }, custom: { omiyaDays: true, eatDays: true },
    chosen: [{ box: 'txtomiya', day: '2027-01-03', forBirthday: '2026-11-28' }], done: ['allowance', 'bcg'] };
  // A link of today's version carries the plan whole, by milestone keys.
  const link = linkOf(hana);
  assert.match(link, /^v=2&id=hana1&/);
  assert.match(link, /&c=omiya\.2027-01-03\.2026-11-28/);
  assert.deepEqual(readLink(`#${link}`).plan.chosen, hana.chosen);
  // The steps done ride along as one field, only when there are some.
  assert.match(link, /&d=allowance\.bcg&k=[0-9a-z]+$/);
  assert.deepEqual(readLink(`#${link}`).plan.done, hana.done);
  assert.doesNotMatch(linkOf({ ...hana, done: [] }), /&d=/);
  // Links of before still open; fragments without a plan are none.
  const old = readLink('#b=2026/3/15&s=2&c=txtomiya.2026-04-19.2026-03-15');
  assert.equal(old.kind, 'plan');
  assert.equal(old.plan.id, '');
  assert.deepEqual(old.plan.chosen, [{ box: 'txtomiya', day: '2026-04-19', forBirthday: '2026-03-15' }]);
  assert.deepEqual(old.plan.done, []);
  for (const hash of ['', '#', '#top', '#utm_source=line', '#v=1', '#%E3%81', '#v=0&b=2026/1/1']) {
    assert.equal(readLink(hash).kind, 'none', hash);
  }
  assert.deepEqual(readLink('#v=3&id=x&b=2026/1/1'), { kind: 'newer', version: 3 });
  // Hostile values are dropped or cut, never taken as they are.
  const hostile = readLink(`#v=1&id=ok&b=2026/1/1&n=${'x'.repeat(5000)}&c=__proto__.2026-01-01&c=omiya.not-a-day&c=seven.2026-01-08.<b>`);
  assert.equal(hostile.plan.inputs.name.length, 1000);
  assert.deepEqual(hostile.plan.chosen, [{ box: 'txtseven', day: '2026-01-08', forBirthday: '' }]);
  // A box's name is checked for its form here; the core says which boxes there are.
  assert.deepEqual(readLink('#v=1&id=ok&b=2026/1/1&c=nope.2026-01-01&c=TXT.2026-01-01&c=a-b.2026-01-01').plan.chosen,
    [{ box: 'txtnope', day: '2026-01-01', forBirthday: '' }]);
  // Only ids of a step's form, once each; which name a step is the core's (restore drops the rest).
  assert.deepEqual(readLink('#v=1&id=ok&b=2026/1/1&d=bcg.__proto__..BCG.bcg.<b>.mr-1').plan.done, ['bcg', 'mr-1']);
  assert.equal(readLink(`#v=1&id=ok&b=2026/1/1&d=${'a.'.repeat(5000)}`).plan.done.length, 1);
  for (const done of [undefined, 'bcg', { 0: 'bcg' }, [7, null, 'x'.repeat(41)]]) {
    assert.deepEqual(readStore(JSON.stringify({ v: 1, current: 'hana1', plans: [{ ...hana, done }] })).plans[0].done,
      [], JSON.stringify(done));
  }
  assert.equal(readLink('#v=1&id=bad id&b=2026/1/1').kind, 'none');

  // A link with a plan's id updates that plan; another is added beside it.
  let store = readStore(writeStore({ current: 'hana1', plans: [hana] }));
  store = openLinked(store, { ...readLink(`#${linkOf({ ...hana, id: 'sota1', inputs: { ...SOTA } })}`).plan });
  assert.deepEqual(store.plans.map((p) => p.id), ['hana1', 'sota1']);
  store = openLinked(store, readLink('#b=2026/10/1&s=1').plan, () => 'cousin1');
  assert.deepEqual(store.plans.map((p) => p.id), ['hana1', 'sota1', 'cousin1']);
  // The same link of before twice is one plan, and its ticks stay.
  store = putPlan(store, { ...store.plans[2], done: ['allowance'] });
  store = openLinked(store, readLink('#b=2026/10/1&s=1').plan, () => 'another');
  assert.equal(store.plans.length, 3);
  assert.deepEqual(store.plans[2].done, ['allowance']);
  assert.deepEqual(store.plans[0], hana);

  // Deleting, and putting back in its place.
  const { store: without, removed } = removePlan(store, 'sota1');
  assert.deepEqual(without.plans.map((p) => p.id), ['hana1', 'cousin1']);
  assert.deepEqual(restorePlan(without, removed).plans.map((p) => p.id), ['hana1', 'sota1', 'cousin1']);

  // What cannot be read is set aside whole and said; a newer store is left to its page.
  const mixed = readStore(JSON.stringify({ v: 1, current: 'x', plans: [hana, { id: 7 }, null, { ...hana }] }));
  assert.deepEqual(mixed.plans.map((p) => p.id), ['hana1']);
  assert.equal(mixed.setAside.length, 3);
  assert.deepEqual(mixed.said, { word: 'set-aside', count: 3 });
  assert.equal(readStore('{not json').setAside[0], '{not json');
  assert.equal(readStore(JSON.stringify({ v: 3, plans: [] })).newer, true);

  // Kept or linked before the page counted the birth day as 1日目: marked, so
  // that the core counts them anew, and kept so until it has.
  for (const hash of ['#v=1&id=ok&b=2026/1/1&o=30', '#b=2026/1/1&o=30']) {
    assert.equal(readLink(hash).plan.oldCounts, true, hash);
  }
  assert.equal(readLink(`#${linkOf(hana)}`).plan.oldCounts, undefined);
  const before = readStore(JSON.stringify({ v: 1, current: 'hana1', plans: [hana] }));
  assert.equal(before.newer, false);
  assert.equal(before.plans[0].oldCounts, true);
  assert.equal(JSON.parse(writeStore(before)).v, 2);
  assert.equal(readStore(writeStore(before)).plans[0].oldCounts, true);
  assert.equal(readStore(writeStore({ current: 'hana1', plans: [hana] })).plans[0].oldCounts, undefined);
  assert.equal(readStore(null, 'b=2026/1/1&o=30').plans[0].oldCounts, true);
  // A tab writes its own changes over what another tab wrote since.
  const other = { ...hana, id: 'other1', inputs: { ...SOTA } };
  const base = { plans: [hana, other], current: 'other1' };
  const ours = { plans: [{ ...hana, inputs: { ...HANA, name: 'はなこ' } }, { ...hana, id: 'empty', inputs: { ...hana.inputs, name: '', birthday: '' }, chosen: [] }], current: 'hana1' };
  // Which plans are worth keeping is the core's (page_inputs.h's WorthKeeping).
  const keep = (p) => p.id !== 'empty';
  const merged = mergeInto(base, ours, new Set(['hana1', 'empty']), new Set(), keep);
  assert.deepEqual(merged.plans.map((p) => [p.id, p.inputs.name]), [['hana1', 'はなこ'], ['other1', 'そうた']]);
  assert.deepEqual(mergeInto(base, ours, new Set(), new Set(['other1']), keep).plans.map((p) => p.id), ['hana1']);
  // The plan kept before there was a list comes over.
  assert.deepEqual(readStore(null, 'b=2026/3/15&s=2').plans[0].inputs.birthday, '2026/3/15');
});

// FNV-1a, 32 bits, as its authors define it: each byte xored in, then
// multiplied by the prime, modulo 2^32.
function fnv1a(text) {
  let hash = 2166136261n;
  for (const byte of new TextEncoder().encode(text)) hash = ((hash ^ BigInt(byte)) * 16777619n) % (1n << 32n);
  return hash.toString(36);
}

test('a link carries a check of its fields: cut short or altered, it opens nothing', () => {
  assert.equal(fnv1a('a'), (0xe40c292c).toString(36), 'the published value for "a"');
  const hana = { id: 'hana1', inputs: { ...HANA, name: 'はな ちゃん' }, custom: { omiyaDays: false, eatDays: false },
    chosen: [{ box: 'txtomiya', day: '2027-01-03', forBirthday: '2026-11-28' }], done: ['bcg'] };
  const link = linkOf(hana);
  // The check, last, is FNV-1a of the fields before it as written.
  const [fields, check] = link.split('&k=');
  assert.equal(check, fnv1a(fields));
  assert.deepEqual(readLink(`#${link}`), { kind: 'plan', plan: hana, version: 2 });
  // Re-encoded on its way (its characters decoded, a space as %20), it is the same link.
  const decoded = decodeURIComponent(link.replaceAll('+', '%20'));
  assert.deepEqual(readLink(`#${decoded.replace(' ', '%20')}`).plan, hana);
  // Cut at any length: nothing; once it is seen to be a link (`v=` on), said as cut.
  for (let length = 0; length < link.length; ++length) {
    assert.equal(readLink(`#${link.slice(0, length)}`).kind, length >= 2 ? 'cut' : 'none', link.slice(0, length));
  }
  // One character of a field changed.
  const params = new URLSearchParams(link);
  for (const key of ['id', 'n', 'b', 's', 'o', 'e', 'c', 'd']) {
    const altered = new URLSearchParams(params);
    const value = params.get(key);
    altered.set(key, value.slice(0, -1) + (value.at(-1) === '1' ? '2' : '1'));
    assert.equal(readLink(`#${altered}`).kind, 'cut', key);
  }
  {
    const dropped = new URLSearchParams(params);
    dropped.delete('c');
    assert.equal(readLink(`#${dropped}`).kind, 'cut', 'a field dropped');
  }
  // Links before the check open as they did, with their version; cut inside
  // a character (「さく」 and half of 「ら」, 「さ」 and a lone %), they are cut.
  const cases = [
    ['#v=1&id=a1&n=%E3%81%95&b=2026-12-05', 'plan', 1],
    ['#n=%E3%81%95&b=2026-12-05', 'plan', 0],
    ['#v=1&id=a1&n=%E3%81%95%E3%81%8F%E3%82', 'cut'],
    ['#v=1&id=a1&n=%E3%81%95%E3%81%8', 'cut'],
    ['#b=2026-12-05&n=%E3%81%95%', 'cut'],
    ['#b=2026-12-05&n=%E3%81', 'cut'],
  ];
  for (const [hash, kind, version] of cases) {
    const read = readLink(hash);
    assert.equal(read.kind, kind, hash);
    assert.equal(read.version, version, hash);
  }
});

test('two children, a cousin\'s link and a link of no plan: nothing lost', { timeout: 120_000 }, async (t) => {
  const page = await openSite(t, { today: TODAY });
  await openPlan(page);
  await page.locator('#txtname').focus();
  await coreReady(page);
  await typePlan(page, HANA);
  // はな's お宮参り moved a day by the month view.
  await page.locator('[data-box="txtomiya"] .choose').click();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  await page.locator('[data-box="txtomiya"] .chosen-mark').waitFor();
  const hanaOmiya = await page.locator('[data-box="txtomiya"] .text').textContent();

  await page.locator('#new-plan').click();
  await typePlan(page, SOTA);
  assert.deepEqual(await planNames(page, BOTH), BOTH);

  // Opened again from the home screen: both, そうた shown.
  await page.goto(siteUrl(page));
  await coreReady(page);
  assert.deepEqual(await planNames(page, BOTH), BOTH);
  assert.equal(await page.locator('#txtname').inputValue(), 'そうた');

  // A cousin's link: a third plan, shown; the others as they were.
  await openLink(page, fragmentOf(COUSIN));
  await page.waitForFunction(() => document.querySelectorAll('#plan-switch option').length === 3);
  assert.equal(await page.locator('#txtname').inputValue(), 'いとこ');
  // Links that hold no plan, and one of a newer page, change nothing.
  for (const fragment of ['utm_source=line', 'top', 'v=9&id=new&b=2027/1/1']) {
    // Once the page's own listener, which was there first, has taken it.
    await page.evaluate((f) => new Promise((done) => {
      addEventListener('hashchange', () => done(), { once: true });
      location.hash = f;
    }), fragment);
    assert.equal(await page.locator('#plan-switch option').count(), 3, fragment);
    assert.equal(await page.locator('#txtname').inputValue(), 'いとこ', fragment);
  }
  assert.match(await page.locator('#plans-status').textContent(), /新しい版のリンク/);

  // The cousin's calendar file saved: said under the buttons, for the cousin's plan only.
  await Promise.all([page.waitForEvent('download'), page.locator('#download-ics').click()]);
  await page.locator('#take-status').filter({ hasText: 'を保存しました' }).waitFor();
  await page.locator('#plan-switch').selectOption({ label: 'はな（2026/11/28）' });
  await page.locator('[data-box="txtomiya"] .chosen-mark').waitFor();
  assert.equal(await page.locator('[data-box="txtomiya"] .text').textContent(), hanaOmiya);
  assert.equal(await page.locator('#plans-status').textContent(), '「はな（2026/11/28）」の予定にしました。');
  assert.equal(await page.locator('#take-status').textContent(), '');

  // Switched by the arrow keys on the closed list, as a screen reader's user
  // does: each plan it stops on is shown and said, and the options stay the
  // same elements.
  const options = await page.locator('#plan-switch option').evaluateAll((o) => o.map((e) => e.value));
  await page.locator('#plan-switch').evaluate((select) => { window.firstOption = select.options[0]; });
  await page.locator('#plan-switch').focus();
  await page.keyboard.press(options.indexOf(await page.locator('#plan-switch').inputValue()) === 0 ? 'ArrowDown' : 'ArrowUp');
  const label = await page.locator('#plan-switch option:checked').textContent();
  assert.notEqual(label, 'はな（2026/11/28）');
  await page.locator('#announce').filter({ hasText: `「${label}」の予定にしました。` }).waitFor();
  assert.equal(await page.locator('#plan-switch').evaluate((select) => select.options[0] === window.firstOption), true);
  await page.locator('#plan-switch').selectOption({ label: 'はな（2026/11/28）' });
  await page.locator('[data-box="txtomiya"] .chosen-mark').waitFor();

  // Deleted, and put back.
  await page.locator('#delete-plan').click();
  assert.equal(await page.locator('#plan-switch option').count(), 2);
  await page.locator('#undo-delete').click();
  assert.equal(await page.locator('#plan-switch option').count(), 3);
  assert.equal(await page.locator('#txtname').inputValue(), 'はな');
});

test('a stored plan that cannot be read is set aside and said', async (t) => {
  const page = await openSite(t, { today: TODAY });
  await openPlan(page);
  const good = { id: 'good1', inputs: { ...HANA }, custom: { omiyaDays: true, eatDays: true }, chosen: [] };
  await page.evaluate((text) => localStorage.setItem('pelundra.plans', text),
    JSON.stringify({ v: 1, current: 'good1', plans: [good, { id: 'bad', inputs: 'x' }] }));
  await page.goto(siteUrl(page));
  await coreReady(page);
  assert.match(await page.locator('#plans-status').textContent(), /読めない予定が1件/);
  assert.deepEqual(await planNames(page, [HANA_LABEL]), [HANA_LABEL]);
  const aside = await page.evaluate(() => localStorage.getItem('pelundra.plans.set-aside'));
  assert.deepEqual(JSON.parse(aside).map((text) => JSON.parse(text)), [{ id: 'bad', inputs: 'x' }]);
});

test('twins\' calendars never collide, and a corrected birthday updates its events', async (t) => {
  const page = await openSite(t, { today: TODAY });
  await openPlan(page);
  const files = await page.evaluate(async ([hana, mei, loader]) => {
    const { loadCore, INPUT_BOXES } = await import(loader);
    const core = await loadCore();
    const file = (inputs, id) => {
      const edits = Object.entries(inputs).map(([f, text]) => ({ kind: 'edit', box: INPUT_BOXES[f], text }));
      const { session } = core.apply(core.start(), [...edits, { kind: 'pressAll' }]);
      return core.view(session, [], id, null, '', '20261213T010000Z').calendar.text;
    };
    return {
      hana: file(hana, 'hana1'),
      mei: file(mei, 'mei22'),
      corrected: file({ ...hana, birthday: '2026/11/29' }, 'hana1'),
    };
  }, [HANA, { ...HANA, name: 'めい' }, `./${builtName('app.js')}`]);
  const uids = (text) => new ICAL.Component(ICAL.parse(text)).getAllSubcomponents('vevent')
    .map((e) => e.getFirstPropertyValue('uid')).sort();
  const hana = uids(files.hana);
  const mei = uids(files.mei);
  assert.ok(hana.length >= 14);
  assert.equal(new Set([...hana, ...mei]).size, hana.length + mei.length, 'no UID in both');
  assert.deepEqual(uids(files.corrected), hana, 'the same events, updated');
  // Reminders at 9:00 a week before and on the day.
  const alarms = new ICAL.Component(ICAL.parse(files.hana)).getFirstSubcomponent('vevent').getAllSubcomponents('valarm')
    .map((a) => a.getFirstPropertyValue('trigger').toString());
  assert.deepEqual(alarms, ['-P6DT15H', 'PT9H']);
});

test('today: the next event marked, days gone by folded, the deadline counted down', async (t) => {
  // Born 2026/11/28, a girl: お七夜 12/5 and the deadline 12/11 have gone
  // by on 12/13; お宮参り (32日目, 12/29) is next, in 16 days.
  const page = await openSite(t, { today: TODAY });
  await openPlan(page, fragmentOf(HANA));
  assert.equal(await page.locator('#next-line').textContent(), '次の行事：お宮参り（あと16日）');
  assert.equal(await page.locator('.row.next').getAttribute('data-key'), 'omiya');
  assert.equal(await page.locator('[data-box="txtomiya"] .when').textContent(), 'あと16日');
  assert.deepEqual(await page.locator('#past-rows .row').evaluateAll((rows) => rows.map((r) => r.dataset.key)),
    ['seven', 'todoke']);
  assert.equal(await page.locator('#past-count').textContent(), '2');
  // Before the deadline the countdown shows.
  const early = await openSite(t, { today: '2026-12-06T10:00:00+09:00' });
  await openPlan(early, fragmentOf(HANA));
  assert.equal(await early.locator('[data-key="todoke"] .deadline-countdown').textContent(), '期限まであと5日');
  assert.equal(await early.locator('[data-key="todoke"] .deadline-text').textContent(), '令和8年(2026年)12月11日(金)');
});

test('the 出生届\'s month: the deadline and closed days marked, open days suggested', async (t) => {
  // Born 2026/12/16: the 14th day is 12/29, in 年末年始; the deadline 2027/1/4.
  const page = await openSite(t, { today: '2026-12-17T10:00:00+09:00' });
  await openPlan(page, fragmentOf({ ...SOTA, birthday: '2026/12/16' }));
  await page.locator('[data-box="txttodoke"] .choose').click();
  assert.equal(await page.locator('#chooser-title').textContent(), '出生届を出す日を選ぶ');
  assert.equal(await page.locator('#filing-note').isVisible(), true);
  // It opens on the deadline, the last day to file, not on the row's own
  // 15th day (12/30, closed).
  assert.equal(await page.locator('#month-title').textContent(), '2027年（令和9年）1月');
  assert.equal(await page.locator('td[aria-selected="true"]').getAttribute('data-day'), '2027-01-04');
  assert.equal(await page.locator('td[data-day="2027-01-04"]').evaluate((td) => td.classList.contains('deadline')), true);
  await page.locator('#previous-month').click();
  assert.equal(await page.locator('#month-title').textContent(), '2026年（令和8年）12月');
  const closed = async (day) => page.locator(`td[data-day="${day}"]`).evaluate((td) => td.classList.contains('closed'));
  for (const day of ['2026-12-19', '2026-12-20', '2026-12-29', '2026-12-31']) assert.equal(await closed(day), true, day);
  assert.equal(await closed('2026-12-18'), false);
  const suggestions = await page.locator('#chooser-good-days .good-day').evaluateAll((b) => b.map((e) => e.dataset.day));
  assert.ok(suggestions.length > 0);
  for (const day of suggestions) assert.ok(day > '2026-12-16' && day <= '2027-01-04', day);
  await page.locator('#next-month').click();
  assert.equal(await page.locator('#month-title').textContent(), '2027年（令和9年）1月');
  await page.locator('td[data-day="2027-01-02"]').click();
  assert.match(await page.locator('#day-note').textContent(), /役所は休み（年末年始）/);
  await page.locator('td[data-day="2027-01-05"]').click();
  assert.match(await page.locator('#day-note').textContent(), /期限を過ぎています/);

  // The suggestions by arrows, the chosen one marked; Tab stays inside;
  // Back closes the month view and leaves the page where it was.
  await page.locator('#chooser-good-days .good-day').first().focus();
  await page.keyboard.press('ArrowDown');
  const second = page.locator('#chooser-good-days .good-day').nth(1);
  assert.equal(await second.evaluate((b) => b === document.activeElement), true);
  assert.equal(await second.getAttribute('aria-pressed'), 'true');
  await page.locator('#choose-ok').focus();
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.getElementById('chooser').contains(document.activeElement)), true);
  // Chromium closes a modal dialog on Android's Back itself (a close
  // request, as Escape is): no history entry to go back past.
  assert.equal(await page.evaluate(() => history.state?.chooser ?? false), false);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('chooser').open);
  // A browser without close watchers: the month view's own history entry.
  const address = page.url();
  await page.addInitScript(() => { delete window.CloseWatcher; });
  await page.reload();
  await coreReady(page);
  await page.locator('[data-box="txttodoke"] .choose').click();
  assert.equal(await page.evaluate(() => history.state?.chooser), true);
  await page.goBack();
  await page.waitForFunction(() => !document.getElementById('chooser').open);
  assert.equal(page.url(), address);
  assert.equal(await page.locator('#txtname').inputValue(), SOTA.name);
});

test('two tabs: each keeps its own changes, neither loses the other\'s plan', { timeout: 120_000 }, async (t) => {
  const first = await openSite(t, { today: TODAY });
  await openPlan(first, fragmentOf(HANA));
  const second = await first.context().newPage();
  await second.goto(siteUrl(first));
  await coreReady(second);
  // The second tab adds そうた; the first hears of it.
  await second.locator('#new-plan').click();
  await typePlan(second, SOTA);
  await first.waitForFunction(() => document.querySelectorAll('#plan-switch option').length === 2);
  // The first tab changes はな's name; what it writes keeps そうた.
  await first.locator('#txtname').fill('はなこ');
  await first.locator('#txtname').press('Enter');
  const names = () => JSON.parse(localStorage.getItem('pelundra.plans')).plans.map((p) => p.inputs.name).sort().join();
  await second.waitForFunction((want) => JSON.parse(localStorage.getItem('pelundra.plans')).plans
    .map((p) => p.inputs.name).sort().join() === want, 'そうた,はなこ').catch(() => {});
  assert.equal(await second.evaluate(names), 'そうた,はなこ');
});
