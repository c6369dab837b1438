import { openSite, openPlan, PHONE } from './tests/browser.mjs';
import test from 'node:test';
const PLAN = process.env.PLAN ?? 'n=はなこ&b=2026/3/15&s=2&o=31&e=100&c=txtomiya.2026-04-19.2026-03-15';
test('look', async (t) => {
  const page = await openSite(t, PHONE);
  await openPlan(page, PLAN);
  await page.evaluate(() => document.fonts.ready);
  const h = await page.evaluate(() => document.documentElement.scrollHeight);
  let i = 0;
  for (let y = 0; y < h; y += 844) {
    await page.evaluate((y) => window.scrollTo(0, y), y);
    await page.waitForTimeout(100);
    await page.screenshot({ path: `/tmp/look/p${i++}.png` });
  }
});
