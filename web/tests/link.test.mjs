// The plan kept and shared without a server: its address carries the inputs
// and the days chosen (with the plan's id and the link's version), so that
// the same link on another phone shows the same plan; the page opened again
// without one shows the last plan.

import assert from 'node:assert/strict';
import test from 'node:test';

import { coreReady, openPlan, openSite, shownPlan, siteUrl } from './browser.mjs';

async function inputsOf(page) {
  return page.evaluate(() => [...['txtname', 'txthappy'].map((id) => document.getElementById(id).value),
    document.querySelector('input[name="sex"]:checked')?.value ?? '',
    ...['txtomiya2', 'txteat2'].map((id) => document.getElementById(id).value)]);
}

// The address once it holds the plan: its fields but the plan's id.
async function settledPlanLink(page, want) {
  const read = () => {
    const params = new URLSearchParams(location.hash.slice(1));
    params.delete('id');
    return decodeURIComponent(params.toString());
  };
  await page.waitForFunction((w) => {
    const params = new URLSearchParams(location.hash.slice(1));
    params.delete('id');
    return decodeURIComponent(params.toString()) === w;
  }, want).catch(() => {});
  return page.evaluate(read);
}

async function makePlan(page) {
  await openPlan(page);
  await page.locator('#txtname').fill('さくら');
  await page.locator('#txthappy').fill('令和7年11月3日');
  await page.getByRole('radio', { name: '女の子' }).check();
  await page.locator('#txtomiya2').fill('32');
  await page.locator('#txteat2').fill('110');
  await page.locator('.date[data-box="txteat"] .choose').click();
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.locator('#chooser').waitFor({ state: 'hidden' });
  return settledPlanLink(page, PLAN_LINK);
}

// お食初め on 110日目, 2026-02-20, and the day a week later chosen.
const PLAN_LINK = 'v=2&n=さくら&b=令和7年11月3日&s=2&o=32&e=110&c=eat.2026-02-27.2025-11-03';

test('the link reopens the same plan on another phone', async (t) => {
  const parent = await openSite(t);
  assert.equal(await makePlan(parent), PLAN_LINK);
  const link = parent.url();
  const plan = await shownPlan(parent);
  assert.equal(plan.find((r) => r.key === 'eat').dates[0].text, '令和8年(2026年)2月27日(金)');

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
  assert.equal(await settledPlanLink(page, PLAN_LINK), PLAN_LINK);
});

// A link sent, or a plan kept, while the page counted the birth day as day 0
// shows the same days, its counts as the page counts now.
test('a link and a plan of before keep their days', async (t) => {
  const page = await openSite(t);
  await openPlan(page, 'v=1&n=さくら&b=令和7年11月3日&s=2&o=32&e=110');
  assert.deepEqual(await inputsOf(page), ['さくら', '令和7年11月3日', '2', '33', '111']);
  let plan = await shownPlan(page);
  assert.equal(plan.find((r) => r.key === 'omiya').dates[0].text, '令和7年(2025年)12月5日(金)');
  assert.equal(plan.find((r) => r.key === 'eat').dates[0].text, '令和8年(2026年)2月21日(土)');

  const kept = { id: 'sota1', inputs: { name: 'そうた', birthday: '2026/12/30', sex: '1', omiyaDays: '30', eatDays: '120' },
    custom: { omiyaDays: false, eatDays: false }, chosen: [] };
  await page.evaluate((text) => localStorage.setItem('pelundra.plans', text),
    JSON.stringify({ v: 1, current: 'sota1', plans: [kept] }));
  await page.goto(siteUrl(page));
  await coreReady(page);
  assert.deepEqual(await inputsOf(page), ['そうた', '2026/12/30', '1', '31', '121']);
  plan = await shownPlan(page);
  assert.equal(plan.find((r) => r.key === 'omiya').dates[0].text, '令和9年(2027年)1月29日(金)');
  assert.equal(plan.find((r) => r.key === 'eat').dates[0].text, '令和9年(2027年)4月29日(木)');
});
