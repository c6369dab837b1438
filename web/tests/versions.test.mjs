// What a visit downloads, and a new version published while a page is
// open: a first visit fetches each file from the network once (the page's
// own load, and the offline copy taken from it); a page runs only its own
// core, kept by its service worker, or offers the new version, and never
// pairs itself with the new version's core.

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';

import { SITE, coreReady, openSite, shownPlan } from './browser.mjs';
import { anotherBuild, builtName, digestOf, switchingHost } from './hosting.mjs';

async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

// The paths the service worker keeps, as sw.js lists them.
function keptPaths(site) {
  const worker = readFileSync(join(site, 'sw.js'), 'utf8');
  return JSON.parse(worker.match(/^const FILES = (.*);$/m)[1]).map((f) => new URL(f, 'http://h/').pathname);
}

// The first row's first date of 2026/3/15, a girl: an independent reading
// of the calendar (the seventh day counting the birth day as the first: a Saturday).
const SEVENTH_NIGHT = '令和8年(2026年)3月21日(土)';

for (const when of ['once the page is kept', 'at once, while it is being kept']) {
  test(`a first visit downloads each file once: the plan typed ${when}`, async (t) => {
    const page = await openSite(t);
    const host = await switchingHost(t, [SITE]);
    await page.goto(host.url);
    await page.waitForSelector('html[data-ready="true"]');
    if (when.startsWith('once')) await controlled(page);
    await page.locator('#txthappy').fill('2026/3/15');
    await page.getByRole('radio', { name: '女の子' }).check();
    await coreReady(page);
    assert.equal((await shownPlan(page))[0].dates[0].text, SEVENTH_NIGHT);
    await controlled(page);
    await page.evaluate(() => navigator.serviceWorker.ready);

    // Every file is kept for offline use, the core among them …
    const kept = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys()).find((n) => n.startsWith('pelundra-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    assert.deepEqual(kept.sort(), keptPaths(SITE).sort());
    assert.ok(kept.includes(`/${builtName('pelundra-core.wasm')}`));
    // … and each came over the network once.
    const paths = [...new Set(host.answers.map((a) => a.path))];
    const twice = paths.filter((p) => host.downloads(p) > 1).map((p) =>
      `${p} by ${host.answers.filter((a) => a.path === p).map((a) => a.by).join(", ")}`);
    assert.deepEqual(twice, []);
    for (const path of keptPaths(SITE)) assert.equal(host.downloads(path), 1, path);
  });
}

// The .wasm and the code the page received (its code holds the core's glue), by their digests.
function watchCore(page) {
  const got = [];
  page.on('response', async (response) => {
    if (!/\.(wasm|js)$/.test(new URL(response.url()).pathname)) return;
    got.push({ path: new URL(response.url()).pathname, status: response.status(),
      digest: response.ok() ? digestOf(await response.body()) : null });
  });
  return got;
}

const coreFiles = (site) => ['pelundra-core.wasm', 'app.js'].map((f) => {
  const name = builtName(f, site);
  return { path: `/${name}`, digest: digestOf(readFileSync(join(site, name))) };
});

test('an old page runs its own core, kept on the device, after a new version is published', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'pelundra-next-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const next = anotherBuild(folder);
  const [oldCore, newCore] = [coreFiles(SITE), coreFiles(next)];
  assert.notDeepEqual(oldCore.map((f) => f.path), newCore.map((f) => f.path));

  const page = await openSite(t);
  const host = await switchingHost(t, [SITE, next]);
  const got = watchCore(page);
  await page.goto(host.url);
  await page.waitForSelector('html[data-ready="true"]');
  await controlled(page);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.core), undefined, 'the core waits for a touch');

  // The host now has the new version only; the family touches the page.
  host.switchTo(1);
  await page.locator('#txthappy').fill('2026/3/15');
  await page.getByRole('radio', { name: '女の子' }).check();
  await coreReady(page);
  assert.equal((await shownPlan(page))[0].dates[0].text, SEVENTH_NIGHT);
  // The page's core is the old version's, byte for byte, from its own cache.
  const wasm = got.filter((g) => g.path.endsWith('.wasm'));
  assert.deepEqual(wasm.map((g) => g.digest), [oldCore[0].digest]);
  for (const g of got) assert.ok(!newCore.some((f) => f.digest === g.digest || f.path === g.path), g.path);
  assert.equal(host.answers.filter((a) => a.site === 1 && a.path === oldCore[0].path).length, 0);

  // The new version is offered, and taken when asked.
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await page.locator('#update').waitFor({ state: 'visible' });
  await Promise.all([page.waitForEvent('load'), page.locator('#update-now').click()]);
  await coreReady(page);
  assert.equal((await shownPlan(page))[0].dates[0].text, SEVENTH_NIGHT);
  assert.equal(got.filter((g) => g.path.endsWith('.wasm')).at(-1).digest, newCore[0].digest);
});

test('an old page that kept nothing offers the new version rather than load its core', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'pelundra-next-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const next = anotherBuild(folder);
  const [oldCore, newCore] = [coreFiles(SITE), coreFiles(next)];

  // No service worker: a browser that keeps nothing, or one whose worker
  // has not taken the page over yet.
  const page = await openSite(t, { serviceWorkers: 'block' });
  const host = await switchingHost(t, [SITE, next]);
  const got = watchCore(page);
  await page.goto(host.url);
  await page.waitForSelector('html[data-ready="true"]');

  host.switchTo(1);
  await page.locator('#txthappy').fill('2026/3/15');
  await page.locator('#update').waitFor({ state: 'visible' });
  assert.equal(await page.evaluate(() => document.documentElement.dataset.core), undefined);
  // It asked for its own core, which the host no longer has, and for nothing of the new one.
  assert.deepEqual(got.filter((g) => g.path.endsWith('.wasm')).map((g) => [g.path, g.status]), [[oldCore[0].path, 404]]);
  for (const g of got) assert.ok(!newCore.some((f) => f.digest === g.digest), g.path);

  // 「更新する」: the new version, its own core, and the plan.
  await Promise.all([page.waitForEvent('load'), page.locator('#update-now').click()]);
  await page.waitForSelector('html[data-ready="true"]');
  await page.locator('#txthappy').fill('2026/3/15');
  await page.getByRole('radio', { name: '女の子' }).check();
  await coreReady(page);
  assert.equal((await shownPlan(page))[0].dates[0].text, SEVENTH_NIGHT);
  assert.deepEqual(got.filter((g) => g.path.endsWith('.wasm')).at(-1), { path: newCore[0].path, status: 200, digest: newCore[0].digest });
});
