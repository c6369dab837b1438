// The plan into a phone's calendar: the .ics the core writes, saved as a
// file and shared where the browser can share files, read by two parsers
// that owe nothing to the core (ical.js and python3-icalendar); and each
// event as a Google Calendar link for Android.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import ICAL from 'ical.js';

import { ROOT, fragmentOf, openPlan, openSite, settledText } from './browser.mjs';
import { linkOf } from '../plans.js';

const PLAN = {
  inputs: { name: 'はなこ', birthday: '2026/3/15', sex: '2', omiyaDays: '31', eatDays: '100' },
  chosen: [{ box: 'txtomiya', day: '2026-04-19', forBirthday: '2026-03-15' }],
};
// The plan as a link of its own names its events: "hanako1-omiya@pelundra".
const LINK = linkOf({ id: 'hanako1', ...PLAN });

function readWithIcalJs(text) {
  const calendar = new ICAL.Component(ICAL.parse(text));
  return {
    name: calendar.getFirstPropertyValue('x-wr-calname'),
    events: calendar.getAllSubcomponents('vevent').map((v) => {
      const event = new ICAL.Event(v);
      return {
        uid: event.uid,
        summary: event.summary,
        description: event.description,
        start: event.startDate.toString(),
        end: event.endDate.toString(),
        alarms: v.getAllSubcomponents('valarm').map((a) => a.getFirstPropertyValue('trigger').toString()),
      };
    }),
  };
}

function readWithPython(path) {
  const run = spawnSync('/usr/bin/python3', [join(ROOT, 'web/tests/read_ics.py'), path], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

// What the page shows: each date with a day, by box.
async function shownDays(page) {
  return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#rows .date, #past-rows .date')]
    .filter((d) => !d.hidden && !d.querySelector('.text.empty'))
    .map((d) => [d.dataset.box, d.querySelector('.text').textContent])));
}

async function download(page) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.locator('#download-ics').click()]);
  const path = await file.path();
  return { name: file.suggestedFilename(), path, text: readFileSync(path, 'utf8') };
}

test('the calendar file, read by ical.js and python3-icalendar', async (t) => {
  const page = await openSite(t);
  await openPlan(page, LINK);
  const file = await download(page);
  assert.equal(file.name, 'はなこちゃんの行事予定.ics');
  assert.match(file.text, /^BEGIN:VCALENDAR\r\n/);

  const read = readWithIcalJs(file.text);
  const python = readWithPython(file.path);
  assert.equal(read.name, 'はなこちゃんの行事予定');
  assert.equal(python.name, read.name);
  // The two parsers agree event by event.
  assert.deepEqual(python.events.map((e) => ({ ...e, alarms: e.alarms.length })),
    read.events.map((e) => ({ ...e, alarms: e.alarms.length })));

  // One event per date shown; for the 出生届 its deadline, the rule's own
  // day, rather than a day of its own. The first years' steps follow them
  // (steps.test.mjs reads their days).
  const shown = await shownDays(page);
  const isStep = (e) => e.uid.startsWith('hanako1-step-');
  const steps = read.events.filter(isStep);
  assert.ok(steps.length > 0, 'the steps\' events');
  assert.deepEqual(read.events.slice(-steps.length), steps, 'after the rows\' events');
  read.events = read.events.filter((e) => !isStep(e));
  assert.deepEqual(read.events.map((e) => e.uid.replace(/^hanako1-|@pelundra$/g, '')).sort(), [
    'adu-majority', 'adu-tsudoi', 'birthday', 'col', 'eat', 'hig', 'jun', 'omiya', 'san-3', 'san-7', 'scl', 'seku', 'seven',
    'todoke-deadline', 'tt', 'you',
  ]);
  // The deadline heads its row rather than standing in a date box.
  assert.equal(Object.keys(shown).length + 1, read.events.length);
  const byUid = Object.fromEntries(read.events.map((e) => [e.uid, e]));
  const omiya = byUid['hanako1-omiya@pelundra'];
  assert.equal(omiya.summary, 'お宮参り（はなこ）');
  assert.equal(omiya.start, '2026-04-19');
  assert.equal(omiya.end, '2026-04-20');
  assert.equal(omiya.description.split('\n')[0], shown.txtomiya);
  assert.equal(byUid['hanako1-todoke-deadline@pelundra'].start, '2026-03-30');
  assert.equal(byUid['hanako1-san-3@pelundra'].summary, '七五三（はなこ・３歳の年）');
  assert.equal(byUid['hanako1-san-7@pelundra'].summary, '七五三（はなこ・７歳の年）');
  // 成人 as the page has it, worked out by hand: 18 on the 18th birthday
  // (民法4条); reaching 20 on 2046-03-14, the school year from 2045-04-01,
  // so the 二十歳のつどい on 成人の日 of January 2046, the second Monday.
  const majority = byUid['hanako1-adu-majority@pelundra'];
  assert.equal(majority.summary, '18歳（成年）（はなこ）');
  assert.equal(majority.start, '2044-03-15');
  const ceremony = byUid['hanako1-adu-tsudoi@pelundra'];
  assert.equal(ceremony.summary, '二十歳のつどい（はなこ）');
  assert.equal(ceremony.start, '2046-01-08');
  assert.match(ceremony.description, /成人の日/);
  assert.match(ceremony.description, /日にちはお住まいの市区町村が決めます。/);
  // Every event's day is the day its box names.
  for (const e of read.events) {
    const first = e.description.split('\n')[0];
    if (e.uid.endsWith('todoke-deadline@pelundra')) continue;
    assert.ok(Object.values(shown).includes(first), `${e.uid}: ${first}`);
  }
  // The steps remind as the rows do: none of them is ticked.
  for (const e of [...read.events, ...steps]) assert.deepEqual(e.alarms, ['-P6DT15H', 'PT9H'], e.uid);
});

