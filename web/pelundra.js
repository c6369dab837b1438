// The core, as the page uses it: plain objects and arrays in and out.
//
//   const core = await loadCore();
//   const plan = core.update({ birthday: '2026/3/15', sex: '2' }, []);
//   plan.rows[2].dates[0].text   // 「平成38年(2026年）03月15日(日曜日)」
//
// The core (pelundra-core.mjs and its .wasm) keeps nothing between calls:
// the page hands over its inputs and boxes each time. Vectors and objects
// that embind hands back are copied into plain arrays here and freed at once,
// so nothing of the core's memory outlives a call.

import createCore from './pelundra-core.mjs';

const INPUT_FIELDS = ['name', 'birthday', 'sex', 'omiyaDays', 'eatDays'];

/** @param {Partial<import('./pelundra').Inputs>} inputs */
function fullInputs(inputs) {
  const out = {};
  for (const field of INPUT_FIELDS) out[field] = String(inputs?.[field] ?? '');
  return out;
}

// An embind vector (size, get, delete) as an array, its elements plain too.
function isVector(value) {
  return value !== null && typeof value === 'object' && typeof value.size === 'function' &&
    typeof value.get === 'function' && typeof value.delete === 'function';
}

function plain(value) {
  if (isVector(value)) {
    const array = [];
    const size = value.size();
    for (let i = 0; i < size; ++i) array.push(plain(value.get(i)));
    value.delete();
    return array;
  }
  if (value !== null && typeof value === 'object') {
    for (const key of Object.keys(value)) value[key] = plain(value[key]);
  }
  return value;
}

export class Core {
  /** @param {any} module the instantiated emscripten module */
  constructor(module) {
    this.module = module;
  }

  /** @returns {string} */
  version() {
    return this.module.version();
  }

  // A BoxList for the core, freed after `use`.
  withBoxes(boxes, use) {
    const list = new this.module.BoxList();
    try {
      for (const b of boxes ?? []) {
        list.push_back({
          box: String(b.box), text: String(b.text ?? ''), origin: String(b.origin ?? 'typed'),
          forBirthday: String(b.forBirthday ?? ''),
        });
      }
      return use(list);
    } finally {
      list.delete();
    }
  }

  /**
   * Every row's button pressed for the inputs; the days chosen stay.
   * @returns {import('./pelundra').PlanView}
   */
  update(inputs, boxes) {
    return plain(this.withBoxes(boxes, (list) => this.module.update(fullInputs(inputs), list)));
  }

  /**
   * The box as the day chooser leaves it, for `day` ("2026-04-19").
   * @returns {import('./pelundra').Box}
   */
  choose(inputs, box, day) {
    return plain(this.module.choose(fullInputs(inputs), String(box), String(day)));
  }

  /** @returns {import('./pelundra').MonthView} */
  month(inputs, box, year, month) {
    return plain(this.module.month(fullInputs(inputs), String(box), year | 0, month | 0));
  }

  /** @returns {string} */
  dayNote(inputs, box, day) {
    return this.module.dayNote(fullInputs(inputs), String(box), String(day));
  }

  /**
   * The plan's calendar file; `stamp` is the moment it is made, in UTC
   * ("20261213T020000Z").
   * @returns {import('./pelundra').CalendarView}
   */
  calendar(inputs, boxes, stamp) {
    return plain(this.withBoxes(boxes,
      (list) => this.module.calendar(fullInputs(inputs), list, String(stamp))));
  }

  /**
   * Makes a plan, a month and a calendar file once and drops them: the 旧暦
   * is loaded (its months are computed on first use, tens of milliseconds)
   * and the browser has compiled the code a plan runs, here and in the core,
   * ahead of the first plan the family asks for.
   */
  prepare() {
    const sample = { birthday: '2026/3/15', sex: '2', omiyaDays: '31', eatDays: '100' };
    const plan = this.update(sample, []);
    this.month(sample, 'txtomiya', 2026, 4);
    this.dayNote(sample, 'txtomiya', '2026-04-19');
    this.calendar(sample, plan.boxes, calendarStamp(new Date(0)));
  }

  /** @returns {string} */
  fileName(name, extension) {
    return this.module.fileName(String(name ?? ''), String(extension));
  }
}

/**
 * Loads the core. In a browser the module fetches its .wasm beside it; a
 * caller elsewhere passes the bytes as `wasmBinary`.
 * @param {{ wasmBinary?: ArrayBuffer | Uint8Array }} [options]
 * @returns {Promise<Core>}
 */
export async function loadCore(options = {}) {
  return new Core(await createCore(options));
}

// The moment as iCalendar's DTSTAMP writes it: "20261213T020000Z".
export function calendarStamp(date = new Date()) {
  return date.toISOString().replace(/\.\d+Z$/, 'Z').replace(/[-:]/g, '');
}
