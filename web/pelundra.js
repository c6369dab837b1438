// The core, as the page uses it: plain objects and arrays in and out.
//
//   const core = await loadCore();
//   const step = core.apply(core.start(), [
//     { kind: 'edit', box: 'txthappy', text: '2026/3/15' }, { kind: 'pressAll' }]);
//   step.message.text                 // 「14行の日付を出しました。…」
//   let session = step.session;       // handed back with the next actions
//   const view = core.view(session, plans, 'k3f9a2', null, '2026-03-20', stamp);
//   view.rows[2].dates[0].dayText     // 「令和8年(2026年)3月15日(日)」
//   view.rows[1].deadline.countdown   // 「期限まであと10日」
//   view.steps[0].name                // 「児童手当の認定請求」
//   core.apply(session, [{ kind: 'markStep', step: 'allowance', done: true }])
//
// The core (pelundra-core.mjs and its .wasm) keeps nothing between calls:
// the page holds the session and hands it over each time. Each call crosses
// as one JSON text each way (web/bindings.cpp): the name and the arguments
// in, the value or the reason for a refusal out.

import createCore from './pelundra-core.mjs';

// The core's code. The site names both files by their content
// (web/build.mjs writes the names here), so that this page runs only the
// core it was built with, and any copy the browser holds is the right one.
const CORE_WASM = new URL('./pelundra-core.wasm', import.meta.url);

const encoder = new TextEncoder();
const decoder = new TextDecoder();

const INPUT_FIELDS = ['name', 'birthday', 'sex', 'omiyaDays', 'eatDays'];

/** @param {Partial<import('./pelundra').Inputs>} inputs */
function fullInputs(inputs) {
  const out = {};
  for (const field of INPUT_FIELDS) out[field] = String(inputs?.[field] ?? '');
  return out;
}

export const INPUT_BOXES = { name: 'txtname', birthday: 'txthappy', sex: 'txtseku2', omiyaDays: 'txtomiya2', eatDays: 'txteat2' };

export class Core {
  /** @param {any} module the instantiated emscripten module */
  constructor(module) {
    this.module = module;
  }

  /**
   * The core's function `name` with `args`: its value, or an Error with the
   * core's reason when it refuses them.
   */
  call(name, ...args) {
    const m = this.module;
    const bytes = encoder.encode(JSON.stringify([name, ...args]));
    m.HEAPU8.set(bytes, m._pelundra_input(bytes.length));
    const at = m._pelundra_call();
    // The heap may have grown during the call: HEAPU8 is read after it.
    const reply = JSON.parse(decoder.decode(m.HEAPU8.subarray(at, at + m._pelundra_output_size())));
    if ('error' in reply) throw new Error(`core.${name}: ${reply.error}`);
    return reply.ok;
  }

  /** @returns {string} */
  version() {
    return this.call('version');
  }

  /** The session before the family has done anything. */
  start() {
    return { inputs: fullInputs({}), boxes: [], faults: [], doneSteps: [] };
  }

  /**
   * The family's actions, in order: the session after them, and whether the
   * last one says something and what. An action naming a box, row or kind
   * the core does not know is thrown, never dropped.
   * @returns {import('./pelundra').Step}
   */
  apply(session, actions) {
    return this.call('apply', session, actions);
  }

  /**
   * Everything the page shows: the session's plan on `today`, the device's
   * plans, the month view if open, the calendar file stamped `stamp`.
   * @returns {import('./pelundra').PageView}
   */
  view(session, plans, current, month, today, stamp) {
    const list = (plans ?? []).map((p) => ({
      id: String(p.id), name: String(p.inputs?.name ?? p.name ?? ''),
      birthday: String(p.inputs?.birthday ?? p.birthday ?? ''), chosenDays: (p.chosen?.length ?? p.chosenDays ?? 0) | 0,
    }));
    const open = {
      box: String(month?.box ?? ''), year: (month?.year ?? 0) | 0, month: (month?.month ?? 0) | 0,
      selected: String(month?.selected ?? ''),
    };
    return this.call('view', session, list, String(current ?? ''), open, String(today ?? ''), String(stamp ?? ''));
  }

  /**
   * A kept plan's session: its inputs, each count still the custom's as the
   * custom gives it, each day it chose, chosen under its own birthday, and
   * the steps it ticked as done (an id that names no step is left out).
   * @returns {import('./pelundra').Session}
   */
  restore(inputs, custom, chosen, doneSteps = []) {
    const list = (chosen ?? []).map((c) => ({
      box: String(c.box), day: String(c.day), forBirthday: String(c.forBirthday ?? ''),
    }));
    return this.call('restore', fullInputs(inputs),
      { omiyaDays: Boolean(custom?.omiyaDays), eatDays: Boolean(custom?.eatDays) }, list, (doneSteps ?? []).map(String));
  }

  /**
   * The counts still the custom's after the family typed in `box`.
   * @returns {import('./pelundra').Custom}
   */
  customAfterEdit(custom, box) {
    return this.call('customAfterEdit', { omiyaDays: Boolean(custom?.omiyaDays), eatDays: Boolean(custom?.eatDays) },
      String(box));
  }

  /** @returns {boolean} whether a plan holds anything of the family's */
  worthKeeping(plan) {
    const list = (plan?.chosen ?? []).map((c) => ({
      box: String(c.box), day: String(c.day), forBirthday: String(c.forBirthday ?? ''),
    }));
    return this.call('worthKeeping', { inputs: fullInputs(plan?.inputs), chosen: list });
  }