test('each event as a link into Google Calendar', async (t) => {
  const page = await openSite(t);
  await openPlan(page, fragmentOf(PLAN.inputs, PLAN.chosen));
  const file = await download(page);
  const events = Object.fromEntries(readWithIcalJs(file.text).events.map((e) => [e.uid, e]));
  const links = await page.locator('#google-events a').evaluateAll((as) =>
    as.map((a) => ({ uid: a.dataset.uid, href: a.href, text: a.textContent })));
  assert.equal(links.length, Object.keys(events).length);
  for (const link of links) {
    const url = new URL(link.href);
    const event = events[link.uid];
    assert.equal(`${url.origin}${url.pathname}`, 'https://calendar.google.com/calendar/render');
    assert.equal(url.searchParams.get('action'), 'TEMPLATE');
    assert.equal(url.searchParams.get('text'), event.summary);
    // All day: the day and the day after, as the file's DTSTART and DTEND.
    assert.equal(url.searchParams.get('dates'),
      `${event.start.replaceAll('-', '')}/${event.end.replaceAll('-', '')}`);
    assert.equal(url.searchParams.get('details'), event.description);
    assert.ok(link.text.startsWith(event.summary), link.text);
  }
  const omiya = links.find((l) => l.uid.endsWith('-omiya@pelundra'));
  assert.equal(new URL(omiya.href).searchParams.get('dates'), '20260419/20260420');
});

test('shared where the browser can share files, as the same file', async (t) => {
  const page = await openSite(t);
  // A phone's browser: Web Share with files, its sheet answered at once.
  await page.addInitScript(() => {
    window.shared = [];
    navigator.canShare = (data) => Array.isArray(data?.files);
    navigator.share = async (data) => {
      window.shared.push({
        title: data.title,
        files: await Promise.all(data.files.map(async (f) => ({ name: f.name, type: f.type, text: await f.text() }))),
      });
    };
  });
  await openPlan(page, fragmentOf(PLAN.inputs, PLAN.chosen));
  const share = page.locator('#share-ics');
  // The ways to take the plan along are drawn once the page is idle after the plan.
  await share.waitFor({ state: 'visible' });
  assert.equal(await share.isVisible(), true);
  await share.click();
  await page.waitForFunction(() => window.shared.length === 1);
  const [shared] = await page.evaluate(() => window.shared);
  const file = await download(page);
  assert.equal(shared.title, 'はなこちゃんの行事予定');
  assert.equal(shared.files.length, 1);
  assert.equal(shared.files[0].name, file.name);
  assert.equal(shared.files[0].type, 'text/calendar');
  const withoutStamp = (text) => text.replace(/^DTSTAMP:.*$/gm, '');
  assert.equal(withoutStamp(shared.files[0].text), withoutStamp(file.text));

  // Where it cannot share files, the button is not offered.
  const plain = await openSite(t);
  await openPlan(plain, fragmentOf(PLAN.inputs));
  assert.equal(await plain.locator('#share-ics').isHidden(), true);
});

