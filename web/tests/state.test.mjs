// The page's one update, run in Node as the pure function it is: a table of
// events, each with the state it leaves and what it asks the page to do.

import assert from 'node:assert/strict';
import test from 'node:test';

import { initial, maySay, update } from '../state.js';

const plan = (id, birthday = '', name = '') => ({
  id, inputs: { name, birthday, sex: '', omiyaDays: '30', eatDays: '100' },
  custom: { omiyaDays: true, eatDays: true }, chosen: [],
});
const HANA = plan('hana1', '2026/11/28', 'はな');
const SOTA = plan('sota1', '2026/12/30', 'そうた');
const COUSIN = plan('', '2026/10/1', 'いとこ');
const EMPTY = plan('empty1');

// A stand-in for the core's two answers update asks for, by rules of this
// table: a plan is worth keeping once it has a birthday; a notice is its
// name and what it names.
const CORE = {
  worthKeeping: (p) => p.inputs.birthday !== '',
  notice: (name, what = '') => `${name}:${what}`,
};
const SHOW = ['save', 'showPlan', 'writeAddress'];

function start(plans, currentId, extra = {}) {
  return { ...initial({ plans, current: currentId, setAside: [], said: null }), core: CORE, ...extra };
}

// What a state shows of itself, in the table's terms.
function seen(state) {
  return {
    plans: state.store.plans.map((p) => p.id),
    current: state.store.current,
    changed: [...state.changed].sort(),
    gone: [...state.gone].sort(),
    removed: state.removed?.plan.id ?? null,
    touched: [...state.touched].sort(),
    settled: state.settled,
  };
}

function run(state, events) {
  const effects = [];
  for (const event of events) {
    const step = update(state, event);
    state = step.state;
    effects.push(...step.effects);
  }
  return { state, effects };
}

