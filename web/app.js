// The page: the family's plans at the top, the inputs, the plan below them
// in today's words, a month view to choose a day, and the ways to take the
// plan along (the phone's calendar, LINE, a link, paper).
//
// The page keeps a list of plans on this device (plans.js: one per child,
// each with its own id), and for the plan shown the family's session (the
// inputs as typed, each date box with how its text came there, each row's
// fault), as the window does. It turns its events into the core's actions
// (pelundra.js); every rule, date, note and message comes from the core.
// Today is read here, from the device's clock, and handed to the core.
//
// One loop: all of this is one state (state.js), changed only by its
// update, through dispatch here; what update asks done (write storage, show
// the plan, write the address, say something, move the focus) is performed
// by `perform`; the rest of this file draws the core's view of the state
// and keeps only what drawing needs (the rows' elements, the button that
// opened the month view, the live region's timer). Storage, the address and
// offline are storage.js, links.js and offline.js.

import { writeAddress as writeLink, linkInAddress } from './links.js';
import { keepOffline, offerReload } from './offline.js';
import { loadCore, calendarStamp, localDay } from './pelundra.js';
import { emptyPlan, newId } from './plans.js';
import { MESSAGE_BOXES, current as shownIn, initial, update, worthKeeping as keeps } from './state.js';
import { onOthersWrite, readPlans, setAsideUntold, writePlans } from './storage.js';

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

// The plan shown, after the family's actions: its inputs and chosen days.
function keepSession() {
  const shown = current();
  if (!shown || !state.session || !view) return;
  change({ ...shown, inputs: { ...state.session.inputs }, chosen: view.kept });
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
  renderPlan();
}

// Every row pressed for the inputs as they stand. `tell`: the inputs were
// settled (a box left, Enter, a link opened), so messages appear and the
// result is announced; while typing, messages only go away.
function refresh({ tell = false } = {}) {
  if (!state.core) return;
  if (tell) dispatch({ type: 'switcherDue' });
  const step = act([...editActions(readInputs()), { kind: 'pressAll' }]);
  showMessages(tell);
  if (tell && step.said) announce(step.message.text);
}

// The plan shown made afresh: a plan opened, switched to or linked.
function showPlan({ tell = false } = {}) {
  const shown = current();
  if (!shown || !state.core) return;
  const session = state.core.restore(shown.inputs, shown.custom, shown.chosen);
  dispatch({ type: 'acted', session });
  change({ ...shown, inputs: { ...session.inputs } });
  showInputs(current());
  dispatch({ type: 'shown', tell });
  draw();
  keepSession();
  afterPaint();
  showMessages(tell);
  renderSwitcher();
}

function showMessages(tell) {
  const current = new Map(view.messages.map((m) => [m.box, m.text]));
  for (const box of MESSAGE_BOXES) {
    const element = $(`${box}-message`);
    // A message only at a box the family has changed, or once it settled.
    const text = state.touched.has(box) ? (current.get(box) ?? '') : '';
    const next = tell ? text : (text ? element.textContent : '');
    if (element.textContent !== next) element.textContent = next;
    const field = box === SEX_BOX ? $('sex') : $(box);
    if (next) field.setAttribute('aria-invalid', 'true');
    else field.removeAttribute('aria-invalid');
  }
}

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// The rows are made once and filled on every change, so that a button the
// user is on stays the same element.
const rowElements = new Map();

function rowElement(row) {
  let li = rowElements.get(row.key);
  if (li) return li;
  li = element('li', 'row');
  li.dataset.key = row.key;
  const head = element('div', 'row-head');
  const caption = element('h3', 'caption');
  caption.append(element('span', 'caption-text', row.caption), element('span', 'next-mark', view.words.nextMark));
  const explanation = element('p', 'explanation', row.explanation);
  explanation.id = `explanation-${row.key}`;
  head.append(caption, explanation);
  li.append(head);
  // The law's deadline heads the 出生届's row; the day to file is the family's.
  const deadline = element('div', 'deadline');
  const line = element('p', 'deadline-line');
  line.append(element('span', 'deadline-label'), element('span', 'deadline-text'), element('span', 'when'));
  deadline.append(line, element('p', 'deadline-reason'), element('p', 'deadline-countdown'));
  deadline.hidden = true;
  li.append(deadline);
  $('rows').append(li);
  rowElements.set(row.key, li);
  return li;
}

