// What every browser test shares: the built site served on a free port of
// this machine, and Debian's Chromium, headless, on a fresh profile that
// is removed afterwards.
//
//   const page = await openSite(t);        // served, launched, closed after t
//   await page.goto(siteUrl(page) + '#b=2026/3/15&s=2');
//   await planShown(page);
//
// The site is build-web/site (scripts/web --build-only), or PELUNDRA_SITE.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serve } from '../serve.mjs';
import { CHROMIUM_FLAGS } from './chromium_flags.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const ROOT = join(here, '..', '..');
export const SITE = process.env.PELUNDRA_SITE ?? join(ROOT, 'build-web', 'site');

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
/** Text at 200 % (openSite's `textSize`). */
export const LARGE_TEXT = 32;

const pages = new WeakMap();

/**
 * Serves the site, starts Chromium with a fresh profile and opens a page;
 * all of it ends when the test `t` does.
 * @param {import('node:test').TestContext} t
 * @param {object} [options] Playwright's context options (viewport, hasTouch, …)
 */
// The day the page reads from the clock in the tests: by default one
// before every birthday of the tables, so that no row has gone by.
export const BEFORE_EVERY_BIRTHDAY = '1925-12-31T12:00:00+09:00';

// `textSize`: the browser's default text size in px (16 as it comes), as a
// phone's large-text setting sets it: the text the page sizes in rem and em
// grows, the screen's width in CSS pixels stays. 32 is text at 200 %.
export async function openSite(t, { today = BEFORE_EVERY_BIRTHDAY, textSize, ...options } = {}) {
  const site = await serve(SITE, { port: 0 });
  const profile = mkdtempSync(join(tmpdir(), 'pelundra-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: CHROMIUM_FLAGS,
    locale: 'ja-JP',
    timezoneId: 'Asia/Tokyo',
    acceptDownloads: true,
    // File names in UTF-8, as on a phone, whatever the machine's locale: in
    // the C locale Chromium saves 「はなこちゃんの行事予定.ics」 as "download".
    env: { ...process.env, LC_ALL: 'C.UTF-8' },
    ...options,
  });
  context.setDefaultTimeout(20_000);
  t.after(async () => {
    await context.close();
    await site.close();
    rmSync(profile, { recursive: true, force: true });
  });
  const page = context.pages()[0] ?? (await context.newPage());
  if (textSize) {
    // The fixed-width face keeps Chromium's own ratio to the standard one (13 to 16).
    const fontSizes = { standard: textSize, fixed: Math.round((textSize * 13) / 16) };
    await (await context.newCDPSession(page)).send('Page.setFontSizes', { fontSizes });
  }
  // Only the date is fixed; timers run as they do.
  if (today) await context.clock.setFixedTime(new Date(today));
  const problems = watch(page);
  pages.set(page, { site, context, problems });
  return page;
}

// What a page says went wrong: console errors, uncaught exceptions, and
// anything the Content Security Policy refused.
function watch(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`exception: ${error.message}`));
  return problems;
}

/** The server of the page's site: its url, close(), replace(path, text). */
export function siteOf(page) {
  return pages.get(page).site;
}

export function siteUrl(page) {
  return pages.get(page).site.url;
}

export function problemsOf(page) {
  return pages.get(page).problems;
}

let loads = 0;

/**
 * Loads the page afresh at `fragment` ("b=2026/3/15&s=2"), and waits until
 * it is ready for input and, when the fragment holds a plan, has shown it.
 */
