// The page: the inputs, the plan below them in today's words, a month view
// to choose a day, the first years' steps with a 「済」 tick each, the ways
// to take the plan along (the phone's calendar, LINE, a link, paper), and
// the family's plans on this device at the end.
//
// The page keeps a list of plans on this device (plans.js: one per child,
// each with its own id), and for the plan shown the family's session (the
// inputs as typed, each date box with how its text came there, each row's
// fault, the steps ticked as done), as the window does. It turns its events into the core's actions
// (pelundra.js); every rule, date, note and message comes from the core.
// Today is read here, from the device's clock, and handed to the core.
//
// One loop: all of this is one state (state.js), changed only by its
// update, through dispatch here; what update asks done (write storage, show
// the plan, write the address, say something, move the focus) is performed
// by `perform`; view.js draws the core's view of the state. Beside the
// state this file keeps only what drawing needs (the view last drawn, the
// button that opened the month view, the live region's timer). Storage, the
// address and offline are storage.js, links.js and offline.js.

import { writeAddress as writeLink, linkInAddress } from './links.js';
import { keepOffline, offerReload } from './offline.js';
import { loadCore, calendarStamp, localDay } from './pelundra.js';
import { emptyPlan, newId } from './plans.js';
import { current as shownIn, initial, maySay, update, worthKeeping as keeps } from './state.js';
import { onOthersWrite, readPlans, setAsideUntold, writePlans } from './storage.js';
import { drawMessages, drawMonth, drawPlan, drawSteps, drawSwitcher, drawTake, element, layOutCards } from './view.js';

// The core's loader, for the page's tests and benchmark, which load a core of
// their own from the page's one file of code.
export { INPUT_BOXES, loadCore } from './pelundra.js';

// The text inputs by the names the core gives them; the sex is two radio
// buttons (the core's box txtseku2).
const TEXT_INPUTS = [
  { field: 'name', box: 'txtname' },
  { field: 'birthday', box: 'txthappy' },
  { field: 'omiyaDays', box: 'txtomiya2' },
  { field: 'eatDays', box: 'txteat2' },
];
const SEX_BOX = 'txtseku2';
const FIELD_OF_BOX = { txtname: 'name', txthappy: 'birthday', txtseku2: 'sex', txtomiya2: 'omiyaDays', txteat2: 'eatDays' };

const $ = (id) => document.getElementById(id);

// What the page says before the core is there (or when it cannot load),
// as index.html holds it: 「読めない予定が…件」 with the count put in.
function word(name, count = 0) {
  const words = $(`word-${name}`).cloneNode(true);
  const number = words.querySelector('.count');
  if (number) number.textContent = String(count);
  return words.textContent;
}

// The page's state (state.js): the plans on this device, the family's
// session for the plan shown, what this tab has yet to write, the boxes
// whose message may show, today, the month view's day; changed by update
// only, through dispatch.
let state = initial({ plans: [], current: '', setAside: [], said: null }, localDay());
// What the page last drew, as the core gives it (plan/page_view.h): the
// view's own copy, made from the state at each drawing.
let view = null;

function current() {
  return shownIn(state);
}

// An event of the page: the state after it, then what it asks done, in order.
function dispatch(event) {
  const step = update(state, event);
  state = step.state;
  for (const effect of step.effects) perform(effect);
}

function perform(effect) {
  if (effect === 'save') save();
  else if (effect === 'showPlan') showPlan();
  else if (effect === 'writeAddress') writeAddress();
  else if (effect === 'draw') {
    // The plans' labels are the view's.
    if (state.core && state.session) draw();
  } else if (effect === 'renderSwitcher') renderSwitcher();
  else if (effect === 'ask') ask();
  else if (effect.kind === 'linkNews') startCore().then(() => state.core && plansStatus(state.core.notice(effect.notice, effect.name)));
  else if (effect.kind === 'plansStatus') plansStatus(effect.text, effect.canUndo);
  else if (effect.kind === 'focus') $(effect.id).focus();
  else throw new Error(`no such effect: ${effect.kind ?? effect}`);
}

// ---------------------------------------------------------------------------
// Storage and the address

