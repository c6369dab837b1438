// The family's plans on this device and in links: what is kept, how a link
// writes a plan, and how anything read back is checked before it is used.
//
// A plan as the page keeps it:
//
//   { id: 'k3f9a2x7qd',                       its own, for good
//     inputs: { name, birthday, sex, omiyaDays, eatDays },   as typed
//     custom: { omiyaDays: true, eatDays: true },   a count still the custom's
//     chosen: [{ box: 'txtomiya', day: '2027-01-03', forBirthday: '2026-11-28' }],
//     done: ['allowance', 'national-insurance'],   the first years' steps ticked as done
//     oldCounts: true }   only on a plan of before, until the core counts it anew
//
// The counts are 「生後N日目」, the birth day the first (1日目). A plan kept or
// linked before counted it as day 0: read, it is marked `oldCounts`, and the
// page has the core turn its counts into today's (30 then is 31 now, the same
// day) before the plan is shown.
//
// Storage holds every plan under one key, with a version (1: counts from
// day 0; 2: from 1日目):
//
//   localStorage['pelundra.plans'] = {"v":2,"current":"k3f9a2x7qd","plans":[…]}
//
// A link holds one plan in the address's fragment, which a browser never
// sends anywhere (shown decoded):
//
//   #v=2&id=k3f9a2x7qd&n=はな&b=2026-11-28&s=2&o=32&e=100&c=omiya.2027-01-03.2026-11-28
//     &d=allowance.national-insurance&k=…
//
// with the milestone's key for a date box (`omiya` for txtomiya, `san1`
// for txtsan1), and the steps done by their ids, when there are some. A
// link without `d` ticks none. `k`, last, is the link's check: FNV-1a
// (32 bits, in base 36) of the fields before it as URLSearchParams writes
// them (percent-encoded UTF-8, a space as `+`), so that a link cut short
// (as a chat app or a copy may cut it, even inside a `%XX`) or altered opens
// nothing and is said; a link re-encoded on its way still opens. Links of
// v=1 (the same fields, no check) and of before there was a version
// (`#b=…&s=…&c=txtomiya.…`) still open; one of theirs cut inside a
// character is said as cut. A link of a newer version is said, not guessed
// at; a fragment that holds no plan (`#top`, `#utm_source=line`) is none.
// A link of a plan kept here that would change the days chosen in it is
// asked about before it is taken (changesDays; state.js).
//
// Nothing read from storage or a link is trusted: each field is checked
// for its kind and length, a date box's name not of a box's form or a day
// that is not one is dropped, and a stored plan that cannot be read is set
// aside whole (kept under its own key, never dropped) and said. A step's id
// is kept here only for its form; which ids name a step is the core's to
// say, and one that names none goes when the plan is shown (the core's
// restore). Pure functions only: the page does the reading and writing.

export const STORE_KEY = 'pelundra.plans';
// The last plan as the page kept it before there was a list.
export const OLD_KEY = 'pelundra.plan';
// Plans that could not be read, kept as they were.
export const SET_ASIDE_KEY = 'pelundra.plans.set-aside';
export const VERSION = 2;
// The link's form (readLink): 1 counted from day 0; 2 counts from 1日目 and
// has the check `k`.
export const LINK_VERSION = 2;

const INPUT_KEYS = { name: 'n', birthday: 'b', sex: 's', omiyaDays: 'o', eatDays: 'e' };
// The longest text each input keeps; a longer one is cut (a name of any
// length still makes a plan).
const LONGEST = { name: 1000, birthday: 100, sex: 10, omiyaDays: 30, eatDays: 30 };
// A date box's name by its form only: which names a box is the core's to say
// (its restore leaves out a day of a box it does not know).
const BOX = /^txt[a-z0-9]{1,12}$/;
// More than there are date boxes, far fewer than a hostile list.
const MOST_CHOSEN = 64;
const MOST_PLANS = 50;
// More than there are steps, far fewer than a hostile list.
const MOST_DONE = 64;
const STEP_ID = /^[a-z0-9-]{1,40}$/;

const ID = /^[A-Za-z0-9_-]{1,64}$/;
const DAY = /^\d{4}-\d{2}-\d{2}$/;

/** A new plan's id: ten letters and digits from the browser's random source. */
export function newId(random = (bytes) => crypto.getRandomValues(bytes)) {
  const letters = 'abcdefghijklmnopqrstuvwxyz0123456789';
  const bytes = random(new Uint8Array(10));
  return [...bytes].map((b) => letters[b % letters.length]).join('');
}

/** An empty plan with the custom's counts (`counts` from the core). */
export function emptyPlan(id, counts = { omiyaDays: '', eatDays: '' }) {
  return {
    id,
    inputs: { name: '', birthday: '', sex: '', omiyaDays: counts.omiyaDays, eatDays: counts.eatDays },
    custom: { omiyaDays: true, eatDays: true },
    chosen: [],
    done: [],
  };
}

function text(value, longest) {
  return typeof value === 'string' ? value.slice(0, longest) : '';
}

