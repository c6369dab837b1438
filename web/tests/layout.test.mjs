// The page on a phone (390×844) as a family meets it: nothing moves under
// the finger while a plan is typed in and read, and a tap near the end lands
// where it was aimed; text at 200 % (the browser's text size doubled, as a
// phone's large-text setting does) laid out with the month view's marks
// clear of the day numbers and no word broken across lines; Japanese lines
// broken between words, at either size, by day and at night.

import assert from 'node:assert/strict';
import test from 'node:test';

import { LARGE_TEXT, PHONE, openPlan, openSite } from './browser.mjs';

const PLAN = 'n=はなこ&b=2026/3/15&s=2&o=31&e=100';
// Five days after the birth: the 出生届's month holds closed days (「休」)
// and the deadline (「期限」).
const TODAY = '2026-03-20T10:00:00+09:00';
const SIZES = [['text as it comes', undefined], ['text at 200 %', LARGE_TEXT]];

const frames = (page, n = 2) => page.evaluate((count) => new Promise((done) => {
  const next = (left) => (left === 0 ? done() : requestAnimationFrame(() => next(left - 1)));
  next(count);
}), n);

// Once the page has done what waits for the browser to be idle after a
// plan is drawn (app.js's afterPaint), and drawn what that changed: as a
// family's eyes take in the plan before the thumb scrolls.
const settled = (page) => page.evaluate(() => new Promise((done) => requestIdleCallback(() =>
  requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(done))))));

// The layout shifts since the page loaded that no input of the family's
// caused (the browser's own count, CLS's): their sum, and what moved.
async function shifts(page) {
  return page.evaluate(() => new Promise((done) => {
    const seen = [];
    const observer = new PerformanceObserver((list) => seen.push(...list.getEntries()));
    observer.observe({ type: 'layout-shift', buffered: true });
    setTimeout(() => {
      observer.disconnect();
      const counted = seen.filter((e) => !e.hadRecentInput);
      done({
        sum: counted.reduce((sum, e) => sum + e.value, 0),
        moved: counted.map((e) => `${e.value.toFixed(4)}: ${e.sources.map((s) =>
          `${s.node?.id || s.node?.className || s.node?.nodeName} ${s.previousRect.y}→${s.currentRect.y}`).join(', ')}`),
      });
    }, 200);
  }));
}

// Scrolls the page by steps of half a screen to its end and back to the top.
async function readThrough(page) {
  const end = await page.evaluate(() => document.documentElement.scrollHeight - innerHeight);
  const stops = [];
  for (let y = 0; y < end; y += 422) stops.push(y);
  for (const y of [...stops, end, ...stops.reverse()]) {
    await page.evaluate((to) => window.scrollTo(0, to), y);
    await frames(page);
  }
}

test('nothing moves under the finger', { timeout: 120_000 }, async (t) => {
  for (const [name, textSize] of SIZES) {
    await t.test(name, async (t) => {
      const page = await openSite(t, { ...PHONE, textSize });
      await openPlan(page);
      await page.locator('#txthappy').tap();
      await page.locator('#txthappy').pressSequentially('2026/3/15', { delay: 60 });
      // Where the inputs stand on the screen, before and after a tap: the
      // browser does not count what moves just after one, but the next tap
      // still lands on what moved there.
      const where = () => page.evaluate(() => ['heading', 'inputs', 'txtomiya2'].map((id) =>
        `${id} ${document.getElementById(id).getBoundingClientRect().top}`));
      const girl = page.getByRole('radio', { name: '女の子' });
      await girl.scrollIntoViewIfNeeded();
      const before = await where();
      await girl.tap();
      // The plans' switcher comes with the first plan worth keeping.
      await page.locator('#plans').waitFor({ state: 'visible' });
      await page.locator('#take').waitFor({ state: 'visible' });
      assert.deepEqual(await where(), before, 'the switcher moves nothing');
      await settled(page);
      await readThrough(page);
      const { sum, moved } = await shifts(page);
      assert.ok(sum <= 0.01, `layout shifts ${sum.toFixed(4)}:\n${moved.join('\n')}`);

      // A plan opened from a link, then at once down to the calendar file's
      // button: tapped where it stood as the scrolling ended, before what
      // came into sight was drawn, it is the button tapped.
      await openPlan(page, PLAN);
      await page.locator('#take').waitFor({ state: 'visible' });
      await settled(page);
      await page.evaluate(() => addEventListener('click', (e) => {
        // The first: the button's own click makes another, on the file's link.
        window.tapped ??= e.target.closest('button')?.id ?? e.target.nodeName;
      }, { capture: true }));
      const box = await page.evaluate(() => {
        const button = document.getElementById('download-ics');
        window.scrollTo(0, button.getBoundingClientRect().top + scrollY - innerHeight / 2);
        const r = button.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
      });
      await frames(page, 3);
      await page.mouse.click(box.x, box.y);
      assert.equal(await page.evaluate(() => window.tapped), 'download-ics');
    });
  }
});