// A plan put in the store, to be written.
function change(plan) {
  dispatch({ type: 'put', plan });
}

function save() {
  if (writePlans(state.store, state.changed, state.gone, worthKeeping)) dispatch({ type: 'saved' });
}

// The address holds the plan shown, so that it can be sent as it is.
function writeAddress() {
  writeLink(current());
}

function worthKeeping(p) {
  return keeps(state, p);
}

// The plan shown, after the family's actions: its inputs, chosen days and
// the steps ticked as done.
function keepSession() {
  const shown = current();
  if (!shown || !state.session || !view) return;
  change({ ...shown, inputs: { ...state.session.inputs }, chosen: view.kept, done: view.doneSteps });
}

// ---------------------------------------------------------------------------
// Inputs

function showInputs(shown) {
  for (const { field, box } of TEXT_INPUTS) {
    if ($(box).value !== shown.inputs[field]) $(box).value = shown.inputs[field];
  }
  for (const radio of document.querySelectorAll('input[name="sex"]')) radio.checked = radio.value === shown.inputs.sex;
}

function readInputs() {
  const out = {};
  for (const { field, box } of TEXT_INPUTS) out[field] = $(box).value;
  out.sex = document.querySelector('input[name="sex"]:checked')?.value ?? '';
  return out;
}

function editActions(inputs) {
  return Object.entries(FIELD_OF_BOX).map(([box, field]) => ({ kind: 'edit', box, text: inputs[field] }));
}

// ---------------------------------------------------------------------------
// The plan

// The family's actions, and what the page shows after them.
function act(actions) {
  const step = state.core.apply(state.session, actions);
  dispatch({ type: 'acted', session: step.session });
  draw();
  keepSession();
  afterPaint();
  return step;
}

// The view of the page as it stands: the session, the device's plans (the
// one shown with its inputs as the session has them), the month view.
function viewNow(month = $('chooser').open ? state.chooser : null) {
  const { store, session, core } = state;
  const plans = store.plans.map((p) => (p.id === store.current ? { ...p, inputs: session.inputs } : p));
  return core.view(session, plans, store.current, month, state.today, calendarStamp());
}

function draw() {
  view = viewNow();
  drawPlan(view, { choose: openChooser, reset: resetBox });
  drawSteps(view, { mark: markStep });
}

// What a box being left will say, once the focus has moved on.
let tellLater = 0;

// Every row pressed for the inputs as they stand. `tell`: the inputs were
// settled (a box left, Enter, a link opened), so messages appear and the
// result is announced; while typing, messages only go away.
//
// `leaving`: the box is being left (its change event, before the focus
// moves). The plan is drawn at once, before the focus arrives where the key
// sends it, so that a screen reader reads that place as it stays; the
// messages and what is said come once the focus is there: a message written
// while the box still had the focus would be read twice, as the box's new
// description and as the announcement.
function refresh({ tell = false, also = '', leaving = false } = {}) {
  if (!state.core) return;
  // What a box left was about to say is overtaken by what is told after
  // it (a sex chosen by the tap that left the box): the later says it all.
  if (tell) clearTimeout(tellLater);
  if (tell) dispatch({ type: 'switcherDue' });
  const step = act([...editActions(readInputs()), { kind: 'pressAll' }]);
  const said = tell && step.said && maySay(state, step.message.box, view.showsDates) ? step.message.text : '';
  const tellNow = () => {
    drawMessages(view, state.touched, tell);
    if (said || also) announce(said + also);
  };
  if (leaving) tellLater = setTimeout(tellNow, 0);
  else tellNow();
}

// The plan shown made afresh: a plan opened, switched to or linked.
function showPlan({ tell = false, keepTouched = false } = {}) {
  if (!current() || !state.core) return;
  const shown = countedAnew(current());
  const session = state.core.restore(shown.inputs, shown.custom, shown.chosen, shown.done);
  // What the page said under the ways to take a plan along (a file saved, a
  // text copied) was the plan shown before's.
  status('');
  dispatch({ type: 'acted', session });
  change({ ...shown, inputs: { ...session.inputs } });
  showInputs(current());
  dispatch({ type: 'shown', tell, keepTouched });
  draw();
  keepSession();
  afterPaint();
  drawMessages(view, state.touched, tell);
  renderSwitcher();
}

