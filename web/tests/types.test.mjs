// pelundra.d.ts says what the core hands the page: every value the bound
// core gives back has exactly the fields its interface declares, of the
// declared kinds, and every method the class declares is there.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import { ROOT, openPlan, openSite } from './browser.mjs';
import { builtName } from './hosting.mjs';

// The interfaces of the declaration file: name -> { field: { type, optional } }.
function interfaces() {
  const text = readFileSync(join(ROOT, 'web/pelundra.d.ts'), 'utf8').replace(/\/\*\*[\s\S]*?\*\//g, '');
  const out = {};
  for (const [, name, body] of text.matchAll(/export interface (\w+) \{([\s\S]*?)\n\}/g)) {
    out[name] = {};
    for (const [, field, optional, type] of body.matchAll(/^\s+(\w+)(\??): ([^;]+);/gm)) {
      out[name][field] = { type: type.trim(), optional: optional === '?' };
    }
  }
  return out;
}

const declared = interfaces();

// Whether `value` is of the declared `type`; a mismatch is thrown with its path.
function check(value, type, path) {
  if (type.endsWith('[]')) {
    assert.ok(Array.isArray(value), `${path} is an array`);
    value.forEach((item, i) => check(item, type.slice(0, -2), `${path}[${i}]`));
  } else if (type === 'string' || /^'[^']*'( \| '[^']*')*$/.test(type) || /\['\w+'\]$/.test(type)) {
    assert.equal(typeof value, 'string', `${path} is a string`);
    const literals = [...type.matchAll(/'([^']*)'/g)].map((m) => m[1]);
    if (/^'/.test(type)) assert.ok(literals.includes(value), `${path}: ${value} is one of ${type}`);
  } else if (type === 'number' || type === 'boolean') {
    assert.equal(typeof value, type, `${path} is a ${type}`);
  } else {
    const fields = declared[type];
    assert.ok(fields, `${path}: ${type} is declared`);
    assert.equal(typeof value, 'object', `${path} is an object`);
    for (const key of Object.keys(value)) assert.ok(key in fields, `${path}.${key} is declared in ${type}`);
    for (const [field, { type: fieldType, optional }] of Object.entries(fields)) {
      if (optional && value[field] === undefined) continue;
      assert.ok(field in value, `${path}.${field} is there`);
      check(value[field], fieldType, `${path}.${field}`);
    }
  }
}

test('what the core gives is what pelundra.d.ts declares', async (t) => {
  const page = await openSite(t);
  await openPlan(page);
  const got = await page.evaluate(async (loader) => {
    const { loadCore, INPUT_BOXES } = await import(loader);
    const core = await loadCore();
    const edits = Object.entries({ name: 'はな', birthday: '2026/3/15', sex: '2', omiyaDays: '31', eatDays: '' })
      .map(([field, text]) => ({ kind: 'edit', box: INPUT_BOXES[field], text }));
    const step = core.apply(core.start(), [...edits, { kind: 'pressAll' }]);
    const chosen = core.apply(step.session, [{ kind: 'markStep', step: 'allowance', done: true },
      { kind: 'choose', box: 'txtomiya', day: '2026-04-19' },
      { kind: 'edit', box: 'txtseku2', text: '' }, { kind: 'press', box: 'seku' }]);
    const plans = [{ id: 'p1', inputs: { name: 'はな', birthday: '2026/3/15' }, chosen: [] }];
    const methods = Object.getOwnPropertyNames(Object.getPrototypeOf(core));
    // A box the core does not know is thrown, not dropped: the date box
    // named where an input is meant.
    let refused = '';
    try {
      core.apply(step.session, [{ kind: 'edit', box: 'txtseku', text: '1' }]);
    } catch (error) {
      refused = String(error.message);
    }
    let refusedStep = '';
    try {
      core.apply(step.session, [{ kind: 'markStep', step: 'no-such-step', done: true }]);
    } catch (error) {
      refusedStep = String(error.message);
    }
    // A function the core does not have is refused too.
    let unknown = '';
    try {
      core.call('noSuchFunction', 1);
    } catch (error) {
      unknown = String(error.message);
    }
    return {
      unknown,
      refusedStep,
      start: core.start(),
      step,
      chosen,
      view: core.view(chosen.session, plans, 'p1', { box: 'txtomiya', year: 2026, month: 4, selected: '2026-04-19' },
        '2026-03-20', '20261213T020000Z'),
      filing: core.view(step.session, plans, 'p1', { box: 'txttodoke', year: 0, month: 0, selected: '2026-03-20' },
        '2026-03-20', '20261213T020000Z'),
      restored: core.restore({ birthday: '2026/3/15', sex: '2' }, { omiyaDays: true, eatDays: true },
        [{ box: 'txtomiya', day: '2026-04-19', forBirthday: '2026-03-15' },
          { box: 'txtnope', day: '2026-04-20', forBirthday: '2026-03-15' }], ['bcg', 'no-such-step']),
      custom: core.customAfterEdit({ omiyaDays: true, eatDays: true }, 'txteat2'),
      worth: core.worthKeeping({ inputs: { name: '　' }, chosen: [] }),
      moved: core.moveDay('2026-01-31', 'nextMonth'),
      share: core.share(step.session, '2026-03-20', 'https://example.invalid/'),
      counts: core.customaryCounts('2'),
      firstCounts: core.customaryCounts(''),
      methods,
      refused,
    };
  }, `./${builtName('app.js')}`);
  check(got.start, 'Session', 'start()');
  check(got.step, 'Step', 'apply()');
  check(got.chosen, 'Step', 'apply() with a fault');
  assert.ok(got.chosen.session.faults.length > 0, 'a fault to check');
  assert.equal(got.refused, 'core.apply: edit: no input box "txtseku"');
  check(got.view, 'PageView', 'view()');
  assert.deepEqual(got.chosen.session.doneSteps, ['allowance']);
  assert.ok(got.view.steps.length > 0 && got.view.steps.find((s) => s.id === 'allowance').done, 'a step ticked');
  assert.equal(got.refusedStep, 'core.apply: markStep: no step "no-such-step"');
  assert.equal(got.unknown, 'core.noSuchFunction: no function "noSuchFunction"');
  assert.ok(got.view.month.open && got.view.month.cells.some((c) => c.chosen), 'a month with a day chosen');
  check(got.filing, 'PageView', 'view() with the 出生届\'s month');
  assert.equal(got.filing.month.month, 3, 'the selected day\'s month');
  assert.ok(got.filing.month.cells.some((c) => c.deadline) && got.filing.month.cells.some((c) => c.closed));
  check(got.restored, 'Session', 'restore()');
  assert.ok(got.restored.boxes.some((b) => b.box === 'txtomiya' && b.origin === 'chosen'));
  // A day of a box the core does not know (kept by plans.js for its form) is left out.
  assert.ok(!got.restored.boxes.some((b) => b.box === 'txtnope'));
  assert.deepEqual(got.restored.doneSteps, ['bcg']);
  check(got.custom, 'Custom', 'customAfterEdit()');
  assert.deepEqual({ ...got.custom }, { omiyaDays: true, eatDays: false });
  assert.equal(got.worth, false);
  assert.equal(typeof got.share, 'string');
  assert.deepEqual({ ...got.counts }, { omiyaDays: '32', eatDays: '100' });
  // The count boxes hold the custom's counts from the first paint, the core's
  // for no sex chosen: the core, once loaded, changes no box the family has
  // not touched (a screen reader follows a box whose text changes).
  const html = readFileSync(join(ROOT, 'web/index.html'), 'utf8');
  for (const [box, field] of [['txtomiya2', 'omiyaDays'], ['txteat2', 'eatDays']]) {
    assert.match(html, new RegExp(`id="${box}"[^>]* value="${got.firstCounts[field]}"`), box);
  }
  assert.equal(got.moved, '2026-02-28');
  const declaredMethods = [...readFileSync(join(ROOT, 'web/pelundra.d.ts'), 'utf8')
    .match(/export class Core \{([\s\S]*?)\n\}/)[1].matchAll(/^\s+(\w+)\(/gm)].map((m) => m[1]);
  for (const method of declaredMethods) assert.ok(got.methods.includes(method), `Core.${method}`);
});
