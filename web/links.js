// The address: it holds the plan shown, so that it can be sent as it is,
// and a link opened holds a plan to open. The fragment's form is plans.js's.

import { linkOf, readLink } from './plans.js';

/** Writes the plan's link in the address, in place of the entry's. */
export function writeAddress(plan) {
  if (!plan) return;
  const address = `${location.pathname}${location.search}#${linkOf(plan)}`;
  if (address !== location.pathname + location.search + location.hash) history.replaceState(history.state, '', address);
}

/**
 * What the address holds, beside the plan `shown`: { kind: 'plan', plan }
 * to open, { kind: 'newer' } for a newer page's link, { kind: 'cut' } for a
 * link cut short or altered, { kind: 'none' } for no plan or the plan shown
 * itself (back from the month view).
 */
export function linkInAddress(shown) {
  const link = readLink(location.hash);
  if (link.kind === 'plan' && shown && link.plan.id === shown.id && linkOf(link.plan) === linkOf(shown)) {
    return { kind: 'none' };
  }
  return link;
}