// A plan kept or linked when the page counted the birth day as day 0, with
// the counts the family typed counted as the page counts now (the same days);
// a count still the custom's follows the custom of today.
function countedAnew(plan) {
  if (!plan.oldCounts) return plan;
  const anew = { ...plan, inputs: { ...plan.inputs } };
  delete anew.oldCounts;
  for (const field of ['omiyaDays', 'eatDays']) {
    if (!plan.custom[field]) anew.inputs[field] = state.core.countFromOne(plan.inputs[field]);
  }
  return anew;
}

function resetBox(box, focusAfter) {
  const step = act([{ kind: 'back', box }]);
  if (step.said) announce(step.message.text);
  focusAfter.focus();
}

// A step's 「済」 ticked, or the tick taken off.
function markStep(id, done) {
  const step = act([{ kind: 'markStep', step: id, done }]);
  if (step.said) announce(step.message.text);
}

function findDate(box) {
  for (const row of view?.rows ?? []) {
    for (const date of row.dates) if (date.box === box) return date;
  }
  return null;
}

// What the page says to a screen reader of what the family just did, in a
// live region (the page's, or the month view's while it is open). It is
// emptied once read and when the month view opens: a region that still holds
// words is read again when the page comes back from the month view, as if
// they were new.
let quiet = 0;

function announce(text) {
  hush();
  // A new text node, so that the same words said twice are said again.
  requestAnimationFrame(() => {
    // While the month view is open the rest of the page is inert: the view
    // has a region of its own.
    const region = $('chooser').open ? $('chooser-announce') : $('announce');
    region.textContent = text;
    quiet = setTimeout(hush, 2000);
  });
}

function hush() {
  clearTimeout(quiet);
  $('announce').textContent = '';
  $('chooser-announce').textContent = '';
}

// ---------------------------------------------------------------------------
// The plans on this device

// The switcher is brought up to date when the inputs settle, not at every
// key (view.js).
function renderSwitcher() {
  dispatch({ type: 'switcherDrawn' });
  drawSwitcher(view, state.store.current);
}

function switchTo(id) {
  dispatch({ type: 'switched', id, label: view?.plans.find((p) => p.id === id)?.label ?? '' });
}

function newPlan() {
  dispatch({ type: 'planMade', plan: emptyPlan(newId(), state.core?.customaryCounts('')) });
}

function deletePlan() {
  const shown = current();
  if (!shown) return;
  const label = view?.plans.find((p) => p.id === shown.id)?.label ?? '';
  dispatch({ type: 'planDeleted', label, standIn: emptyPlan(newId(), state.core.customaryCounts('')) });
}

function undoDelete() {
  dispatch({ type: 'undone' });
}

// A link's days differ from those chosen here: asked beside the plans, the
// first answer at hand; the page goes on meanwhile.
function ask() {
  $('plans').hidden = false;
  $('link-question').hidden = false;
  announce($('link-question-text').textContent);
  $('link-days').focus();
}

async function answer(linkDays) {
  await startCore();
  if (!state.core) return;
  $('link-question').hidden = true;
  dispatch({ type: 'answered', linkDays });
}

function plansStatus(text, canUndo = false) {
  $('plans').hidden = false;
  $('plans-status').textContent = text;
  $('undo-delete').hidden = !canUndo;
  announce(text);
}

// ---------------------------------------------------------------------------
// Taking the plan along: the calendar file, Google's calendar, LINE, the link

// What can wait until the plan is on the screen: storage, the address, and
// the section below the plan. They are done when the browser is idle after
// the next frame (soon after it where there is no idle callback).
function afterPaint() {
  if (state.paintDue) return;
  dispatch({ type: 'paintDue' });
  const whenIdle = window.requestIdleCallback ?? ((task) => setTimeout(task, 50));
  requestAnimationFrame(() => whenIdle(() => {
    dispatch({ type: 'painted' });
    save();
    writeAddress();
    drawTake(view);
    if (state.switcherDue) renderSwitcher();
    layOutCards();
  }, { timeout: 500 }));
}

