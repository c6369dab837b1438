// Accessibility: axe-core finds nothing on the page as a family meets it
// (empty, with a plan, with messages) and on the month view; the messages
// are tied to their boxes and read out, the month view is a grid whose days
// are named in full.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import test from 'node:test';

import { PHONE, openPlan, openSite } from './browser.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe's findings on the page as it stands: rule, and where.
async function findings(page) {
  // Evaluated by the test, past the page's policy, which lets no script in.
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}`));
}

test('axe finds nothing, on a phone and on a desktop', { timeout: 120_000 }, async (t) => {
  for (const [name, options] of [['phone', PHONE], ['desktop', {}]]) {
    await t.test(name, async (t) => {
      const page = await openSite(t, options);
      await openPlan(page);
      assert.deepEqual(await findings(page), [], 'empty');

      await openPlan(page, 'n=はなこ&b=2026/3/15&s=&o=31&e=100000000&c=txtomiya.2026-04-19.2026-03-14');
      assert.notEqual(await page.locator('#txtseku2-message').textContent(), '');
      assert.notEqual(await page.locator('#txteat2-message').textContent(), '');
      await page.locator('#take').waitFor({ state: 'visible' });
      // The steps' section with a tick set.
      await page.getByRole('checkbox', { name: '児童手当の認定請求を済にする', exact: true }).check();
      assert.deepEqual(await findings(page), [], 'a plan with messages');

      await page.locator('.date[data-box="txtomiya"] .choose').click();
      await page.locator('#chooser').waitFor({ state: 'visible' });
      assert.deepEqual(await findings(page), [], 'the month view');
    });
  }
});

test('messages belong to their boxes and are read out', async (t) => {
  const page = await openSite(t);
  // A sex code the page's two buttons do not hold.
  await openPlan(page, 'b=2026/3/15&s=3&o=31&e=100');
  const sex = page.locator('#sex');
  assert.equal(await sex.getAttribute('aria-invalid'), 'true');
  assert.match(await sex.getAttribute('aria-describedby'), /\btxtseku2-message\b/);
  const message = page.locator('#txtseku2-message');
  // Said once, as the group's description: no alert besides.
  assert.equal(await message.getAttribute('role'), null);
  assert.equal(await message.textContent(), '男の子か女の子を選ぶと、初節句と七五三の日も出ます。');
  // A choice made: the message goes at once.
  await page.getByRole('radio', { name: '男の子' }).check();
  assert.equal(await message.textContent(), '');
  assert.equal(await sex.getAttribute('aria-invalid'), null);
});

test('no message at a box not yet touched', async (t) => {
  const page = await openSite(t);
  await openPlan(page);
  await page.locator('#txthappy').focus();
  await page.locator('#txthappy').pressSequentially('2026/3/15');
  await page.locator('[data-box="txtomiya"] .text').waitFor();
  for (const box of ['txthappy', 'txtseku2', 'txtomiya2', 'txteat2']) {
    assert.equal(await page.locator(`#${box}-message`).textContent(), '', box);
  }
  // The counts the custom gives are there, to be changed.
  assert.equal(await page.locator('#txtomiya2').inputValue(), '30');
  assert.equal(await page.locator('#txteat2').inputValue(), '100');
  await page.getByRole('radio', { name: '女の子' }).check();
  assert.equal(await page.locator('#txtomiya2').inputValue(), '31');
});

test('the month view is a grid of days named in full', async (t) => {
  const page = await openSite(t);
  await openPlan(page, 'b=2026/3/15&s=2&o=31&e=100');
  await page.locator('.date[data-box="txteat"] .choose').click();
  const grid = page.getByRole('grid');
  assert.equal(await grid.getAttribute('aria-labelledby'), 'month-title');
  assert.equal(await page.getByRole('dialog', { name: await page.locator('#chooser-title').textContent(), exact: true }).count(), 1);
  const cell = page.getByRole('gridcell', { name: '令和8年6月23日(火)・先勝（午前がよい）', exact: true });
  assert.equal(await cell.getAttribute('aria-selected'), 'true');
  assert.equal(await cell.evaluate((c) => c === document.activeElement), true);
  // Exactly one day in the tab order.
  assert.equal(await page.locator('#month-days td[tabindex="0"]').count(), 1);
  assert.equal(await page.getByRole('columnheader').count(), 7);
});