// The words of each element at `selector` that the lines break inside, as
// the browser's own word segmenter (ICU's) divides Japanese; and how many
// of them take more than one line.
async function brokenWords(page, selector) {
  return page.evaluate((s) => {
    const words = new Intl.Segmenter('ja', { granularity: 'word' });
    const broken = [];
    let wrapped = 0;
    for (const e of document.querySelectorAll(s)) {
      if (!e.checkVisibility()) continue;
      const range = document.createRange();
      range.selectNodeContents(e);
      const boxes = [...range.getClientRects()].filter((r) => r.width > 0);
      if (boxes.length > 0 && Math.max(...boxes.map((r) => r.top)) > Math.min(...boxes.map((r) => r.bottom)) - 2) ++wrapped;
      const texts = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
      for (let node = texts.nextNode(); node; node = texts.nextNode()) {
        for (const { segment, index, isWordLike } of words.segment(node.data)) {
          if (!isWordLike || segment.length < 2) continue;
          range.setStart(node, index);
          range.setEnd(node, index + segment.length);
          const parts = [...range.getClientRects()].filter((r) => r.width > 0);
          // On two lines when one part lies wholly below another.
          if (parts.some((a) => parts.some((b) => a.top >= b.bottom - 2))) {
            broken.push(`${e.id || e.className}: ${segment} in 「${node.data}」`);
          }
        }
      }
    }
    return { broken, wrapped };
  }, selector);
}

// The texts of the page and the month view: headings, explanations,
// buttons, notes.
const TEXTS = 'h1, h2, h3, .lead, .hint, .explanation, .notes p, .origins, .step-standard, .step-law, .step-who, ' +
  '.step-note, .steps-caveat, button, .footer p';

// Each day's number, 六曜, ◎ and 「休」 or 「期限」: those whose text overlaps
// another's, or stands out of its cell.
async function crowdedCells(page) {
  return page.evaluate(() => {
    const found = [];
    for (const td of document.querySelectorAll('#month-days td[data-day]')) {
      const cell = td.getBoundingClientRect();
      // Each text's own box, not its element's (a block as wide as the cell).
      const parts = [...td.querySelectorAll('.number, .rokuyo, .mark, .tag')].map((e) => {
        const text = document.createRange();
        text.selectNodeContents(e);
        return { name: e.className, r: text.getBoundingClientRect() };
      }).filter(({ r }) => r.width > 0);
      for (const [i, a] of parts.entries()) {
        if (a.r.left < cell.left - 0.5 || a.r.right > cell.right + 0.5) found.push(`${td.dataset.day} ${a.name} out of its cell`);
        for (const b of parts.slice(i + 1)) {
          const apart = a.r.right <= b.r.left + 0.5 || b.r.right <= a.r.left + 0.5 ||
            a.r.bottom <= b.r.top + 0.5 || b.r.bottom <= a.r.top + 0.5;
          if (!apart) found.push(`${td.dataset.day} ${a.name} over ${b.name}`);
        }
      }
    }
    return found;
  });
}

test('text at any size: no word broken, the month view\'s marks clear', { timeout: 180_000 }, async (t) => {
  for (const [name, textSize] of SIZES) {
    for (const colorScheme of ['light', 'dark']) {
      await t.test(`${name}, ${colorScheme}`, async (t) => {
        const page = await openSite(t, { ...PHONE, textSize, colorScheme, today: TODAY });
        await openPlan(page, PLAN);
        await page.locator('#take').waitFor({ state: 'visible' });
        const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
        assert.equal(overflow, 0, 'nothing wider than the screen');
        assert.deepEqual((await brokenWords(page, TEXTS)).broken, [], 'the page');
        // The rows' explanations are long enough to take several lines.
        const explanations = await brokenWords(page, '.explanation');
        assert.ok(explanations.wrapped >= 5, `${explanations.wrapped} explanations on several lines`);

        await page.locator('.date[data-box="txttodoke"] .choose').click();
        await page.locator('#chooser').waitFor({ state: 'visible' });
        assert.ok(await page.locator('#month-days .tag').count() > 0, '「休」 and 「期限」 in sight');
        assert.deepEqual(await crowdedCells(page), [], 'the month view');
        assert.deepEqual((await brokenWords(page, '#chooser h2, #chooser h3, #chooser button, #chooser p')).broken, [],
          'the month view\'s texts');
      });
    }
  }
});
