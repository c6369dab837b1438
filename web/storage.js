// The plans in this device's storage: read at the start, written over what
// storage holds then (another tab may have written since), told of when
// another tab writes. What is written and how it is checked is plans.js's;
// here is only the reading and writing, and storage that is turned off or
// full (the link still holds the plan).

import { OLD_KEY, SET_ASIDE_KEY, STORE_KEY, mergeInto, readStore, writeStore } from './plans.js';

function stored(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

/** The plans as storage holds them (plans.js's store). */
export function readPlans() {
  return readStore(stored(STORE_KEY), stored(OLD_KEY));
}

// The stored plans that could not be read, as they were.
function setAside() {
  try {
    const list = JSON.parse(stored(SET_ASIDE_KEY) ?? '[]');
    return Array.isArray(list) ? list.filter((item) => typeof item === 'string') : [];
  } catch {
    return [];
  }
}

/**
 * Writes this tab's plans over storage's: `changed` and `gone` are the ids
 * this tab changed and deleted, `keep` whether a plan is worth writing.
 * True once written; false when storage holds a newer page's plans or
 * cannot be written.
 */
export function writePlans(store, changed, gone, keep) {
  if (store.newer) return false;  // a newer page's plans stay as it wrote them
  try {
    const base = readStore(stored(STORE_KEY));
    if (base.newer) return false;
    const merged = mergeInto(base, store, changed, gone, keep);
    // Nothing unreadable is dropped: it is kept aside before the list is
    // written without it.
    const aside = [...new Set([...setAside(), ...store.setAside, ...base.setAside])];
    if (aside.length) localStorage.setItem(SET_ASIDE_KEY, JSON.stringify(aside));
    localStorage.setItem(STORE_KEY, writeStore(merged));
    localStorage.removeItem(OLD_KEY);
    return true;
  } catch {
    return false;
  }
}

/**
 * How many plans were set aside since the family was last told (here or by
 * the tab that set them aside); from now on they count as told.
 */
export function setAsideUntold() {
  const aside = setAside().length;
  const told = Number(stored(`${SET_ASIDE_KEY}.told`) ?? 0);
  if (aside <= told) return 0;
  try {
    localStorage.setItem(`${SET_ASIDE_KEY}.told`, String(aside));
  } catch {
    // Said again next time.
  }
  return aside - told;
}

/** Calls `then` with the plans another tab has written (readStore's value). */
export function onOthersWrite(then) {
  window.addEventListener('storage', (event) => {
    if (event.key === STORE_KEY) then(readStore(event.newValue));
  });
}