  /**
   * Where a move takes the month view's day ("2026-01-31", "nextMonth").
   * @returns {string}
   */
  moveDay(day, move) {
    return this.call('moveDay', String(day), String(move));
  }

  /**
   * A short text for the family: the heading, the birthday, the next three
   * events from `today` ("2026-12-13"), and the link.
   * @returns {string}
   */
  share(session, today, link) {
    return this.call('share', session, String(today), String(link));
  }

  /**
   * The inputs of a link or storage as the page holds them: the sex "1",
   * "2" or "", a count not given as the custom's.
   * @returns {import('./pelundra').Inputs}
   */
  pageInputs(inputs) {
    return this.call('pageInputs', fullInputs(inputs));
  }

  /**
   * A plan's inputs as the page holds them, each count still the custom's
   * (`custom.omiyaDays`, `custom.eatDays`) as the custom gives it for the
   * sex, and the counts the family typed as typed.
   * @returns {import('./pelundra').Inputs}
   */
  followCustom(inputs, custom) {
    return this.call('followCustom', fullInputs(inputs),
      { omiyaDays: Boolean(custom?.omiyaDays), eatDays: Boolean(custom?.eatDays) });
  }

  /**
   * What the family is told when counts still the custom's followed the sex
   * chosen ("" when none changed): `before` and `after` the follow.
   * @returns {string}
   */
  countsFollowedNote(before, after) {
    return this.call('countsFollowedNote', fullInputs(before), fullInputs(after));
  }

  /**
   * A count kept or linked before the page counted the birth day as 1日目,
   * as the page counts now: the same day ("30" -> "31").
   * @returns {string}
   */
  countFromOne(text) {
    return this.call('countFromOne', String(text ?? ''));
  }

  /**
   * The counts the custom gives for a sex ("1", "2" or "").
   * @returns {{ omiyaDays: string, eatDays: string }}
   */
  customaryCounts(sex) {
    return this.call('customaryCounts', String(sex ?? ''));
  }

  /**
   * Makes a plan's view, with a month and a calendar file, once and drops them: the 旧暦
   * is loaded (its months are computed on first use, tens of milliseconds)
   * and the browser has compiled the code a plan runs, here and in the core,
   * ahead of the first plan the family asks for.
   */
  prepare() {
    const sample = { birthday: '2026/3/15', sex: '2', omiyaDays: '31', eatDays: '100' };
    const edits = Object.entries(sample).map(([field, text]) => ({ kind: 'edit', box: INPUT_BOXES[field], text }));
    const { session } = this.apply(this.start(), [...edits, { kind: 'pressAll' }]);
    this.view(session, [], 'prepare', { box: 'txtomiya', year: 2026, month: 4, selected: '2026-04-19' },
      '2026-03-20', calendarStamp(new Date(0)));
  }

  /**
   * What the page tells the family after doing something for them
   * ("planDeleted", "はな（2026/11/28）").
   * @returns {string}
   */
  notice(kind, subject = '') {
    return this.call('notice', String(kind), String(subject));
  }

  /** @returns {string} */
  fileName(name, extension) {
    return this.call('fileName', String(name ?? ''), String(extension));
  }
}

/**
 * The host has no longer this page's core: a newer version has replaced
 * the site since the page was loaded. The page is reloaded, never paired
 * with another version's core.
 */
export class CoreReplaced extends Error {
  constructor(url) {
    super(`${url} is gone: a newer version of the page has replaced it`);
    this.name = 'CoreReplaced';
  }
}

// The core compiled from its own file, fetched as it streams in.
async function instantiate(imports) {
  const response = await fetch(CORE_WASM, { cache: 'force-cache', credentials: 'same-origin' });
  if (response.status === 404 || response.status === 410) throw new CoreReplaced(CORE_WASM.href);
  if (!response.ok) throw new Error(`${CORE_WASM.href}: ${response.status}`);
  if (response.headers.get('Content-Type')?.startsWith('application/wasm')) {
    return WebAssembly.instantiateStreaming(response, imports);
  }
  return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

/**
 * Loads the core. In a browser it fetches its .wasm beside this module
 * (failing with CoreReplaced when the host no longer has it); a caller
 * elsewhere passes the bytes as `wasmBinary`.
 * @param {{ wasmBinary?: ArrayBuffer | Uint8Array }} [options]
 * @returns {Promise<Core>}
 */
export async function loadCore(options = {}) {
  if (options.wasmBinary) return new Core(await createCore(options));
  let failed;
  const failure = new Promise((_, reject) => { failed = reject; });
  const module = createCore({
    ...options,
    instantiateWasm(imports, receive) {
      instantiate(imports).then(({ instance, module: compiled }) => receive(instance, compiled), failed);
      return {};
    },
  });
  return new Core(await Promise.race([module, failure]));
}

// The moment as iCalendar's DTSTAMP writes it: "20261213T020000Z".
export function calendarStamp(date = new Date()) {
  return date.toISOString().replace(/\.\d+Z$/, 'Z').replace(/[-:]/g, '');
}

// The day on this device's calendar, as the core takes it: "2026-12-13".
export function localDay(date = new Date()) {
  const pad = (n) => String(n).padStart(2, '0');
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}