// The calendar file as it stands now, stamped with this moment.
function calendarFile() {
  const { calendar } = viewNow();
  if (!calendar.text) {
    $('calendar-message').textContent = calendar.message;
    return null;
  }
  return new File([calendar.text], calendar.fileName, { type: 'text/calendar' });
}

function downloadCalendar() {
  const file = calendarFile();
  if (!file) return;
  const url = URL.createObjectURL(file);
  const a = element('a');
  a.href = url;
  a.download = file.name;
  document.body.append(a);
  a.click();
  a.remove();
  // The download has its own copy once it has started.
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
  status(state.core.notice('calendarSaved', file.name));
}

function canShareFiles() {
  if (!navigator.canShare) return false;
  const probe = new File(['BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n'], 'plan.ics', { type: 'text/calendar' });
  return navigator.canShare({ files: [probe] });
}

async function shareCalendar() {
  const file = calendarFile();
  if (!file) return;
  try {
    await navigator.share({ files: [file], title: view.heading });
  } catch (error) {
    if (error.name !== 'AbortError') status(state.core.notice('calendarNotShared'));
  }
}

async function shareText(text, copied) {
  if (navigator.share) {
    try {
      await navigator.share(text);
      return;
    } catch (error) {
      if (error.name === 'AbortError') return;
    }
  }
  try {
    await navigator.clipboard.writeText(text.text ?? text.url);
    status(copied);
  } catch {
    status(state.core.notice('sendThis', text.text ?? text.url));
  }
}

function shareLink() {
  writeAddress();
  return shareText({ title: view?.heading ?? document.title, url: location.href },
    state.core.notice('linkCopied'));
}

// A short text for LINE: the next three events and the link.
function shareLine() {
  writeAddress();
  return shareText({ text: state.core.share(state.session, state.today, location.href) },
    state.core.notice('textCopied'));
}

function status(text) {
  $('take-status').textContent = text;
  // Emptied, it leaves alone what the page is saying.
  if (text) announce(text);
}

// ---------------------------------------------------------------------------
// The month view

// The button that opened the month view, which has the focus back after it.
let opener = null;
// The phone's Back closes the month view. A browser with close watchers
// (Chrome on Android) closes a modal dialog on Back by itself; elsewhere the
// month view takes a history entry of its own, which Back leaves. The entry
// is made only where it is needed: going back past it at every close also
// kept Chromium from telling a screen reader that the focus was back on the
// row's button, so nothing was said.
const closedByBack = 'CloseWatcher' in window;

function openChooser(box, button) {
  const date = findDate(box);
  if (!date?.hasDay) return;
  dispatch({ type: 'chooserOpened', box });
  opener = button;
  const closed = $('chooser');
  closed.replaceWith(closed.cloneNode(true));
  $('chooser-title').textContent = date.chooserTitle;
  $('filing-note').hidden = !date.filingNote;
  const list = $('chooser-good-days');
  list.replaceChildren(...date.goodDays.map((g) => {
    const button = element('button', 'good-day', g.text);
    button.type = 'button';
    button.dataset.day = g.day;
    button.setAttribute('aria-pressed', 'false');
    const li = element('li');
    li.append(button);
    return li;
  }));
  $('chooser-good').hidden = date.goodDays.length === 0;
  hush();
  $('chooser').showModal();
  if (!closedByBack) history.pushState({ chooser: true }, '', location.href);
  select(date.day, { focus: true });
}

function select(day, { focus }) {
  const focused = document.activeElement;
  const before = state.chooser;
  // The month of the day selected (0: the day's own).
  const { month } = viewNow({ box: before.box, year: 0, month: 0, selected: day });
  dispatch({ type: 'daySelected', day, year: month.year, month: month.month });
  const newMonth = month.year !== before.year || month.month !== before.month;
  drawMonth(month);
  for (const button of $('chooser-good-days').querySelectorAll('.good-day')) {
    const on = button.dataset.day === day;
    button.setAttribute('aria-pressed', String(on));
    button.classList.toggle('selected', on);
  }
  // The cell says the day whole (its name); the note is for the eye.
  const cell = $('month-days').querySelector(`td[data-day="${day}"]`);
  if (!focus || !cell) return;
  cell.focus();
  // A month away, the day may stand in the very cell that had the focus:
  // no focus moved, so its new day is said here.
  if (newMonth && cell === focused) announce(cell.querySelector('.visually-hidden').textContent);
}