test('a day chosen for another birthday is left out, and said so', async (t) => {
  const page = await openSite(t);
  const chosen = [{ box: 'txtomiya', day: '2026-04-19', forBirthday: '2026-03-14' }];
  await openPlan(page, fragmentOf(PLAN.inputs, chosen));
  const leftOut = '生年月日が変わる前に出した日付は書き出していません（お宮参り）。日を選び直すか決まりの日に戻すと書き出せます。';
  assert.equal(await settledText(page, '#calendar-message', leftOut), leftOut);
  const read = readWithIcalJs((await download(page)).text);
  assert.equal(read.events.some((e) => e.uid.includes('omiya')), false);
  assert.equal(read.events.some((e) => e.uid.endsWith('-eat@pelundra')), true);
});

test('no file without a day, and no file while the birthday names no day', async (t) => {
  const page = await openSite(t);
  await openPlan(page);
  assert.equal(await page.locator('#take').isHidden(), true);
  await openPlan(page, fragmentOf(PLAN.inputs));
  await page.locator('#txthappy').fill('2026/2/30');
  await page.locator('#txthappy').press('Enter');
  // The dates of the old birthday stay, but no file is written from them.
  const fault = '2026年2月30日はありません。';
  assert.equal(await settledText(page, '#calendar-message', fault), fault);
  assert.equal(await page.locator('#download-ics').isDisabled(), true);
  assert.equal(await page.locator('#txthappy-message').textContent(), '2026年2月30日はありません。');
});

test('「LINEで送る」: a short text through Web Share, or copied where there is none', async (t) => {
  // Five days after the birth: the next three events are お七夜, the
  // 出生届's deadline and お宮参り (a table of this plan's days).
  const today = '2026-03-20T10:00:00+09:00';
  const page = await openSite(t, { today });
  await page.addInitScript(() => {
    window.shared = [];
    navigator.share = async (data) => { window.shared.push(data); };
  });
  await openPlan(page, LINK);
  await page.locator('#share-line').click();
  await page.waitForFunction(() => window.shared.length === 1);
  const [shared] = await page.evaluate(() => window.shared);
  const lines = shared.text.trim().split('\n');
  assert.deepEqual(lines.slice(0, 6), [
    'はなこちゃんの行事予定',
    '生年月日：令和8年(2026年)3月15日(日)',
    'これからの行事：',
    '・お七夜/命名　令和8年(2026年)3月21日(土)',
    '・出生届の期限　令和8年(2026年)3月30日(月)',
    '・お宮参り　令和8年(2026年)4月19日(日)',
  ]);
  // Days, never a count from the day it was sent, which goes stale.
  assert.doesNotMatch(shared.text, /あと|今日|明日/);
  // The link opens the same plan.
  assert.equal(new URL(lines[6]).hash, new URL(page.url()).hash);

  // 成人 as the page has it: 18 on 2044-03-15 (a Tuesday); the
  // 二十歳のつどい on 2046-01-08, the second Monday of the January of the
  // school year in which she reaches 20 (on 2046-03-14).
  const grown = await openSite(t, { today: '2044-03-01T10:00:00+09:00' });
  await grown.addInitScript(() => {
    window.shared = [];
    navigator.share = async (data) => { window.shared.push(data); };
  });
  await openPlan(grown, LINK);
  await grown.locator('#share-line').click();
  await grown.waitForFunction(() => window.shared.length === 1);
  const [later] = await grown.evaluate(() => window.shared);
  const laterLines = later.text.split('\n');
  assert.ok(laterLines.includes('・18歳（成年）　令和26年(2044年)3月15日(火)'), later.text);
  assert.ok(laterLines.includes('・二十歳のつどい　令和28年(2046年)1月8日(月)'), later.text);
  assert.ok(!laterLines.some((line) => line.startsWith('・成人')), later.text);

  // No Web Share: the same text copied.
  const plain = await openSite(t, { today, permissions: ['clipboard-read', 'clipboard-write'] });
  await openPlan(plain, LINK);
  await plain.evaluate(() => { delete Navigator.prototype.share; });
  await plain.locator('#share-line').click();
  await plain.locator('#take-status').filter({ hasText: 'コピーしました' }).waitFor();
  assert.equal((await plain.evaluate(() => navigator.clipboard.readText())).split('\n')[0], 'はなこちゃんの行事予定');
});
