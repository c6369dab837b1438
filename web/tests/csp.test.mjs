// Under the page's Content Security Policy (default-src 'self', with the
// page's own WebAssembly allowed), nothing goes wrong: no console error or
// warning, no exception, nothing refused, from opening the page to choosing
// a day and saving the calendar file; and the policy does refuse eval.

import assert from 'node:assert/strict';
import test from 'node:test';

import { POLICY } from '../serve.mjs';
import { coreReady, openPlan, openSite, problemsOf, siteUrl } from './browser.mjs';

test('a family\'s visit under the policy, without a console error', async (t) => {
  const page = await openSite(t);
  await page.addInitScript(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (e) => window.refused.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  const response = await page.goto(siteUrl(page));
  assert.equal(response.headers()['content-security-policy'], POLICY);
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content'), POLICY);

  await page.locator('#txtname').fill('はなこ');
  await page.locator('#txthappy').pressSequentially('2026/3/15');
  await page.getByRole('radio', { name: '女の子' }).check();
  await page.locator('#txtomiya2').press('Tab');
  await page.locator('.date[data-box="txtomiya"] .choose').click();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  await Promise.all([page.waitForEvent('download'), page.locator('#download-ics').click()]);
  await page.locator('#share-link').click();
  await page.locator('#take-status').waitFor({ state: 'visible' });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await coreReady(page);

  assert.deepEqual(problemsOf(page), []);
  assert.deepEqual(await page.evaluate(() => window.refused), []);

  // The policy is in force: an inline script and a timer's text are refused.
  await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true';
    document.head.append(script);
    setTimeout('window.textRan = true', 0);
  });
  await page.waitForFunction(() => window.refused.length >= 2);
  assert.deepEqual(await page.evaluate(() => [window.inlineRan, window.textRan]), [undefined, undefined]);
  // Each refused by the header's policy and the page's own alike.
  const refused = (await page.evaluate(() => window.refused)).map((r) => r.split(' ')[0]);
  assert.deepEqual([...new Set(refused)].sort(), ['script-src', 'script-src-elem']);
});

test('a birthday with a fault: a message, not an error', async (t) => {
  const page = await openSite(t);
  await openPlan(page, 'b=2026/2/30&s=2');
  assert.equal(await page.locator('#txthappy-message').textContent(), '2026年2月30日はありません。');
  assert.equal(await page.locator('#txthappy').getAttribute('aria-invalid'), 'true');
  assert.deepEqual(problemsOf(page), []);
});
