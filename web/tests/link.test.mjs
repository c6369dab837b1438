// The plan kept and shared without a server: its address carries the inputs
// and the days chosen, so that the same link on another phone shows the same
// plan; the page opened again without one shows the last plan.

import assert from 'node:assert/strict';
import test from 'node:test';

import { coreReady, openPlan, openSite, settledFragment, shownPlan, siteUrl } from './browser.mjs';

async function inputsOf(page) {
  return page.evaluate(() => ['txtname', 'txthappy', 'txtseku2', 'txtomiya2', 'txteat2']
    .map((id) => document.getElementById(id).value));
}

async function makePlan(page) {
  await openPlan(page);
  await page.locator('#txtname').fill('さくら');
  await page.locator('#txthappy').fill('令和7年11月3日');
  await page.locator('#txtseku2').fill('2');
  await page.locator('#txtomiya2').fill('32');
  await page.locator('#txteat2').fill('110');
  await page.locator('.date[data-box="txteat"] .choose').click();
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.locator('#chooser').waitFor({ state: 'hidden' });
  return settledFragment(page, PLAN_LINK);
}

const PLAN_LINK = '#n=さくら&b=令和7年11月3日&s=2&o=32&e=110&c=txteat.2026-02-28.2025-11-03';

test('the link reopens the same plan on another phone', async (t) => {
  const parent = await openSite(t);
  assert.equal(await makePlan(parent), PLAN_LINK);
  const link = parent.url();
  const plan = await shownPlan(parent);
  assert.equal(plan.find((r) => r.key === 'eat').dates[0].text, '平成38年(2026年）02月28日(土曜日)');

  // A grandparent's phone: another profile, the same address.
  const grandparent = await openSite(t);
  await openPlan(grandparent);
  await grandparent.goto(link.replace(siteUrl(parent), siteUrl(grandparent)));
  await coreReady(grandparent);
  assert.deepEqual(await inputsOf(grandparent), ['さくら', '令和7年11月3日', '2', '32', '110']);
  assert.deepEqual(await shownPlan(grandparent), plan);
  assert.equal(await grandparent.locator('#heading').textContent(), 'さくらちゃんの行事予定');
});

test('the page opened again without a link shows the last plan', async (t) => {
  const page = await openSite(t);
  assert.equal(await makePlan(page), PLAN_LINK);
  const plan = await shownPlan(page);
  // As from the home screen: the start address, no fragment.
  await page.goto(siteUrl(page));
  await coreReady(page);
  assert.deepEqual(await shownPlan(page), plan);
  assert.match(decodeURIComponent(new URL(page.url()).hash), /^#n=さくら&/);
});