function accept() {
  const step = act([{ kind: 'choose', box: state.chooser.box, day: state.chooser.selected }]);
  if (step.said) announce(step.message.text);
  closeChooser();
}

function closeChooser() {
  const dialog = $('chooser');
  if (dialog.open) dialog.close();
}

function onGridKey(event) {
  const moves = {
    ArrowLeft: 'previousDay',
    ArrowRight: 'nextDay',
    ArrowUp: 'previousWeek',
    ArrowDown: 'nextWeek',
    Home: 'weekStart',
    End: 'weekEnd',
    PageUp: event.shiftKey ? 'previousYear' : 'previousMonth',
    PageDown: event.shiftKey ? 'nextYear' : 'nextMonth',
  };
  if (event.key === 'Enter' || event.key === ' ') {
    event.preventDefault();
    accept();
    return;
  }
  const move = moves[event.key];
  if (!move) return;
  event.preventDefault();
  select(state.core.moveDay(state.chooser.selected, move), { focus: true });
}

// Up and down move within the suggestions, as in any list.
function onSuggestionKey(event) {
  if (!['ArrowUp', 'ArrowDown', 'Home', 'End'].includes(event.key)) return;
  const buttons = [...$('chooser-good-days').querySelectorAll('.good-day')];
  const at = buttons.indexOf(document.activeElement);
  if (at < 0) return;
  event.preventDefault();
  const to = { ArrowUp: Math.max(0, at - 1), ArrowDown: Math.min(buttons.length - 1, at + 1), Home: 0, End: buttons.length - 1 }[event.key];
  buttons[to].focus();
  select(buttons[to].dataset.day, { focus: false });
}

// Tab stays in the month view: from its last control to its first, and back.
function keepFocusIn(event) {
  if (event.key !== 'Tab') return;
  const focusable = [...$('chooser').querySelectorAll('button:not(:disabled), td[tabindex="0"]')]
    .filter((e) => e.offsetParent !== null);
  if (focusable.length === 0) return;
  const first = focusable[0];
  const last = focusable[focusable.length - 1];
  if (!event.shiftKey && document.activeElement === last) {
    event.preventDefault();
    first.focus();
  } else if (event.shiftKey && document.activeElement === first) {
    event.preventDefault();
    last.focus();
  }
}

// The month view's events, taken where they bubble to (the document), so
// that every opening can be a copy of the view made afresh: a screen reader
// keeps what it learnt of the elements of a dialog once closed, and said the
// month view without its name from its second opening on.
function wireChooser() {
  const within = (event, selector) => event.target.closest?.(selector);
  document.addEventListener('keydown', (event) => {
    if (!within(event, '#chooser')) return;
    keepFocusIn(event);
    if (event.defaultPrevented) return;
    if (within(event, '#month-days')) onGridKey(event);
    else if (within(event, '#chooser-good-days')) onSuggestionKey(event);
  });
  document.addEventListener('click', (event) => {
    if (!within(event, '#chooser')) return;
    const td = within(event, '#month-days td[data-day]');
    const good = within(event, '#chooser-good-days .good-day');
    if (td) select(td.dataset.day, { focus: true });
    else if (good) select(good.dataset.day, { focus: false });
    else if (within(event, '#previous-month')) select(state.core.moveDay(state.chooser.selected, 'previousMonth'), { focus: false });
    else if (within(event, '#next-month')) select(state.core.moveDay(state.chooser.selected, 'nextMonth'), { focus: false });
    else if (within(event, '#choose-ok')) accept();
    else if (within(event, '#choose-cancel')) closeChooser();
  });
  document.addEventListener('dblclick', (event) => {
    if (within(event, '#month-days td[data-day]') || within(event, '#chooser-good-days .good-day')) accept();
  });
  // A dialog's close does not bubble: it is taken on its way down.
  document.addEventListener('close', (event) => {
    if (event.target.id !== 'chooser') return;
    // The history entry the month view made goes with it.
    if (history.state?.chooser) {
      dispatch({ type: 'leavingChooser', leaving: true });
      history.back();
    }
    opener?.focus();
  }, true);
  window.addEventListener('popstate', () => {
    if (state.leavingChooser) {
      // Back on the entry before the month view, whose address is older
      // than the plan: the address is the plan's again.
      dispatch({ type: 'leavingChooser', leaving: false });
      writeAddress();
      return;
    }
    if ($('chooser').open && !history.state?.chooser) $('chooser').close();
  });
}