function dateElement(li, date) {
  let div = li.querySelector(`[data-box="${date.box}"]`);
  if (div) return div;
  div = element('div', 'date');
  div.dataset.box = date.box;
  const line = element('p', 'date-line');
  line.append(element('span', 'label'), element('span', 'age'), element('span', 'text'), element('span', 'when'));
  const meta = element('div', 'date-meta');
  const said = element('p', 'date-said');
  said.append(element('span', 'rokuyo'), element('span', 'chosen-mark', view.words.chosenMark));
  const notes = element('ul', 'notes');
  const origins = element('p', 'origins');
  const countNote = element('p', 'count-note');
  const good = element('div', 'good');
  good.append(element('p', 'good-label', view.words.goodDays), element('ol', 'good-days'));
  const actions = element('div', 'date-actions');
  const choose = element('button', 'choose', view.words.chooseButton);
  choose.type = 'button';
  choose.setAttribute('aria-describedby', `explanation-${li.dataset.key}`);
  choose.addEventListener('click', () => openChooser(date.box, choose));
  const reset = element('button', 'reset', view.words.resetButton);
  reset.type = 'button';
  reset.addEventListener('click', () => resetBox(date.box, choose));
  actions.append(choose, reset);
  meta.append(said, actions);
  div.append(line, meta, notes, origins, countNote, good);
  li.append(div);
  return div;
}

function fillList(list, texts) {
  while (list.children.length > texts.length) list.lastChild.remove();
  texts.forEach((text, i) => {
    const item = list.children[i] ?? list.appendChild(element('li'));
    if (item.textContent !== text) item.textContent = text;
  });
}

function setText(parent, selector, text) {
  const e = parent.querySelector(selector);
  if (e.textContent !== text) e.textContent = text;
  e.hidden = !text;
}

function renderPlan() {
  $('heading').textContent = view.heading;
  $('printed-heading').textContent = view.printedHeading;
  document.title = view.title;
  const birthdayLine = $('birthday-line');
  birthdayLine.textContent = view.birthdayLine;
  if (view.birthdayFault) birthdayLine.append(element('span', 'fault', view.birthdayFault));
  $('plan-empty').hidden = !view.planEmpty;
  // A birthday that names no day shows no dates of another.
  $('rows').hidden = !view.showsDates;
  $('next-line').textContent = view.nextLine;
  // The rows are made with the first plan, an empty one when the core has
  // just loaded, so that the key that completes a birthday only fills them.
  const made = view.rows.map((row) => {
    const li = rowElement(row);
    return row.dates.map((date) => dateElement(li, date));
  });
  if (!view.showsDates) {
    $('past').hidden = true;
    return;
  }
  view.rows.forEach((row, r) => {
    const li = rowElements.get(row.key);
    const list = row.goneBy ? $('past-rows') : $('rows');
    if (li.parentElement !== list) {
      // In the rows' own order.
      const after = [...list.children].find((other) =>
        view.rows.findIndex((x) => x.key === other.dataset.key) > r);
      list.insertBefore(li, after ?? null);
    }
    li.classList.toggle('next', row.next);
    const deadline = li.querySelector('.deadline');
    deadline.hidden = !row.deadline.shown;
    setText(deadline, '.deadline-label', row.deadline.label);
    setText(deadline, '.deadline-text', row.deadline.text);
    setText(deadline, '.deadline-reason', row.deadline.reason);
    setText(deadline, '.deadline-countdown', row.deadline.countdown);
    setText(deadline, '.when', '');
    row.dates.forEach((date, index) => {
      const div = made[r][index];
      div.hidden = !date.shown;
      div.classList.toggle('rule-day', date.ruleDay);
      setText(div, '.label', date.label);
      setText(div, '.age', date.ageText);
      setText(div, '.text', date.dayText);
      div.querySelector('.text').classList.toggle('empty', date.ruleDay || !date.hasDay);
      setText(div, '.when', date.whenText);
      setText(div, '.rokuyo', date.rokuyoAndHoliday);
      div.querySelector('.chosen-mark').hidden = !date.chosen;
      fillList(div.querySelector('.notes'), date.notes);
      setText(div, '.origins', date.origins);
      setText(div, '.count-note', date.countNote);
      fillList(div.querySelector('.good-days'), date.rowGoodDays);
      div.querySelector('.good').hidden = date.rowGoodDays.length === 0;
      div.classList.toggle('to-choose', date.toChoose);
      const choose = div.querySelector('.choose');
      choose.disabled = !date.hasDay;
      // Named with its row and day for a screen reader, and described by
      // the row's explanation, read as a whole.
      if (choose.getAttribute('aria-label') !== date.chooseName) choose.setAttribute('aria-label', date.chooseName);
      const reset = div.querySelector('.reset');
      reset.hidden = !date.canGoBackToRule;
      if (reset.getAttribute('aria-label') !== date.resetName) reset.setAttribute('aria-label', date.resetName);
    });
  });
  $('past').hidden = view.pastRows === 0;
  $('past-count').textContent = String(view.pastRows);
}