const CASES = [
  {
    name: 'a link with a new id is added and shown, and counts as settled',
    from: start([HANA], 'hana1'),
    events: [{ type: 'linked', plan: SOTA, id: 'unused' }],
    state: { plans: ['hana1', 'sota1'], current: 'sota1', changed: ['sota1'], gone: [], removed: null, touched: [], settled: true },
    effects: [{ kind: 'linkNews', notice: 'planLinked', name: 'そうた' }],
  },
  {
    name: 'a link of before gets the id handed with it; the same link again is the same plan',
    from: start([HANA], 'hana1'),
    events: [{ type: 'linked', plan: COUSIN, id: 'cousin1' }, { type: 'switched', id: 'hana1', label: 'はな' },
      { type: 'linked', plan: COUSIN, id: 'other' }],
    state: { plans: ['hana1', 'cousin1'], current: 'cousin1', changed: ['cousin1'], gone: [], removed: null, touched: [], settled: true },
    // Added, said; the second time it changes nothing and says no news.
    effects: [{ kind: 'linkNews', notice: 'planLinked', name: 'いとこ' },
      ...SHOW, { kind: 'plansStatus', text: 'planSwitched:はな', canUndo: false }],
  },
  {
    name: 'switching changes only the plan shown, to be written, shown and said',
    from: start([HANA, SOTA], 'hana1'),
    events: [{ type: 'switched', id: 'sota1', label: 'そうた' }],
    state: { plans: ['hana1', 'sota1'], current: 'sota1', changed: [], gone: [], removed: null, touched: [], settled: false },
    effects: [...SHOW, { kind: 'plansStatus', text: 'planSwitched:そうた', canUndo: false }],
  },
  {
    name: 'a new plan is kept, shown, said, and its name box takes the focus',
    from: start([HANA], 'hana1'),
    events: [{ type: 'planMade', plan: EMPTY }],
    state: { plans: ['hana1', 'empty1'], current: 'empty1', changed: ['empty1'], gone: [], removed: null, touched: [], settled: false },
    effects: [...SHOW, { kind: 'plansStatus', text: 'planMade:', canUndo: false }, { kind: 'focus', id: 'txtname' }],
  },
  {
    name: 'deleting the middle plan shows the next one and can be undone',
    from: start([HANA, SOTA, plan('c1', '2026/10/1')], 'sota1', { changed: new Set(['sota1']) }),
    events: [{ type: 'planDeleted', label: 'そうた', standIn: EMPTY }],
    state: { plans: ['hana1', 'c1'], current: 'c1', changed: [], gone: ['sota1'], removed: 'sota1', touched: [], settled: false },
    effects: [...SHOW, { kind: 'plansStatus', text: 'planDeleted:そうた', canUndo: true }],
  },
  {
    name: 'deleting the last plan leaves the stand-in; undoing drops it again, empty as it is',
    from: start([HANA], 'hana1'),
    events: [{ type: 'planDeleted', label: 'はな', standIn: EMPTY }, { type: 'undone' }],
    state: { plans: ['hana1'], current: 'hana1', changed: ['hana1'], gone: [], removed: null, touched: [], settled: false },
    effects: [...SHOW, { kind: 'plansStatus', text: 'planDeleted:はな', canUndo: true },
      ...SHOW, { kind: 'plansStatus', text: 'planBack:', canUndo: false }],
  },
  {
    name: 'a stand-in the family has filled in stays beside the plan put back',
    from: start([HANA], 'hana1'),
    events: [{ type: 'planDeleted', label: 'はな', standIn: EMPTY },
      { type: 'put', plan: { ...EMPTY, inputs: { ...EMPTY.inputs, birthday: '2027/1/1' } } }, { type: 'undone' }],
    state: { plans: ['hana1', 'empty1'], current: 'hana1', changed: ['empty1', 'hana1'], gone: [], removed: null, touched: [], settled: false },
    effects: [...SHOW, { kind: 'plansStatus', text: 'planDeleted:はな', canUndo: true },
      ...SHOW, { kind: 'plansStatus', text: 'planBack:', canUndo: false }],
  },
  {
    name: 'nothing to undo is nothing done',
    from: start([HANA], 'hana1'),
    events: [{ type: 'undone' }],
    state: { plans: ['hana1'], current: 'hana1', changed: [], gone: [], removed: null, touched: [], settled: false },
    effects: [],
  },
  {
    name: 'another tab\'s plans, with this tab\'s changes and deletions over them, the plan shown kept',
    from: start([HANA, SOTA], 'hana1', { changed: new Set(['sota1']), gone: new Set(['c1']) }),
    events: [{ type: 'othersWrote', theirs: { plans: [plan('c1'), plan('d1'), { ...SOTA, inputs: { ...SOTA.inputs, name: 'old' } }], current: 'd1', setAside: [], said: null, newer: false } }],
    state: { plans: ['d1', 'sota1', 'hana1'], current: 'hana1', changed: ['sota1'], gone: ['c1'], removed: null, touched: [], settled: false },
    effects: ['draw', 'renderSwitcher'],
  },
  {
    name: 'a newer page\'s plans are left to it',
    from: start([HANA], 'hana1'),
    events: [{ type: 'othersWrote', theirs: { plans: [], current: '', setAside: [], said: null, newer: true } }],
    state: { plans: ['hana1'], current: 'hana1', changed: [], gone: [], removed: null, touched: [], settled: false },
    effects: [],
  },
  {
    name: 'once written, nothing is left to write',
    from: start([HANA], 'hana1', { changed: new Set(['hana1']), gone: new Set(['x']) }),
    events: [{ type: 'saved' }],
    state: { plans: ['hana1'], current: 'hana1', changed: [], gone: [], removed: null, touched: [], settled: false },
    effects: [],
  },
  {
    name: 'a message may show at a box typed in only once it is left',
    from: start([HANA], 'hana1'),
    events: [{ type: 'touched', box: 'txtseku2' }, { type: 'touched', box: 'txthappy', settled: true }],
    state: { plans: ['hana1'], current: 'hana1', changed: [], gone: [], removed: null, touched: ['txthappy', 'txtseku2'], settled: true },
    effects: [],
  },
  {
    name: 'Enter lets every message show; a plan shown afresh forgets, unless told',
    from: start([HANA], 'hana1'),
    events: [{ type: 'entered' }, { type: 'shown', tell: false }],
    state: { plans: ['hana1'], current: 'hana1', changed: [], gone: [], removed: null, touched: [], settled: true },
    effects: [],
  },
  {
    name: 'the plan shown when the core comes keeps the boxes touched, and touches no other',
    from: start([HANA], 'hana1'),
    events: [{ type: 'touched', box: 'txtname', settled: true }, { type: 'shown', tell: true, keepTouched: true }],
    state: { plans: ['hana1'], current: 'hana1', changed: [], gone: [], removed: null, touched: ['txtname'], settled: true },
    effects: [],
  },
  {
    name: 'a plan shown told shows the messages of every box',
    from: start([HANA], 'hana1'),
    events: [{ type: 'shown', tell: true }],
    state: { plans: ['hana1'], current: 'hana1', changed: [], gone: [], removed: null, touched: ['txteat2', 'txthappy', 'txtomiya2', 'txtseku2'], settled: false },
    effects: [],
  },
];