// ---------------------------------------------------------------------------

// The core is loaded when there is a plan to show, when the family first
// touches an input, or once the page is idle. Once loaded it makes a plan it
// throws away, so that the 旧暦 (tens of milliseconds on its first use) and
// the code a plan runs are ready before the digit that completes a birthday.
const startCore = once(() => loadCore().then((core) => {
    dispatch({ type: 'coreLoaded', core });
    if (!current()) change(emptyPlan(newId(), core.customaryCounts('')));
    const typed = readInputs();
    const kept = current();
    const shown = countedAnew(kept);
    // What was typed while the core loaded is the family's; a count typed
    // in stops following the custom. A box left as it was shown keeps the
    // plan's text, counted anew.
    let custom = shown.custom;
    const inputs = {};
    for (const [box, field] of Object.entries(FIELD_OF_BOX)) {
      const edited = typed[field] !== kept.inputs[field];
      inputs[field] = edited ? typed[field] : shown.inputs[field];
      if (edited && typed[field] !== '') custom = core.customAfterEdit(custom, box);
    }
    if (Object.entries(typed).some(([field, value]) => value !== '' && value !== kept.inputs[field])) {
      change({ ...shown, inputs, custom });
    } else if (shown !== kept) {
      change(shown);
    }
    // Come while the family was typing: a message only at a box they
    // changed (a name typed and left says nothing of the birthday not yet
    // typed). A plan opened as it was kept or linked shows its messages.
    showPlan({ tell: state.settled, keepTouched: state.touched.size > 0 });
    setTimeout(() => core.prepare(), 0);
    document.documentElement.dataset.core = 'ready';
  }, (error) => {
    // The host has a newer version, without this page's core: the page is
    // reloaded as the new one, its plans kept, never run on another core.
    if (error?.name === 'CoreReplaced') {
      offerReload(save);
      return;
    }
    $('plan-empty').textContent = word('no-core');
  }));

// A function that does its work at its first call, and at every call gives
// what that first call gave.
function once(work) {
  let done = null;
  return () => (done ??= { value: work() }).value;
}

// The address's plan, if it holds one: opened as its own entry (or its
// entry updated), never in place of another.
function takeLink() {
  // The page's own address (back from the month view) is none.
  const link = linkInAddress(current());
  if (link.kind === 'newer' || link.kind === 'cut') {
    plansStatus(word(`${link.kind}-link`));
    return false;
  }
  if (link.kind !== 'plan') return false;
  dispatch({ type: 'linked', plan: link.plan, id: newId() });
  return true;
}