function validChosen(list) {
  if (!Array.isArray(list)) return [];
  const out = [];
  for (const c of list.slice(0, MOST_CHOSEN)) {
    if (!c || typeof c !== 'object') continue;
    if (typeof c.box !== 'string' || !BOX.test(c.box) || typeof c.day !== 'string' || !DAY.test(c.day)) continue;
    const forBirthday = typeof c.forBirthday === 'string' && DAY.test(c.forBirthday) ? c.forBirthday : '';
    out.push({ box: c.box, day: c.day, forBirthday });
  }
  return out;
}

function validDone(list) {
  if (!Array.isArray(list)) return [];
  const ids = list.slice(0, MOST_DONE).filter((id) => typeof id === 'string' && STEP_ID.test(id));
  return [...new Set(ids)];
}

/** A plan as stored or linked, checked; null when it is not one. */
export function validPlan(raw) {
  if (!raw || typeof raw !== 'object' || typeof raw.id !== 'string' || !ID.test(raw.id)) return null;
  if (raw.inputs !== undefined && (typeof raw.inputs !== 'object' || raw.inputs === null)) return null;
  const inputs = {};
  for (const field of Object.keys(INPUT_KEYS)) inputs[field] = text(raw.inputs?.[field], LONGEST[field]);
  const custom = {
    omiyaDays: raw.custom?.omiyaDays === true,
    eatDays: raw.custom?.eatDays === true,
  };
  const plan = { id: raw.id, inputs, custom, chosen: validChosen(raw.chosen), done: validDone(raw.done) };
  if (raw.oldCounts === true) plan.oldCounts = true;
  return plan;
}

/**
 * The plans kept on this device, from storage's texts. Plans that cannot be
 * read are in `setAside` as they were; `said` names what to tell the family
 * (index.html's words: { word: 'set-aside', count: 2 }), or is null.
 * @param {string | null} stored  localStorage[STORE_KEY]
 * @param {string | null} old     localStorage[OLD_KEY], the plan of before
 */
export function readStore(stored, old = null) {
  const store = { plans: [], current: '', setAside: [], said: null, newer: false };
  if (stored) {
    let parsed = null;
    try {
      parsed = JSON.parse(stored);
    } catch {
      parsed = null;
    }
    if (!parsed || typeof parsed !== 'object' || !Array.isArray(parsed.plans)) {
      store.setAside.push(stored);
    } else if (parsed.v !== VERSION && parsed.v !== 1) {
      // A newer page wrote it: leave it to that page.
      store.newer = true;
      store.said = { word: 'newer-store', count: 0 };
      return store;
    } else {
      for (const raw of parsed.plans) {
        const read = validPlan(raw);
        // Version 1 counted from day 0.
        const plan = read && parsed.v === 1 ? { ...read, oldCounts: true } : read;
        if (plan && !store.plans.some((p) => p.id === plan.id)) store.plans.push(plan);
        else store.setAside.push(JSON.stringify(raw));
      }
      if (typeof parsed.current === 'string') store.current = parsed.current;
    }
  } else if (old) {
    const link = readLink(`#${old}`);
    if (link.kind === 'plan') store.plans.push({ ...link.plan, id: link.plan.id || 'kept' });
  }
  if (!store.plans.some((p) => p.id === store.current)) store.current = store.plans[0]?.id ?? '';
  if (store.setAside.length) {
    store.said = { word: 'set-aside', count: store.setAside.length };
  }
  return store;
}

/** The text storage keeps. */
export function writeStore(store) {
  return JSON.stringify({ v: VERSION, current: store.current, plans: store.plans.slice(0, MOST_PLANS) });
}

/**
 * What an address's fragment holds:
 *   { kind: 'none' }                 no plan (nothing, `#top`, `#utm_source=line`)
 *   { kind: 'newer', version }       a link of a newer page
 *   { kind: 'cut' }                  a link cut short or altered: nothing to open
 *   { kind: 'plan', plan, version }  a plan, of the link's version (0: before
 *                                    there was one); its id is '' for a link of before
 */
