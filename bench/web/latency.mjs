// How soon the plan shows in Debian's Chromium on this machine, with no
// throttling:
//
//   typed      the page opened afresh (its own storage, a new instance of
//              the core, the 旧暦 not loaded); the birthday box tapped, then
//              "2026/3/15" typed at 120 ms a key; from the key that
//              completes the birthday to the next paint with the plan, by
//              the browser's Event Timing (the interaction's duration, to
//              8 ms). The first run is in a browser just started, the rest
//              in one already running, as on a phone.
//   core       in the same kind of fresh page, a fresh instance of the core:
//              the first plan (the 旧暦 not yet loaded), loading the 旧暦
//              alone, and a plan once it is loaded, by performance.now()
//
//   node bench/web/latency.mjs URL [RUNS]

import { chromium } from 'playwright-core';

import { CHROMIUM_FLAGS } from '../../web/tests/chromium_flags.mjs';

const [url, runsText = '7'] = process.argv.slice(2);
if (!url) {
  console.error('usage: node bench/web/latency.mjs URL [RUNS]');
  process.exit(2);
}
const runs = Number(runsText);

// A fresh profile, removed when the browser closes.
const browser = await chromium.launch({
  executablePath: process.env.CHROME_PATH ?? '/usr/bin/chromium', headless: true, args: CHROMIUM_FLAGS,
});

async function freshPage() {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  return { page, close: () => context.close() };
}

async function typed() {
  const { page, close } = await freshPage();
  await page.evaluate(() => {
    // Every event of 16 ms or more (the least the browser reports).
    window.timed = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.timed.push({ start: e.startTime, duration: e.duration });
    }).observe({ type: 'event', durationThreshold: 16 });
  });
  // The tap loads the core; the first digit comes a moment after it is there.
  const tapped = await page.evaluate(() => performance.now());
  await page.locator('#txthappy').tap();
  await page.waitForSelector('html[data-core="ready"]', { state: 'attached' });
  const coreLoad = await page.evaluate((t) => performance.now() - t, tapped);
  await page.waitForTimeout(300);
  const durations = [];
  for (const key of '2026/3/15') {
    const before = await page.evaluate(() => performance.now());
    await page.keyboard.type(key);
    await page.waitForTimeout(120);
    // The keystroke's events (keydown, input, keyup): the longest, or 16 ms
    // when none took that long.
    durations.push(await page.evaluate((since) =>
      Math.max(16, ...window.timed.filter((e) => e.start >= since).map((e) => e.duration)), before));
  }
  const shown = await page.locator('#rows').isVisible();
  await close();
  if (!shown) throw new Error('no plan shown');
  // The plan first shows at "2026/3/1"; the last digit changes it.
  return { first: durations[7], last: durations[8], most: Math.max(...durations), coreLoad };
}

async function core() {
  const { page, close } = await freshPage();
  const result = await page.evaluate(async () => {
    // The core's loader, which the page's code hands out.
    const loader = document.querySelector('script[type="module"]').src;
    const { loadCore, INPUT_BOXES } = await import(loader);
    const fresh = await loadCore();
    const other = await loadCore();
    const inputs = { name: 'はなこ', birthday: '2026/3/15', sex: '2', omiyaDays: '31', eatDays: '100' };
    const typed = (values) => [...Object.entries(values).map(([field, text]) =>
      ({ kind: 'edit', box: INPUT_BOXES[field], text })), { kind: 'pressAll' }];
    // A plan is the session after the typing and the view the page draws.
    const plan = (core, values) => {
      const step = core.apply(core.start(), typed(values));
      return core.view(step.session, [], '', null, '2026-03-20', '20260320T000000Z');
    };
    let t = performance.now();
    plan(fresh, inputs);
    const firstPlan = performance.now() - t;
    t = performance.now();
    other.prepare();
    const lunisolar = performance.now() - t;
    t = performance.now();
    plan(other, { ...inputs, birthday: '2026/3/16' });
    const warmPlan = performance.now() - t;
    return { firstPlan, lunisolar, warmPlan };
  });
  await close();
  return result;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const started = await typed();
const typing = [];
const cores = [];
for (let i = 0; i < runs; ++i) typing.push(await typed());
for (let i = 0; i < runs; ++i) cores.push(await core());
await browser.close();
const ms = (v) => `${v.toFixed(1)} ms`;
console.log(`Typing a birthday, Event Timing (8 ms steps):`);
console.log(`  in a browser just started, key completing the birthday to the plan shown: ${started.first} ms`);
console.log(`In a browser already running (${runs} pages opened afresh):`);
console.log(`  key completing the birthday to the plan shown: median ${median(typing.map((r) => r.first))} ms, most ${Math.max(...typing.map((r) => r.first))} ms`);
console.log(`  last digit to the plan changed:                median ${median(typing.map((r) => r.last))} ms, most ${Math.max(...typing.map((r) => r.last))} ms`);
console.log(`  slowest key of the birthday:                   median ${median(typing.map((r) => r.most))} ms`);
console.log(`  from the tap on the birthday box to the core loaded: median ${median(typing.map((r) => r.coreLoad)).toFixed(0)} ms`);
console.log('The core alone, a fresh instance (median):');
console.log(`  first plan, the 旧暦 not yet loaded: ${ms(median(cores.map((r) => r.firstPlan)))}`);
console.log(`  loading the 旧暦 alone:              ${ms(median(cores.map((r) => r.lunisolar)))}`);
console.log(`  a plan once it is loaded:            ${ms(median(cores.map((r) => r.warmPlan)))}`);
