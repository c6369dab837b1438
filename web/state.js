// The page's state and the one function that changes it.
//
//   let state = initial(readStore(...), '2026-12-13');
//   const step = update(state, { type: 'switched', id: 'sota1' });
//   state = step.state;            // a new value; the old one is untouched
//   step.effects                   // ['save', 'showPlan', 'writeAddress']
//
// The state holds the plans on this device (plans.js's store), the plans
// this tab changed or deleted since it last wrote (so that a write over
// another tab's loses neither), the plan last deleted (to undo), the boxes
// the family has touched (whose message may show) and whether an input was
// settled, the core once loaded (whose functions are pure: update asks it
// whether a plan holds anything of the family's, and for the page's words),
// the family's session for the plan shown (as the core left it), whether a
// text is being composed with an input method, today, the
// month view's box, month and day, and what waits for the next paint. update does nothing but compute: what the page must then do
// (write storage, show the plan, write the address, say something, move
// the focus) it returns as effects, data the page's runner performs in
// order. No rule and no text is decided here; they are the core's.

import { changesDays, linkOf, openLinked, mergeInto, putPlan, removePlan, restorePlan } from './plans.js';

// The boxes a message can stand at, as the core names them.
export const MESSAGE_BOXES = ['txthappy', 'txtseku2', 'txtomiya2', 'txteat2'];

/** The state of a page that has read `store` (plans.js's readStore) on `today`. */
export function initial(store, today) {
  return {
    store,
    changed: new Set(),
    gone: new Set(),
    removed: null,
    // A link's plan whose days differ from those chosen here, until the
    // family says which to keep.
    asking: null,
    touched: new Set(),
    settled: false,
    // A text is being composed with an input method in one of the inputs.
    composing: false,
    core: null,
    session: null,
    today,
    // The month view's box, the month shown (0: the selected day's), the day selected.
    chooser: { box: '', year: 0, month: 0, selected: '' },
    // The month view closed, and the page is going back past its history entry.
    leavingChooser: false,
    // What is done after the next paint is asked for; the plans' switcher
    // is to be brought up to date then (the inputs settled).
    paintDue: false,
    switcherDue: false,
  };
}

/** The plan shown, or undefined. */
export function current(state) {
  return state.store.plans.find((p) => p.id === state.store.current);
}

// Whether a message that speaks of `box` may be said: one at an input the
// family has not changed (nor pressed Enter) only within news of a plan with
// dates (「12行の日付を出しました。男の子か女の子を…」), never alone (a name typed
// and left says nothing of the birthday not yet typed); any other always.
export function maySay(state, box, planHasDates) {
  return !MESSAGE_BOXES.includes(box) || state.touched.has(box) || planHasDates;
}

// Whether a plan holds anything of the family's, as the core judges it; a
// plan linked or stored before the core is there is kept as it came.
export function worthKeeping(state, plan) {
  return state.core ? state.core.worthKeeping(plan) : true;
}

function with_(set, id) {
  return new Set(set).add(id);
}

function without(set, id) {
  const out = new Set(set);
  out.delete(id);
  return out;
}

// A plan put in the store, to be written.
function put(state, plan) {
  return {
    ...state,
    store: putPlan(state.store, plan),
    changed: with_(state.changed, plan.id),
    gone: without(state.gone, plan.id),
  };
}

const SHOW = ['save', 'showPlan', 'writeAddress'];

function plansStatus(text, canUndo = false) {
  return { kind: 'plansStatus', text, canUndo };
}

/**
 * The state after an event, and what the page is to do then.
 *
 *   read { store }                 the plans as storage holds them
 *   coreLoaded { core }            the core is there
 *   acted { session }              the family's session after the core's actions
 *   newDay { today }               the page seen again on another day
 *   chooserOpened { box }          the month view opened for a date box
 *   daySelected { day, year, month }  a day selected in the month view, and its month
 *   leavingChooser { leaving }     going back past the month view's history entry, or back
 *   paintDue, painted              work asked for after the next paint, and done
 *   switcherDue, switcherDrawn     the switcher to be brought up to date, and done
 *   put { plan }                   a plan (new, or the shown one changed) kept
 *   linked { plan, id }            a link's plan opened; `id` for a link of before. Over a
 *                                  kept plan's chosen days it asks first, the days kept meanwhile
 *   answered { linkDays }          the link's days taken, or this device's kept
 *   switched { id, label }         the family switched to another plan (its label)
 *   planMade { plan }              a new, empty plan
 *   planDeleted { label, standIn } the plan shown deleted; `standIn` if none is left
 *   undone                         the plan deleted put back
 *   othersWrote { theirs }         another tab wrote the plans (readStore's value)
 *   saved                          storage holds this tab's changes
 *   touched { box, settled }       a box changed (and left, when settled)
 *   entered                        Enter: every box's message may show
 *   composing { on }               an input method's text begun in an input, or committed
 *   shown { tell, keepTouched }    a plan shown afresh; its messages show if told, or
 *                                  only at the boxes touched (keepTouched)
 */
