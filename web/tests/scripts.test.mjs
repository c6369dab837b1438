// The family's scripts played on the page as a family would: keys into the
// boxes (a sex code as its button), Enter, the month view's day and
// 「この日にする」, 「決まりの日に戻す」. The family starts by emptying the counts
// the page fills in, as the scripts start from empty boxes.
// After each step that is not typing, the dates, what the page said and
// what stands at each input are the core's session's for the same actions,
// as the native core prints them in this same run; the window's tests play
// the same scripts (window/family_scripts_test.cpp).

import assert from 'node:assert/strict';
import test from 'node:test';

import { coreReady, coreTexts, openPlan, openSite, settledText, shownMessages } from './browser.mjs';

async function play(page, step) {
  const date = page.locator(`#rows .date[data-box="${step.box}"]`);
  switch (step.kind) {
    case 'type':
      if (step.box === 'txtseku2') {
        // The two buttons hold "1" and "2"; anything else is neither.
        const radio = page.locator(`input[name="sex"][value="${step.text}"]`);
        if (await radio.count()) await radio.check();
        else await page.locator('input[name="sex"]:checked').evaluate((r) => r && (r.checked = false));
        return;
      }
      await page.locator(`#${step.box}`).fill('');
      await page.locator(`#${step.box}`).pressSequentially(step.text);
      return;
    case 'pressAll':
      await page.locator('#txtname').press('Enter');
      return;
    case 'choose':
      await date.locator('.choose').click();
      await page.locator(`#month-days td[data-day="${step.text}"]`).click();
      await page.locator('#choose-ok').click();
      return;
    case 'back':
      await date.locator('.reset').click();
      return;
    default:
      throw new Error(`no such step: ${step.kind}`);
  }
}

// The dates as shown, by box; a boy's hidden second 七五三 line is empty.
async function shownBoxes(page) {
  return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('.rows .date')].map((d) => {
    const text = d.querySelector('.text');
    return [d.dataset.box, d.hidden || text.classList.contains('empty') ? '' : text.textContent];
  })));
}

const scripts = coreTexts().scripts;

test('the scripts have steps to compare', () => {
  assert.ok(scripts.length >= 4);
  for (const script of scripts) assert.ok(script.steps.some((s) => s.after), script.name);
});

for (const script of scripts) {
  test(`the page does what the core says: ${script.name}`, { timeout: 60_000 }, async (t) => {
    const page = await openSite(t);
    await openPlan(page);
    await page.locator('#txtomiya2').focus();
    await coreReady(page);
    for (const box of ['txtomiya2', 'txteat2']) await page.locator(`#${box}`).fill('');
    for (const [i, step] of script.steps.entries()) {
      await play(page, step);
      if (!step.after) continue;
      const where = `after step ${i + 1} (${step.kind} ${step.box})`;
      const want = step.after;
      assert.equal(await settledText(page, '#announce', want.message), want.message, where);
      if (want.showsDates) {
        assert.deepEqual(await shownBoxes(page), want.boxes, where);
      } else {
        assert.equal(await page.locator('#rows').isHidden(), true, `${where}: no dates`);
      }
      assert.deepEqual(await shownMessages(page), want.faults, where);
    }
  });
}