function wireInputs() {
  const form = $('inputs');
  for (const type of ['focusin', 'pointerdown']) form.addEventListener(type, startCore, { once: true });
  form.addEventListener('submit', (event) => event.preventDefault());
  // A text being composed with an input method (「にせん」 before it becomes
  // 2000) is no input yet: the plan and the messages stay as they are, and
  // follow the text once it is committed.
  form.addEventListener('compositionstart', () => dispatch({ type: 'composing', on: true }));
  form.addEventListener('compositionend', (event) => {
    dispatch({ type: 'composing', on: false });
    edited(event.target);
  });
  form.addEventListener('input', (event) => {
    if (event.isComposing || state.composing) return;
    edited(event.target);
  });
  form.addEventListener('change', (event) => {
    // Settled only once committed: the box's change comes again as it is left.
    if (state.composing) return;
    const box = event.target.name === 'sex' ? SEX_BOX : event.target.id;
    dispatch({ type: 'touched', box, settled: true });
    // A sex chosen was told as it was chosen (its input event), with what followed it.
    if (box !== SEX_BOX) refresh({ tell: true, leaving: true });
  });
  form.addEventListener('keydown', (event) => {
    // The Enter that commits a composed text is the input method's.
    if (event.key !== 'Enter' || event.isComposing || event.keyCode === 229) return;
    dispatch({ type: 'entered' });
    refresh({ tell: true });
  });
}

// An input changed by the family: the plan follows it.
function edited(target) {
  const box = target.name === 'sex' ? SEX_BOX : target.id;
  const field = FIELD_OF_BOX[box];
  const shown = current();
  if (!shown || !field) return;
  const { core } = state;
  const custom = core ? core.customAfterEdit(shown.custom, box) : shown.custom;
  // The counts still the custom's follow the sex chosen, and say so.
  let followed = '';
  if (core) {
    const typed = readInputs();
    const follow = core.followCustom(typed, custom);
    followed = core.countsFollowedNote(typed, follow);
    for (const { field: count, box } of TEXT_INPUTS.filter((t) => t.field in custom)) {
      if ($(box).value !== follow[count]) $(box).value = follow[count];
    }
  }
  change({ ...shown, custom });
  $('count-followed').textContent = followed;
  if (field === 'sex') dispatch({ type: 'touched', box: SEX_BOX });
  refresh({ tell: field === 'sex', also: followed });
}

function wirePlans() {
  $('plan-switch').addEventListener('change', (event) => switchTo(event.target.value));
  $('new-plan').addEventListener('click', async () => {
    await startCore();
    newPlan();
  });
  $('delete-plan').addEventListener('click', async () => {
    await startCore();
    deletePlan();
  });
  $('undo-delete').addEventListener('click', undoDelete);
  $('link-days').addEventListener('click', () => answer(true));
  $('phone-days').addEventListener('click', () => answer(false));
}

async function start() {
  dispatch({ type: 'read', store: readPlans() });
  const linked = takeLink();
  if (state.store.setAside.length) save();
  // Plans set aside, said once: here or by the tab that set them aside.
  const untold = setAsideUntold();
  if (untold > 0) plansStatus(word('set-aside', untold));
  else if (state.store.said) plansStatus(word(state.store.said.word, state.store.said.count));
  onOthersWrite((theirs) => dispatch({ type: 'othersWrote', theirs }));
  const shown = current();
  if (shown) showInputs(shown);
  renderSwitcher();
  wirePlans();
  wireInputs();
  wireChooser();
  $('download-ics').addEventListener('click', downloadCalendar);
  $('share-ics').addEventListener('click', shareCalendar);
  $('share-ics').hidden = !canShareFiles();
  $('share-line').addEventListener('click', shareLine);
  $('share-link').addEventListener('click', shareLink);
  $('print').addEventListener('click', () => window.print());
  // Another link opened in the same tab: its plan, as its own entry.
  window.addEventListener('hashchange', () => {
    if (!takeLink()) {
      // Not a plan, or the plan shown: the address is the plan shown's.
      writeAddress();
      return;
    }
    save();
    if (!state.core) {
      startCore();
      return;
    }
    showPlan({ tell: true });
  });
  // Leaving the page (another app, the tab closed) keeps the plans as they
  // stand; coming back on another day shows that day.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') {
      save();
    } else if (state.core && localDay() !== state.today) {
      dispatch({ type: 'newDay', today: localDay() });
      refresh();
    }
  });
  document.documentElement.dataset.ready = 'true';
  keepOffline({ offlineText: () => word('offline'), beforeReload: save });
  // A first visit stays light: the core (and with it the counts the
  // custom gives) comes with the first touch of an input.
  if (linked || shown?.inputs.birthday || $('inputs').contains(document.activeElement)) await startCore();
}

start();
