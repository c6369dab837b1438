// The plan kept and shared without a server: its address carries the inputs
// and the days chosen (with the plan's id and the link's version), so that
// the same link on another phone shows the same plan; the page opened again
// without one shows the last plan.

import assert from 'node:assert/strict';
import test from 'node:test';

import { coreReady, fragmentOf, openLink, openPlan, openSite, settledText, shownPlan, siteUrl } from './browser.mjs';

async function inputsOf(page) {
  return page.evaluate(() => [...['txtname', 'txthappy'].map((id) => document.getElementById(id).value),
    document.querySelector('input[name="sex"]:checked')?.value ?? '',
    ...['txtomiya2', 'txteat2'].map((id) => document.getElementById(id).value)]);
}

// The address once it holds the plan: its fields but the plan's id and the
// check, which covers the id.
async function settledPlanLink(page, want) {
  const read = () => {
    const params = new URLSearchParams(location.hash.slice(1));
    params.delete('id');
    params.delete('k');
    return decodeURIComponent(params.toString());
  };
  await page.waitForFunction((w) => {
    const params = new URLSearchParams(location.hash.slice(1));
    params.delete('id');
    params.delete('k');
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
  // Said which plan came: by its name, or as one without.
  assert.equal(await settledText(grandparent, '#plans-status', ADDED), ADDED);
  await openLink(grandparent, fragmentOf({ birthday: '2026/1/5' }));
  assert.equal(await settledText(grandparent, '#plans-status', '名前なしの予定を追加しました。'), '名前なしの予定を追加しました。');
});

const ADDED = 'さくらちゃんの予定を追加しました。';
const CUT = 'リンクが途中で切れています。送ってくれた人に、もう一度送ってもらって下さい。';

test('a link cut short at any length, or with a field altered, adds nothing and is said', { timeout: 120_000 }, async (t) => {
  const parent = await openSite(t);
  await makePlan(parent);
  const fragment = new URL(parent.url()).hash.slice(1);
  // One character changed: the sex, a girl's link made a boy's.
  const altered = fragment.replace('&s=2&', '&s=1&');
  assert.notEqual(altered, fragment);

  const phone = await openSite(t);
  await openPlan(phone);
  // Each cut taken in turn, as a tap on it in a chat would open it in the tab.
  const heard = await phone.evaluate((links) => links.reduce(async (before, link) => {
    const out = await before;
    document.getElementById('plans-status').textContent = '';
    history.replaceState(null, '', location.pathname + location.search);
    await new Promise((done) => {
      addEventListener('hashchange', () => setTimeout(done, 0), { once: true });
      location.hash = link;
    });
    return [...out, [link.length, document.getElementById('plans-status').textContent,
      document.querySelectorAll('#plan-switch option').length]];
  }, Promise.resolve([])), [...Array(fragment.length).keys()].slice(1).map((n) => fragment.slice(0, n)).concat([altered]));
  // A fragment too short to be seen as a link (`v`) is none; from `v=` on, a cut link.
  const want = [...Array(fragment.length).keys()].slice(1).map((n) => [n, n >= 2 ? CUT : '', 0])
    .concat([[altered.length, CUT, 0]]);
  assert.deepEqual(heard, want);
  assert.equal(await phone.evaluate(() => JSON.parse(localStorage.getItem('pelundra.plans') ?? '{"plans":[]}').plans.length), 0);
  // The whole link opens.
  await openLink(phone, fragment);
  assert.equal(await settledText(phone, '#plans-status', ADDED), ADDED);
});

// The same link opened again after the family chose another day here: the
// page asks which days to keep, beside the plans, and keeps this phone's
// until it is told.
test('a link over days chosen here asks, and each answer does what it says', { timeout: 120_000 }, async (t) => {
  const page = await openSite(t);
  await makePlan(page);
  const link = new URL(page.url()).hash.slice(1);
  const linked = await shownPlan(page);
  await page.locator('.date[data-box="txteat"] .choose').click();
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.locator('#chooser').waitFor({ state: 'hidden' });
  await page.waitForFunction((l) => location.hash.slice(1) !== l, link);
  const ours = await shownPlan(page);
  assert.notDeepEqual(ours, linked);
  const question = page.getByRole('group', { name: 'リンクの予定と、この端末で選んだ日が違います。' });
  const storedDays = () => page.evaluate(() => JSON.parse(localStorage.getItem('pelundra.plans')).plans[0].chosen);
  const answers = [
    { button: 'この端末の日のまま', plan: ours, said: 'この端末で選んだ日のままにしました。', byKeys: true },
    { button: 'リンクの日にする', plan: linked, said: 'さくらちゃんの予定を、リンクの内容にしました。', byKeys: false },
  ];
  for (const a of answers) {
    const kept = await storedDays();
    // What the live region says from here on (each text is there for a moment only).
    await page.evaluate(() => {
      const region = document.getElementById('announce');
      window.said = [];
      new MutationObserver(() => window.said.push(region.textContent)).observe(region, { childList: true });
    });
    await openLink(page, link);
    await question.waitFor();
    // Said, the first answer at hand, the plan as this phone has it.
    await page.waitForFunction((q) => window.said.includes(q), 'リンクの予定と、この端末で選んだ日が違います。');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'リンクの日にする');
    assert.deepEqual(await shownPlan(page), ours, a.button);
    assert.equal(await page.locator('#plan-switch option').count(), 1);
    assert.deepEqual(await storedDays(), kept, a.button);
    if (a.byKeys) {
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), a.button);
      await page.keyboard.press('Enter');
    } else {
      await question.getByRole('button', { name: a.button }).click();
    }
    assert.equal(await settledText(page, '#plans-status', a.said), a.said, a.button);
    await question.waitFor({ state: 'hidden' });
    assert.deepEqual(await shownPlan(page), a.plan, a.button);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'plan-switch');
  }
});

// A name of any length heads the page cut as paper cuts it, and the name
// box says how much it takes.
test('a long name is cut in the heading, and the name box says its limit', async (t) => {
  const page = await openSite(t);
  await openPlan(page, fragmentOf({ name: 'あ'.repeat(500), birthday: '2026/1/5' }));
  assert.equal(await page.locator('#heading').textContent(), `${'あ'.repeat(40)}…ちゃんの行事予定`);
  const box = page.getByRole('textbox', { name: '赤ちゃんの名前' });
  assert.equal(await box.getAttribute('maxlength'), '40');
  assert.match(await page.locator(`#${await box.getAttribute('aria-describedby')}`).textContent(), /40字/);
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