function resetBox(box, focusAfter) {
  const step = act([{ kind: 'back', box }]);
  if (step.said) announce(step.message.text);
  focusAfter.focus();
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
// key: a list whose options change under the family is heard by a screen
// reader as if it had been moved to, and an arrow key then switches plans.
// Options are updated in place, so that nothing changes that has not.
function renderSwitcher() {
  dispatch({ type: 'switcherDrawn' });
  // The labels are the core's: the switcher waits for it.
  if (!view) return;
  const select = $('plan-switch');
  const byId = new Map([...select.options].map((option) => [option.value, option]));
  view.plans.forEach((p, i) => {
    let option = byId.get(p.id);
    if (!option) option = element('option');
    option.value = p.id;
    if (option.textContent !== p.label) option.textContent = p.label;
    if (select.options[i] !== option) select.insertBefore(option, select.options[i] ?? null);
    byId.delete(p.id);
  });
  for (const option of byId.values()) option.remove();
  if (select.value !== state.store.current) select.value = state.store.current;
  // A first visit has no plan to switch between: nothing above the inputs.
  if (view.showsPlans) $('plans').hidden = false;
}

function switchTo(id) {
  dispatch({ type: 'switched', id });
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
    renderTake();
    if (state.switcherDue) renderSwitcher();
  }, { timeout: 500 }));
}

