// Offline and installable: after the first visit the page opens and plans
// with the network off; a new build is offered, never switched to unasked.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import { SITE, coreReady, openPlan, openSite, shownPlan, siteOf, siteUrl } from './browser.mjs';

async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

test('the manifest names the app and its icons', async (t) => {
  const page = await openSite(t);
  await openPlan(page);
  const href = await page.locator('link[rel="manifest"]').getAttribute('href');
  const manifest = await page.evaluate(async (h) => (await fetch(h)).json(), href);
  assert.equal(manifest.lang, 'ja');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.start_url, './');
  const sizes = manifest.icons.map((i) => i.sizes);
  assert.ok(sizes.includes('256x256') && sizes.includes('any'), sizes.join(' '));
  for (const icon of manifest.icons) {
    const status = await page.evaluate(async (src) => (await fetch(src)).status, icon.src);
    assert.equal(status, 200, icon.src);
  }
});

test('with the network off after the first visit', async (t) => {
  const page = await openSite(t);
  await openPlan(page);
  await controlled(page);
  // Every file of the build is kept.
  const worker = readFileSync(join(SITE, 'sw.js'), 'utf8');
  const files = JSON.parse(worker.match(/^const FILES = (.*);$/m)[1]);
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('pelundra-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  assert.deepEqual(kept.sort(), files.map((f) => new URL(f, 'http://h/').pathname).sort());

  await page.context().setOffline(true);
  await siteOf(page).close();
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await page.locator('#txthappy').fill('2026/3/15');
  await page.getByRole('radio', { name: '女の子' }).check();
  await coreReady(page);
  const rows = await shownPlan(page);
  assert.equal(rows.length, 14);
  assert.equal(rows[0].dates[0].text, '令和8年(2026年)3月21日(土)');
  assert.equal(rows[0].dates[0].rokuyoAndHoliday, '仏滅');
  // A link opened offline too.
  await page.goto(`${siteUrl(page)}?from=line#b=1989/1/1&s=1`);
  await coreReady(page);
  // お七夜 on the seventh day, the birth day the first: 昭和's last day.
  assert.equal((await shownPlan(page))[0].dates[0].text, '昭和64年(1989年)1月7日(土)');
});

test('a new build is offered, and taken only when asked, by every open tab', async (t) => {
  const page = await openSite(t);
  await openPlan(page, 'b=2026/3/15&s=2');
  await controlled(page);
  // A second tab of the page, its core not loaded yet.
  const second = await page.context().newPage();
  await second.goto(siteUrl(page));
  await second.waitForSelector('html[data-ready="true"]');
  await second.evaluate(() => { window.stillThisPage = true; });
  const oldCaches = await page.evaluate(() => caches.keys());
  assert.equal(oldCaches.length, 1);
  await page.evaluate(() => { window.stillThisPage = true; });

  // The host now has another build.
  const worker = readFileSync(join(SITE, 'sw.js'), 'utf8');
  siteOf(page).replace('/sw.js', worker.replace(/^const VERSION = '(.*)';$/m, "const VERSION = '$1-next';"));
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());

  await page.locator('#update').waitFor({ state: 'visible' });
  // Still this page, still the old build's cache in use.
  assert.equal(await page.evaluate(() => window.stillThisPage), true);
  assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null), true);

  await Promise.all([page.waitForEvent('load'), second.waitForEvent('load'), page.locator('#update-now').click()]);
  await coreReady(page);
  assert.equal(await page.evaluate(() => window.stillThisPage), undefined);
  // The other tab runs the new build too, and its plan works.
  assert.equal(await second.evaluate(() => window.stillThisPage), undefined);
  await second.locator('#txthappy').fill('2026/3/15');
  await coreReady(second);
  assert.equal(await second.locator('#plan-empty').textContent().then((t) => t.includes('計算できません')), false);
  assert.equal(await second.locator('[data-box="txtseven"] .text').textContent(), '令和8年(2026年)3月21日(土)');
  const newCaches = await page.evaluate(() => caches.keys());
  assert.deepEqual(newCaches, [`${oldCaches[0]}-next`]);
  // The plan is still there after the update.
  assert.equal((await shownPlan(page))[0].dates[0].text, '令和8年(2026年)3月21日(土)');
});