test('each event leaves the state and asks the effects its table says', () => {
  for (const c of CASES) {
    const { state, effects } = run(c.from, c.events);
    assert.deepEqual(seen(state), c.state, c.name);
    assert.deepEqual(effects, c.effects, c.name);
  }
});

// A link of a kept plan whose days differ from those chosen on this device
// (2/6 chosen here, 1/17 in the link) changes nothing until the family says
// which days to keep; each answer does what its button says.
test('a link over the days chosen here asks first, and each answer does what it says', () => {
  const days = (...list) => list.map((day) => ({ box: 'txtomiya', day, forBirthday: '2026-11-28' }));
  const kept = { ...HANA, chosen: days('2027-02-06') };
  const linked = { ...HANA, inputs: { ...HANA.inputs, name: 'はなこ' }, chosen: days('2027-01-17') };
  const asked = update(start([kept, SOTA], 'sota1'), { type: 'linked', plan: linked, id: 'unused' });
  assert.deepEqual(asked.effects, ['ask']);
  assert.equal(asked.state.store.current, 'hana1');
  assert.deepEqual(asked.state.store.plans, [kept, SOTA]);
  assert.deepEqual([...asked.state.changed], []);
  const answers = [
    { linkDays: true, days: ['2027-01-17'], said: 'planRelinked:はなこ' },
    { linkDays: false, days: ['2027-02-06'], said: 'daysKept:はなこ' },
  ];
  for (const a of answers) {
    const { state, effects } = update(asked.state, { type: 'answered', linkDays: a.linkDays });
    const hana = state.store.plans.find((p) => p.id === 'hana1');
    assert.deepEqual(hana.chosen.map((c) => c.day), a.days, a.said);
    assert.equal(hana.inputs.name, 'はなこ', a.said);
    assert.deepEqual([...state.changed], ['hana1'], a.said);
    assert.equal(state.asking, null, a.said);
    assert.deepEqual(effects, [...SHOW, { kind: 'plansStatus', text: a.said, canUndo: false }, { kind: 'focus', id: 'plan-switch' }]);
    // Answered once: a second press does nothing.
    assert.deepEqual(update(state, { type: 'answered', linkDays: !a.linkDays }), { state, effects: [] });
  }
  // No question where no day chosen here would change: the same days in
  // another order, or a plan with none chosen; the link's plan is taken and said.
  const untouched = [
    { kept: { ...kept, chosen: days('2027-02-06', '2027-03-01') }, link: days('2027-03-01', '2027-02-06') },
    { kept: HANA, link: days('2027-01-17') },
  ];
  for (const c of untouched) {
    const { state, effects } = update(start([c.kept], 'hana1'), { type: 'linked', plan: { ...linked, chosen: c.link }, id: 'x' });
    assert.deepEqual(effects, [{ kind: 'linkNews', notice: 'planRelinked', name: 'はなこ' }]);
    assert.deepEqual(state.store.plans[0].chosen, c.link);
  }
});