function renderTake() {
  const { calendar } = view;
  $('take').hidden = !view.showsDates;
  $('calendar-message').textContent = calendar.message;
  const canWrite = calendar.text !== '';
  for (const id of ['share-ics', 'download-ics']) $(id).disabled = !canWrite;
  const list = $('google-events');
  list.replaceChildren(...calendar.events.map((event) => {
    const a = element('a', undefined, event.linkText);
    a.href = event.link;
    a.target = '_blank';
    a.rel = 'noopener';
    a.dataset.uid = event.uid;
    const li = element('li');
    li.append(a);
    return li;
  }));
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
  announce(text);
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

// The month's cells are made once, six weeks of them, and filled for each
// month: the cell that has the focus is never taken away from under it,
// which a screen reader would follow by saying nothing of the next.
function monthCells() {
  const body = $('month-days');
  if (body.children.length === 0) {
    for (let week = 0; week < 6; ++week) {
      const tr = element('tr');
      for (let day = 0; day < 7; ++day) {
        const td = element('td');
        td.setAttribute('role', 'gridcell');
        tr.append(td);
      }
      body.append(tr);
    }
  }
  return [...body.querySelectorAll('td')];
}

// The month view drawn from the view's month: the month of the day
// selected, its cells with their flags, the note of that day.
function renderMonth(month) {
  $('month-title').textContent = month.title;
  $('previous-month').disabled = !month.hasPrevious;
  $('next-month').disabled = !month.hasNext;
  const tds = monthCells();
  tds.forEach((td, i) => {
    const cell = month.cells[i];
    if (i % 7 === 0) td.parentElement.hidden = !cell;
    td.className = '';
    td.removeAttribute('title');
    if (!cell?.day) {
      delete td.dataset.day;
      td.removeAttribute('tabindex');
      td.removeAttribute('aria-selected');
      td.replaceChildren();
      return;
    }
    td.dataset.day = cell.day;
    td.tabIndex = cell.selected ? 0 : -1;
    td.setAttribute('aria-selected', String(cell.selected));
    td.classList.toggle('selected', cell.selected);
    td.classList.toggle('sat', cell.tone === 'saturday');
    td.classList.toggle('sun', cell.tone === 'holiday');
    td.classList.toggle('marked', cell.suggested);
    td.classList.toggle('closed', cell.closed);
    td.classList.toggle('deadline', cell.deadline);
    td.classList.toggle('chosen', cell.chosen);
    td.classList.toggle('today', cell.today);
    // Read out as the whole day, 「令和8年4月19日(日)・大安（一日中よい）・おすすめの日」;
    // the number, 六曜 and marks are for the eye.
    const seen = [element('span', 'number', String(cell.number)), element('span', 'rokuyo', cell.rokuyo)];
    if (cell.mark) seen.unshift(element('span', 'mark', cell.mark));
    if (cell.tag) seen.push(element('span', 'tag', cell.tag));
    for (const e of seen) e.setAttribute('aria-hidden', 'true');
    td.replaceChildren(element('span', 'visually-hidden', cell.label), ...seen);
    if (cell.title) td.title = cell.title;
  });
  $('day-note').textContent = month.note;
}

function select(day, { focus }) {
  const focused = document.activeElement;
  const before = state.chooser;
  // The month of the day selected (0: the day's own).
  const { month } = viewNow({ box: before.box, year: 0, month: 0, selected: day });
  dispatch({ type: 'daySelected', day, year: month.year, month: month.month });
  const newMonth = month.year !== before.year || month.month !== before.month;
  renderMonth(month);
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
    const shown = current();
    // What was typed while the core loaded is the family's; a count typed
    // in stops following the custom.
    let custom = shown.custom;
    for (const [box, field] of Object.entries(FIELD_OF_BOX)) {
      if (typed[field] !== '' && typed[field] !== shown.inputs[field]) custom = core.customAfterEdit(custom, box);
    }
    if (Object.entries(typed).some(([field, value]) => value !== '' && value !== shown.inputs[field])) {
      change({ ...shown, inputs: typed, custom });
    }
    showPlan({ tell: state.settled });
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
  if (link.kind === 'newer') {
    plansStatus(word('newer-link'));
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
  form.addEventListener('input', (event) => {
    const box = event.target.name === 'sex' ? SEX_BOX : event.target.id;
    const field = FIELD_OF_BOX[box];
    const shown = current();
    if (!shown || !field) return;
    const { core } = state;
    const custom = core ? core.customAfterEdit(shown.custom, box) : shown.custom;
    // The counts still the custom's follow the sex chosen.
    if (core) {
      const follow = core.followCustom(readInputs(), custom);
      for (const { field: count, box } of TEXT_INPUTS.filter((t) => t.field in custom)) {
        if ($(box).value !== follow[count]) $(box).value = follow[count];
      }
    }
    change({ ...shown, custom });
    if (field === 'sex') dispatch({ type: 'touched', box: SEX_BOX });
    refresh({ tell: field === 'sex' });
  });
  form.addEventListener('change', (event) => {
    const box = event.target.name === 'sex' ? SEX_BOX : event.target.id;
    dispatch({ type: 'touched', box, settled: true });
    refresh({ tell: true });
  });
  form.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    dispatch({ type: 'entered' });
    refresh({ tell: true });
  });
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