export function update(state, event) {
  switch (event.type) {
    case 'read':
      return { state: { ...state, store: event.store }, effects: [] };
    case 'acted':
      return { state: { ...state, session: event.session }, effects: [] };
    case 'newDay':
      return { state: { ...state, today: event.today }, effects: [] };
    case 'chooserOpened':
      return { state: { ...state, chooser: { ...state.chooser, box: event.box, year: 0, month: 0 } }, effects: [] };
    case 'daySelected':
      return {
        state: { ...state, chooser: { ...state.chooser, selected: event.day, year: event.year, month: event.month } },
        effects: [],
      };
    case 'leavingChooser':
      return { state: { ...state, leavingChooser: event.leaving }, effects: [] };
    case 'paintDue':
    case 'painted':
      return { state: { ...state, paintDue: event.type === 'paintDue' }, effects: [] };
    case 'switcherDue':
    case 'switcherDrawn':
      return { state: { ...state, switcherDue: event.type === 'switcherDue' }, effects: [] };
    case 'coreLoaded':
      return { state: { ...state, core: event.core }, effects: [] };
    case 'put':
      return { state: put(state, event.plan), effects: [] };
    case 'linked': {
      const kept = event.plan.id ? state.store.plans.find((p) => p.id === event.plan.id) : undefined;
      if (kept && changesDays(kept, event.plan)) {
        return {
          state: { ...state, store: { ...state.store, current: kept.id }, asking: event.plan, settled: true },
          effects: ['ask'],
        };
      }
      const store = openLinked(state.store, event.plan, () => event.id);
      const before = state.store.plans.find((p) => p.id === store.current);
      const after = store.plans.find((p) => p.id === store.current);
      const news = !before ? 'planLinked' : linkOf(before) !== linkOf(after) ? 'planRelinked' : '';
      return {
        state: { ...state, store, changed: with_(state.changed, store.current), settled: true },
        effects: news ? [{ kind: 'linkNews', notice: news, name: after.inputs.name }] : [],
      };
    }
    case 'answered': {
      const { asking } = state;
      if (!asking) return { state, effects: [] };
      const kept = state.store.plans.find((p) => p.id === asking.id);
      const plan = event.linkDays || !kept ? asking : { ...asking, chosen: kept.chosen };
      return {
        state: { ...put(state, plan), asking: null },
        effects: [...SHOW, plansStatus(state.core.notice(event.linkDays ? 'planRelinked' : 'daysKept', plan.inputs.name)),
          { kind: 'focus', id: 'plan-switch' }],
      };
    }
    case 'switched':
      // Said as it is shown: a switch by the arrow keys is heard too.
      return {
        state: { ...state, store: { ...state.store, current: event.id } },
        effects: [...SHOW, ...(state.core ? [plansStatus(state.core.notice('planSwitched', event.label ?? ''))] : [])],
      };
    case 'planMade':
      return {
        state: put(state, event.plan),
        effects: [...SHOW, plansStatus(state.core.notice('planMade')), { kind: 'focus', id: 'txtname' }],
      };
    case 'planDeleted': {
      const shown = current(state);
      if (!shown) return { state, effects: [] };
      const result = removePlan(state.store, shown.id);
      let next = {
        ...state,
        store: result.store,
        gone: with_(state.gone, shown.id),
        changed: without(state.changed, shown.id),
        removed: result.removed,
      };
      if (next.store.plans.length === 0) next = put(next, event.standIn);
      return { state: next, effects: [...SHOW, plansStatus(state.core.notice('planDeleted', event.label), true)] };
    }
    case 'undone': {
      const { removed } = state;
      if (!removed) return { state, effects: [] };
      let next = state;
      // An empty plan made only to stand in for the one deleted goes again.
      const stand = current(state);
      if (stand && state.store.plans.length === 1 && !worthKeeping(state, stand)) {
        next = { ...next, store: removePlan(next.store, stand.id).store, changed: without(next.changed, stand.id) };
      }
      next = {
        ...next,
        store: restorePlan(next.store, removed),
        changed: with_(next.changed, removed.plan.id),
        gone: without(next.gone, removed.plan.id),
        removed: null,
      };
      return { state: next, effects: [...SHOW, plansStatus(state.core.notice('planBack'))] };
    }
    case 'othersWrote': {
      if (event.theirs.newer) return { state, effects: [] };
      const shown = current(state);
      const merged = mergeInto(event.theirs, state.store, state.changed, state.gone, (p) => worthKeeping(state, p));
      let store = { ...merged, setAside: state.store.setAside, said: state.store.said };
      // The plan on the screen stays on it, whatever the other tab did.
      if (shown && !store.plans.some((p) => p.id === store.current)) store = putPlan(store, shown);
      return { state: { ...state, store }, effects: ['draw', 'renderSwitcher'] };
    }
    case 'saved':
      return { state: { ...state, changed: new Set(), gone: new Set() }, effects: [] };
    case 'touched':
      return {
        state: { ...state, touched: with_(state.touched, event.box), settled: state.settled || Boolean(event.settled) },
        effects: [],
      };
    case 'composing':
      return { state: { ...state, composing: event.on }, effects: [] };
    case 'entered':
      return { state: { ...state, touched: new Set(MESSAGE_BOXES), settled: true }, effects: [] };
    case 'shown':
      // The core loaded under the family's typing: what they touched stays touched, and no more.
      if (event.keepTouched) return { state, effects: [] };
      return { state: { ...state, touched: new Set(event.tell ? MESSAGE_BOXES : []) }, effects: [] };
    default:
      throw new Error(`no such event: ${event.type}`);
  }
}