// The rest of the state, field by field: the event, then the fields it
// leaves as the table says.
const PAGE_CASES = [
  { events: [{ type: 'acted', session: { inputs: { birthday: '2026/3/15' } } }],
    fields: { session: { inputs: { birthday: '2026/3/15' } } } },
  { events: [{ type: 'newDay', today: '2026-12-14' }], fields: { today: '2026-12-14' } },
  { events: [{ type: 'read', store: { plans: [SOTA], current: 'sota1', setAside: ['x'], said: null } }],
    fields: { store: { plans: [SOTA], current: 'sota1', setAside: ['x'], said: null } } },
  // A month view opened again shows the selected day's month, not the one last shown.
  { events: [{ type: 'chooserOpened', box: 'txtomiya' }, { type: 'daySelected', day: '2027-01-03', year: 2027, month: 1 },
    { type: 'chooserOpened', box: 'txteat' }],
    fields: { chooser: { box: 'txteat', year: 0, month: 0, selected: '2027-01-03' } } },
  { events: [{ type: 'chooserOpened', box: 'txtomiya' }, { type: 'daySelected', day: '2027-02-01', year: 2027, month: 2 }],
    fields: { chooser: { box: 'txtomiya', year: 2027, month: 2, selected: '2027-02-01' } } },
  { events: [{ type: 'leavingChooser', leaving: true }], fields: { leavingChooser: true } },
  { events: [{ type: 'leavingChooser', leaving: true }, { type: 'leavingChooser', leaving: false }], fields: { leavingChooser: false } },
  // A text composed with an input method touches nothing while it is composed.
  { events: [{ type: 'composing', on: true }], fields: { composing: true } },
  { events: [{ type: 'composing', on: true }, { type: 'composing', on: false }], fields: { composing: false } },
  { events: [{ type: 'paintDue' }, { type: 'switcherDue' }], fields: { paintDue: true, switcherDue: true } },
  { events: [{ type: 'paintDue' }, { type: 'switcherDue' }, { type: 'painted' }, { type: 'switcherDrawn' }],
    fields: { paintDue: false, switcherDue: false } },
];

test('the session, today, the month view and what waits for the paint change only by their events', () => {
  const from = start([HANA], 'hana1');
  for (const c of PAGE_CASES) {
    const { state, effects } = run(from, c.events);
    const name = c.events.map((e) => e.type).join(', ');
    assert.deepEqual(effects, [], name);
    for (const [field, value] of Object.entries(c.fields)) assert.deepEqual(state[field], value, `${name}: ${field}`);
    // Every other field is as it was.
    for (const field of Object.keys(from)) if (!(field in c.fields)) assert.equal(state[field], from[field], `${name}: ${field}`);
  }
});

test('update changes no state it is given, and refuses an event it does not know', () => {
  const before = start([HANA, SOTA], 'sota1', { changed: new Set(['sota1']) });
  const copy = structuredClone({ ...before, core: null });
  for (const c of CASES) run(c.from, c.events);
  run(before, [{ type: 'planDeleted', label: '', standIn: EMPTY }, { type: 'undone' }, { type: 'entered' },
    { type: 'linked', plan: COUSIN, id: 'c2' }, { type: 'saved' }]);
  assert.deepEqual({ ...before, core: null }, copy);
  assert.throws(() => update(before, { type: 'pressed' }), /no such event/);
});

test('a changed plan is written over another tab\'s when the core finds it worth keeping, or without the core', () => {
  const theirs = { plans: [plan('d1')], current: 'd1', setAside: [], said: null, newer: false };
  const from = start([EMPTY, HANA], 'hana1', { changed: new Set(['empty1', 'hana1']) });
  const judged = run(from, [{ type: 'othersWrote', theirs }]);
  assert.deepEqual(seen(judged.state).plans, ['d1', 'hana1']);
  const unjudged = run({ ...from, core: null }, [{ type: 'othersWrote', theirs }]);
  assert.deepEqual(seen(unjudged.state).plans, ['d1', 'empty1', 'hana1']);
});

test('a message at an input is said alone only once the family changed it; any other always', () => {
  let state = initial({ plans: [], current: '', setAside: [], said: null }, '2026-12-14');
  state = update(state, { type: 'touched', box: 'txtname', settled: true }).state;
  assert.deepEqual(['txthappy', 'txtseku2', 'txtomiya2', 'txteat2', 'txtomiya', ''].map((box) => maySay(state, box, false)),
    [false, false, false, false, true, true]);
  // Within news of a plan with dates, a fault at an untouched input is said too.
  assert.equal(maySay(state, 'txtseku2', true), true);
  state = update(state, { type: 'touched', box: 'txthappy', settled: true }).state;
  assert.equal(maySay(state, 'txthappy', false), true);
  assert.equal(maySay(update(state, { type: 'entered' }).state, 'txteat2', false), true);
});