export async function openPlan(page, fragment = '') {
  // A query of its own: a new document, even from the same address.
  await page.goto(`${siteUrl(page)}?load=${++loads}${fragment ? `#${fragment}` : ''}`);
  await page.waitForSelector('html[data-ready="true"]');
  if (fragment) await coreReady(page);
}

/** Waits until the core is loaded and has made the plan of the inputs as they are. */
export async function coreReady(page) {
  await page.waitForSelector('html[data-core="ready"]', { state: 'attached' });
}

/**
 * Opens another link in the same tab, as a tap on a link sent over LINE
 * does when the page is open: the address's fragment changes, the page
 * stays. Resolves once the page has taken it in.
 */
export async function openLink(page, fragment) {
  await page.evaluate((f) => new Promise((done) => {
    // From no fragment, so that the same link twice is still a change.
    history.replaceState(null, '', location.pathname + location.search);
    // After the page's own listener, which was there first.
    addEventListener('hashchange', () => setTimeout(done, 0), { once: true });
    location.hash = f;
  }), fragment);
  // The first plan of the page waits for the core to load.
  await coreReady(page);
}

/**
 * The text of the element at `selector` once it is `text`, or as it stands
 * after the wait: for what the page writes a moment after a change.
 */
export async function settledText(page, selector, text, timeout = 5_000) {
  await page.waitForFunction(([s, t]) => document.querySelector(s)?.textContent === t, [selector, text],
    { timeout }).catch(() => {});
  return page.locator(selector).textContent();
}

/** The page's address once its fragment is `fragment` (decoded), or as it stands after the wait. */
export async function settledFragment(page, fragment, timeout = 5_000) {
  await page.waitForFunction((f) => decodeURIComponent(location.hash) === f, fragment, { timeout }).catch(() => {});
  return decodeURIComponent(new URL(page.url()).hash);
}

/**
 * A link of today's version: counts from 1日目, boxes by their milestone
 * keys, and last the check `k`, FNV-1a (32 bits, base 36) of the fields
 * before it as written.
 */
export function fragmentOf(inputs, chosen = [], done = []) {
  const params = new URLSearchParams({ v: '2' });
  const keys = { name: 'n', birthday: 'b', sex: 's', omiyaDays: 'o', eatDays: 'e' };
  for (const [field, key] of Object.entries(keys)) if (inputs[field]) params.set(key, inputs[field]);
  for (const c of chosen) params.append('c', [c.box.replace(/^txt/, ''), c.day, c.forBirthday ?? ''].join('.'));
  if (done.length) params.set('d', done.join('.'));
  let hash = 0x811c9dc5;
  for (const byte of Buffer.from(params.toString())) hash = Math.imul(hash ^ byte, 0x01000193);
  params.set('k', (hash >>> 0).toString(36));
  return params.toString();
}

/**
 * The first years' steps as the page shows them, read off the screen in
 * the shape of the core's view (plan/steps_view.h's StepCard): what shows
 * of each, in the order shown; a line that is hidden reads as empty.
 */
export async function shownSteps(page) {
  return page.evaluate(() => {
    const shown = (e) => (e && !e.hidden && e.offsetParent !== null ? e.textContent : '');
    const section = document.getElementById('steps');
    return {
      shown: !section.hidden,
      heading: shown(document.getElementById('steps-heading')),
      caveat: shown(document.getElementById('steps-caveat')),
      steps: [...document.querySelectorAll('#step-list > li')].map((li) => {
        const tick = li.querySelector('input[type="checkbox"]');
        const part = (name) => shown(li.querySelector(`.step-${name}`));
        return {
          id: li.dataset.id,
          reminder: li.classList.contains('reminder'),
          kind: part('kind'),
          name: part('title'),
          when: part('days'),
          standard: part('standard'),
          countdown: part('countdown'),
          overdue: part('overdue') !== '',
          overdueText: part('overdue'),
          moved: part('moved'),
          law: part('law'),
          who: part('who'),
          note: part('note'),
          done: tick.checked,
          // What a screen reader names the tick, and what the eye reads beside it.
          doneName: tick.labels.length === 1 ? tick.getAttribute('aria-label') : '(no label)',
          doneMark: shown(li.querySelector('label')),
        };
      }),
    };
  });
}

// What the page shows of the plan, box by box, read off the screen.
export async function shownPlan(page) {
  return page.evaluate(() => {
    const visible = (e) => e && !e.hidden && e.offsetParent !== null;
    const text = (e) => (visible(e) ? e.textContent : '');
    return [...document.querySelectorAll('#rows .row, #past-rows .row')].map((row) => ({
      key: row.dataset.key,
      caption: row.querySelector('.caption-text').textContent,
      explanation: row.querySelector('.explanation').textContent,
      dates: [...row.querySelectorAll('.date')].map((d) => ({
        box: d.dataset.box,
        text: d.querySelector('.text').classList.contains('empty') ? '' : d.querySelector('.text').textContent,
        label: text(d.querySelector('.label')),
        ageText: text(d.querySelector('.age')),
        rokuyoAndHoliday: text(d.querySelector('.rokuyo')),
        notes: [...d.querySelectorAll('.notes p')].map((p) => p.textContent),
        origins: text(d.querySelector('.origins')),
        countNote: text(d.querySelector('.count-note')),
        goodDays: visible(d.querySelector('.good'))
          ? [...d.querySelectorAll('.good-days p')].map((p) => p.textContent) : [],
      })),
    }));
  });
}

export async function shownMessages(page) {
  return page.evaluate(() => Object.fromEntries(
    ['txthappy', 'txtseku2', 'txtomiya2', 'txteat2'].map((box) =>
      [box, document.getElementById(`${box}-message`).textContent]),
  ));
}

/**
 * What the core's session says, as the native build prints it in this same
 * run (web/testing/plan_texts.cpp): { cases, scripts }.
 */
export function coreTexts() {
  const program = process.env.PELUNDRA_PLAN_TEXTS;
  assert.ok(program, 'PELUNDRA_PLAN_TEXTS names the native web_plan_texts program (scripts/test sets it)');
  // The view of every case is some megabytes of JSON.
  const run = spawnSync(program, { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

/**
 * What the page shows, read off the screen in the shape of the core's view
 * (plan/page_view.h, as web_plan_texts prints it): every row and date line,
 * what shows and what is hidden, the buttons' names, and the page's lines.
 */
export async function shownView(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const text = (e) => e?.textContent ?? '';
    const line = $('birthday-line');
    const rows = [...document.querySelectorAll('#rows .row, #past-rows .row')].map((row) => {
      const deadline = row.querySelector('.deadline');
      return {
        key: row.dataset.key,
        caption: text(row.querySelector('.caption-text')),
        explanation: text(row.querySelector('.explanation')),
        goneBy: row.parentElement.id === 'past-rows',
        next: row.classList.contains('next'),
        deadline: {
          shown: !deadline.hidden,
          label: text(deadline.querySelector('.deadline-label')),
          text: text(deadline.querySelector('.deadline-text')),
          reason: text(deadline.querySelector('.deadline-reason')),
          countdown: text(deadline.querySelector('.deadline-countdown')),
        },
        dates: [...row.querySelectorAll('.date')].map((d) => ({
          box: d.dataset.box,
          shown: !d.hidden,
          ruleDay: d.classList.contains('rule-day'),
          toChoose: d.classList.contains('to-choose'),
          hasDay: !d.querySelector('.choose').disabled,
          fixed: d.querySelector('.choose').hidden,
          label: text(d.querySelector('.label')),
          ageText: text(d.querySelector('.age')),
          dayText: text(d.querySelector('.text')),
          whenText: text(d.querySelector('.when')),
          rokuyoAndHoliday: text(d.querySelector('.rokuyo')),
          chosen: !d.querySelector('.chosen-mark').hidden,
          notes: [...d.querySelectorAll('.notes p')].map(text),
          origins: text(d.querySelector('.origins')),
          countNote: text(d.querySelector('.count-note')),
          rowGoodDays: [...d.querySelectorAll('.good-days p')].map(text),
          canGoBackToRule: !d.querySelector('.reset').hidden,
          chooseName: d.querySelector('.choose').getAttribute('aria-label') ?? '',
          resetName: d.querySelector('.reset').getAttribute('aria-label') ?? '',
        })),
      };
    });
    return {
      heading: text($('heading')),
      title: document.title,
      birthdayLine: line.firstChild?.nodeType === Node.TEXT_NODE ? line.firstChild.textContent : '',
      birthdayFault: text(line.querySelector('.fault')),
      planEmpty: !$('plan-empty').hidden,
      showsDates: !$('rows').hidden,
      nextLine: text($('next-line')),
      pastRows: $('past').hidden ? 0 : Number(text($('past-count'))),
      rows,
      links: [...document.querySelectorAll('#google-events a')].map((a) => ({ linkText: a.textContent, link: a.href })),
    };
  });
}