export function readLink(hash) {
  const fragment = typeof hash === 'string' ? hash.replace(/^#/, '') : '';
  if (!fragment || fragment.length > 20_000) return { kind: 'none' };
  let params;
  try {
    params = new URLSearchParams(fragment);
  } catch {
    return { kind: 'none' };
  }
  const v = params.get('v');
  const version = v === null ? 0 : Number(v);
  // A link of this version, or one cut in its first field.
  if (v === '2' || /^v=(&|$)/.test(fragment)) {
    const check = params.get('k');
    params.delete('k');
    if (check !== checkOf(params)) return { kind: 'cut' };
  } else if (v !== null && v !== '1') {
    return /^\d+$/.test(v) && version > LINK_VERSION ? { kind: 'newer', version } : { kind: 'none' };
  }
  const id = params.get('id') ?? '';
  if (!params.has('b') && !params.has('n')) return { kind: 'none' };
  if (id && !ID.test(id)) return { kind: 'none' };
  // Cut inside a character: a `%` or a character's bytes left unfinished.
  try {
    decodeURIComponent(fragment);
  } catch {
    return { kind: 'cut' };
  }
  const inputs = {};
  for (const [field, key] of Object.entries(INPUT_KEYS)) inputs[field] = text(params.get(key) ?? '', LONGEST[field]);
  const chosen = [];
  for (const value of params.getAll('c')) {
    const [key, day, forBirthday = ''] = value.split('.');
    // Since v=1 the box is named by its milestone key; before, by the box itself.
    const box = version ? `txt${key}` : key;
    chosen.push({ box, day, forBirthday });
  }
  const custom = { omiyaDays: !params.has('o'), eatDays: !params.has('e') };
  const done = validDone(params.getAll('d').flatMap((value) => value.split('.')));
  const plan = { id, inputs, custom, chosen: validChosen(chosen), done };
  // Links of before counted from day 0.
  if (version < LINK_VERSION) plan.oldCounts = true;
  return { kind: 'plan', plan, version };
}

// A link's check: FNV-1a of its fields as written, in base 36.
function checkOf(params) {
  let hash = 0x811c9dc5;
  for (const c of params.toString()) hash = Math.imul(hash ^ c.charCodeAt(0), 0x01000193);
  return (hash >>> 0).toString(36);
}

/** The fragment of a plan's link (without "#"). */
export function linkOf(plan) {
  const params = new URLSearchParams();
  params.set('v', String(LINK_VERSION));
  params.set('id', plan.id);
  for (const [field, key] of Object.entries(INPUT_KEYS)) {
    const value = plan.inputs[field];
    // The counts always go, an emptied one too: the link shows the same
    // days as the page it came from.
    if (value || field === 'omiyaDays' || field === 'eatDays') params.set(key, value);
  }
  for (const c of plan.chosen) params.append('c', [c.box.replace(/^txt/, ''), c.day, c.forBirthday].join('.'));
  if (plan.done?.length) params.set('d', plan.done.join('.'));
  params.set('k', checkOf(params));
  return params.toString();
}

/** Whether a linked plan would change the days chosen in a kept one. */
export function changesDays(kept, linked) {
  const days = (plan) => JSON.stringify(plan.chosen.map((c) => [c.box, c.day, c.forBirthday]).sort());
  return kept.chosen.length > 0 && days(kept) !== days(linked);
}

/**
 * The store with a linked plan opened: the entry with its id updated, or a
 * new entry (a link of before gets a new id, unless a kept plan is the same
 * plan); the others untouched. The opened plan becomes the current one.
 */
export function openLinked(store, linked, makeId = newId) {
  let plan = linked;
  if (!plan.id) {
    const same = store.plans.find((p) => JSON.stringify(p.inputs) === JSON.stringify(plan.inputs) &&
      JSON.stringify(p.chosen) === JSON.stringify(plan.chosen));
    // A link that ticks nothing leaves the kept plan's ticks as they are.
    const done = plan.done?.length ? plan.done : (same?.done ?? []);
    plan = same ? { ...plan, id: same.id, done } : { ...plan, id: makeId() };
  }
  return putPlan(store, plan);
}

/** The store with a plan put in place of its entry (or added). */
export function putPlan(store, plan) {
  const index = store.plans.findIndex((p) => p.id === plan.id);
  const plans = [...store.plans];
  if (index >= 0) plans[index] = plan;
  else plans.push(plan);
  return { ...store, plans, current: plan.id };
}

/** The store without a plan, and what to put back to undo it. */
export function removePlan(store, id) {
  const index = store.plans.findIndex((p) => p.id === id);
  if (index < 0) return { store, removed: null };
  const plans = store.plans.filter((p) => p.id !== id);
  const current = store.current === id ? (plans[Math.min(index, plans.length - 1)]?.id ?? '') : store.current;
  return { store: { ...store, plans, current }, removed: { plan: store.plans[index], index } };
}

/**
 * What a tab writes: the plans as storage holds them now (another tab may
 * have written since), with this tab's own changes (`changed` ids) and
 * deletions (`gone` ids) over them, so that no tab's plan is lost to
 * another's older list. A changed plan is written when `keep` says it holds
 * something of the family's (the core's worthKeeping).
 */
export function mergeInto(base, ours, changed, gone, keep) {
  const plans = base.plans.filter((p) => !gone.has(p.id));
  let merged = { ...base, plans };
  for (const id of changed) {
    const plan = ours.plans.find((p) => p.id === id);
    if (plan && keep(plan)) merged = putPlan(merged, plan);
  }
  return { ...merged, current: ours.current };
}

/** The store with a removed plan back in its place. */
export function restorePlan(store, removed) {
  if (!removed || store.plans.some((p) => p.id === removed.plan.id)) return store;
  const plans = [...store.plans];
  plans.splice(Math.min(removed.index, plans.length), 0, removed.plan);
  return { ...store, plans, current: removed.plan.id };
}
