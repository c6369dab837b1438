// The page at phone sizes, 390×844 (most iPhones) and 360×800 (many
// Android phones), by day and at night, with text as it comes and at
// 200 %: nothing wider than the screen, every button big enough for a
// finger, and screenshots to look at in build-web/screenshots.

import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import { LARGE_TEXT, ROOT, openPlan, openSite } from './browser.mjs';

const OUT = join(ROOT, 'build-web', 'screenshots');
const PLAN = 'n=はなこ&b=2026/3/15&s=2&o=31&e=100&c=txtomiya.2026-04-19.2026-03-15';

// Each size by day, and 390×844 at night and with text at 200 % (a
// phone's large-text setting, openSite's `textSize`): files named
// 390x844-dark-plan.png, 390x844-large-dark-rows.png, ….
const CASES = [
  { width: 390, height: 844 }, { width: 360, height: 800 },
  { width: 390, height: 844, colorScheme: 'dark' },
  { width: 390, height: 844, textSize: LARGE_TEXT },
  { width: 390, height: 844, textSize: LARGE_TEXT, colorScheme: 'dark' },
];

for (const { width, height, colorScheme = 'light', textSize } of CASES) {
  const kind = [textSize ? 'large' : '', colorScheme === 'dark' ? 'dark' : ''].filter(Boolean).join('-');
  const prefix = `${width}x${height}${kind ? `-${kind}` : ''}`;
  test(`at ${prefix}`, async (t) => {
    // Five days after the birth: the 出生届's countdown and the next event show.
    const page = await openSite(t, { viewport: { width, height }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
      today: '2026-03-20T10:00:00+09:00', colorScheme, textSize });
    mkdirSync(OUT, { recursive: true });
    const shot = (name, options = {}) => page.screenshot({ path: join(OUT, `${prefix}-${name}.png`), ...options });

    await openPlan(page);
    await page.evaluate(() => document.fonts.ready);
    await shot('empty');
    await openPlan(page, PLAN);
    await page.locator('#take').waitFor({ state: 'visible' });
    await page.evaluate(() => document.fonts.ready);

    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(overflow, 0, 'nothing wider than the screen');
    const small = await page.evaluate(() => [...document.querySelectorAll('button:not([hidden])')]
      .filter((b) => b.offsetParent !== null)
      .map((b) => b.getBoundingClientRect())
      .filter((r) => r.height < 40 || r.width < 40).length);
    assert.equal(small, 0, 'buttons at least 40 px');

    await shot('plan');
    await page.locator('#rows').scrollIntoViewIfNeeded();
    await page.evaluate(() => window.scrollTo(0, document.getElementById('plan').offsetTop));
    await shot('rows');

    await page.locator('.date[data-box="txtomiya"] .choose').tap();
    await page.locator('#chooser').waitFor({ state: 'visible' });
    const dialog = await page.locator('#chooser').boundingBox();
    assert.ok(dialog.x >= 0 && dialog.x + dialog.width <= width, 'the month view fits the screen');
    await shot('chooser');
    // The whole page last: Playwright's full-page shot resets the browser's
    // text size.
    await page.keyboard.press('Escape');
    await page.locator('#chooser').waitFor({ state: 'hidden' });
    await shot('full', { fullPage: true });

    // The plan and the month view side by side, as README shows them (docs/web.png).
    if (kind) return;
    const picture = (name) => `data:image/png;base64,${readFileSync(join(OUT, `${prefix}-${name}.png`)).toString('base64')}`;
    const sheet = await page.context().newPage();
    await sheet.setViewportSize({ width: 2 * width + 36, height: height + 24 });
    await sheet.setContent(`<meta name="viewport" content="width=device-width">
      <body style="margin:0;padding:12px;display:flex;gap:12px;background:#ddd">
      <img src="${picture('rows')}" width="${width}" height="${height}" style="box-shadow:0 1px 4px #888">
      <img src="${picture('chooser')}" width="${width}" height="${height}" style="box-shadow:0 1px 4px #888"></body>`);
    await sheet.screenshot({ path: join(OUT, `${prefix}-web.png`), scale: 'css' });
    await sheet.close();
  });
}
