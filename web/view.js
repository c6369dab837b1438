// What the page draws: the core's view of the state (plan/page_view.h) put
// in the page's elements, and nothing else. Elements are made once and
// filled at each drawing, so that a control the family is on stays the same
// element; nothing here decides a rule or a text, and nothing changes the
// state: the buttons it makes call the handlers it is given.

import { MESSAGE_BOXES } from './state.js';

// The sex is two radio buttons (the core's box txtseku2).
const SEX_BOX = 'txtseku2';

const $ = (id) => document.getElementById(id);

// The messages at the inputs: only at a box the family has touched; while
// typing (not `tell`) a message may go away but none appears.
export function drawMessages(view, touched, tell) {
  const current = new Map(view.messages.map((m) => [m.box, m.text]));
  for (const box of MESSAGE_BOXES) {
    const element = $(`${box}-message`);
    // A message only at a box the family has changed, or once it settled.
    const text = touched.has(box) ? (current.get(box) ?? '') : '';
    const next = tell ? text : (text ? element.textContent : '');
    if (element.textContent !== next) element.textContent = next;
    const field = box === SEX_BOX ? $('sex') : $(box);
    if (next) field.setAttribute('aria-invalid', 'true');
    else field.removeAttribute('aria-invalid');
  }
}

export function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// The rows are made once and filled on every change, so that a button the
// user is on stays the same element.
const rowElements = new Map();

function rowElement(view, row) {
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

function dateElement(view, li, date, on) {
  let div = li.querySelector(`[data-box="${date.box}"]`);
  if (div) return div;
  div = element('div', 'date');
  div.dataset.box = date.box;
  const line = element('p', 'date-line');
  line.append(element('span', 'label'), element('span', 'age'), element('span', 'text'), element('span', 'when'));
  const meta = element('div', 'date-meta');
  const said = element('p', 'date-said');
  said.append(element('span', 'rokuyo'), element('span', 'chosen-mark', view.words.chosenMark));
  // The notes and the good days are lines of the card, not lists: a list
  // in each card, often of one item, is heard as a list entered and left.
  const notes = element('div', 'notes');
  const origins = element('p', 'origins');
  const countNote = element('p', 'count-note');
  const good = element('div', 'good');
  good.append(element('p', 'good-label', view.words.goodDays), element('div', 'good-days'));
  const actions = element('div', 'date-actions');
  const choose = element('button', 'choose', view.words.chooseButton);
  choose.type = 'button';
  choose.setAttribute('aria-describedby', `explanation-${li.dataset.key}`);
  choose.addEventListener('click', () => on.choose(date.box, choose));
  const reset = element('button', 'reset', view.words.resetButton);
  reset.type = 'button';
  reset.addEventListener('click', () => on.reset(date.box, choose));
  actions.append(choose, reset);
  meta.append(said, actions);
  div.append(line, meta, notes, origins, countNote, good);
  li.append(div);
  return div;
}

function fillLines(lines, texts) {
  while (lines.children.length > texts.length) lines.lastChild.remove();
  texts.forEach((text, i) => {
    const item = lines.children[i] ?? lines.appendChild(element('p'));
    if (item.textContent !== text) item.textContent = text;
  });
}

function setText(parent, selector, text) {
  const e = parent.querySelector(selector);
  writeText(e, text);
  setHidden(e, !text);
}

// What the page shows is written only where it changes: a text written
// again, even the same, is a new node to a screen reader, and one that is
// reading it (the control just reached, and its surroundings) finds it gone.
function writeText(e, text) {
  if (e.textContent !== text) e.textContent = text;
}

function setHidden(e, hidden) {
  if (e.hidden !== hidden) e.hidden = hidden;
}

export function drawPlan(view, on) {
  writeText($('heading'), view.heading);
  if (document.title !== view.title) document.title = view.title;
  const birthdayLine = $('birthday-line');
  const fault = birthdayLine.querySelector('.fault');
  if (birthdayLine.textContent !== view.birthdayLine + view.birthdayFault ||
      Boolean(fault) !== Boolean(view.birthdayFault)) {
    birthdayLine.textContent = view.birthdayLine;
    if (view.birthdayFault) birthdayLine.append(element('span', 'fault', view.birthdayFault));
  }
  setHidden($('plan-empty'), !view.planEmpty);
  // A birthday that names no day shows no dates of another.
  setHidden($('rows'), !view.showsDates);
  writeText($('next-line'), view.nextLine);
  // The rows are made with the first plan, an empty one when the core has
  // just loaded, so that the key that completes a birthday only fills them.
  const made = view.rows.map((row) => {
    const li = rowElement(view, row);
    return row.dates.map((date) => dateElement(view, li, date, on));
  });
  if (!view.showsDates) {
    setHidden($('past'), true);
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
    setHidden(deadline, !row.deadline.shown);
    setText(deadline, '.deadline-label', row.deadline.label);
    setText(deadline, '.deadline-text', row.deadline.text);
    setText(deadline, '.deadline-reason', row.deadline.reason);
    setText(deadline, '.deadline-countdown', row.deadline.countdown);
    setText(deadline, '.when', '');
    row.dates.forEach((date, index) => {
      const div = made[r][index];
      setHidden(div, !date.shown);
      div.classList.toggle('rule-day', date.ruleDay);
      setText(div, '.label', date.label);
      setText(div, '.age', date.ageText);
      setText(div, '.text', date.dayText);
      div.querySelector('.text').classList.toggle('empty', date.ruleDay || !date.hasDay);
      setText(div, '.when', date.whenText);
      setText(div, '.rokuyo', date.rokuyoAndHoliday);
      setHidden(div.querySelector('.chosen-mark'), !date.chosen);
      fillLines(div.querySelector('.notes'), date.notes);
      setText(div, '.origins', date.origins);
      setText(div, '.count-note', date.countNote);
      fillLines(div.querySelector('.good-days'), date.rowGoodDays);
      setHidden(div.querySelector('.good'), date.rowGoodDays.length === 0);
      div.classList.toggle('to-choose', date.toChoose);
      const choose = div.querySelector('.choose');
      if (choose.disabled !== !date.hasDay) choose.disabled = !date.hasDay;
      setHidden(choose, date.fixed);
      // Named with its row and day for a screen reader, and described by
      // the row's explanation, read as a whole.
      if (choose.getAttribute('aria-label') !== date.chooseName) choose.setAttribute('aria-label', date.chooseName);
      const reset = div.querySelector('.reset');
      setHidden(reset, !date.canGoBackToRule);
      if (reset.getAttribute('aria-label') !== date.resetName) reset.setAttribute('aria-label', date.resetName);
    });
  });
  setHidden($('past'), view.pastRows === 0);
  writeText($('past-count'), String(view.pastRows));
}

// The first years' steps, made once each (a tick the family is on stays
// the same element) and put in the core's order at each drawing.
const stepElements = new Map();
// The lines under a step's days, each a field of the core's card.
const STEP_LINES = ['standard', 'moved', 'law', 'who', 'note'];

function stepElement(view, id, on) {
  let li = stepElements.get(id);
  if (li) return li;
  li = element('li', 'step');
  li.dataset.id = id;
  const head = element('div', 'step-head');
  const name = element('h3', 'step-name');
  name.append(element('span', 'step-kind'), element('span', 'step-title'));
  const tick = element('label', 'step-tick');
  const box = element('input');
  box.type = 'checkbox';
  box.addEventListener('change', () => on.mark(id, box.checked));
  tick.append(box, element('span', 'step-tick-mark', view.words.doneMark));
  head.append(name, tick);
  const when = element('p', 'step-when');
  when.append(element('span', 'step-days'), element('span', 'step-countdown'), element('span', 'step-overdue'));
  li.append(head, when);
  for (const part of STEP_LINES) li.append(element('p', `step-${part}`));
  stepElements.set(id, li);
  return li;
}

export function drawSteps(view, on) {
  const section = $('steps');
  section.hidden = view.steps.length === 0;
  setText(section, '#steps-heading', view.stepsHeading);
  setText(section, '#steps-caveat', view.stepsCaveat);
  const list = $('step-list');
  const items = view.steps.map((step) => stepElement(view, step.id, on));
  // In the core's order; an element already in its place is not moved.
  items.forEach((li, i) => {
    if (list.children[i] !== li) list.insertBefore(li, list.children[i] ?? null);
  });
  while (list.children.length > items.length) list.lastChild.remove();
  view.steps.forEach((step, i) => {
    const li = items[i];
    li.classList.toggle('done', step.done);
    li.classList.toggle('overdue', step.overdue);
    li.classList.toggle('reminder', step.reminder);
    setText(li, '.step-kind', step.kind);
    setText(li, '.step-title', step.name);
    setText(li, '.step-days', step.when);
    setText(li, '.step-countdown', step.countdown);
    setText(li, '.step-overdue', step.overdueText);
    for (const part of STEP_LINES) setText(li, `.step-${part}`, step[part]);
    const box = li.querySelector('input');
    if (box.checked !== step.done) box.checked = step.done;
    if (box.getAttribute('aria-label') !== step.doneName) box.setAttribute('aria-label', step.doneName);
  });
}

// The rows and the steps off the screen are skipped (content-visibility)
// and stand at the size they last had. Laid out once each, when the browser
// is idle after a plan is drawn, they stand at their own size before they
// are scrolled to, and nothing moves as they come into sight: the class
// stays for one frame, in which the browser takes their sizes.
export function layOutCards() {
  const root = document.documentElement;
  root.classList.add('laying-out');
  requestAnimationFrame(() => requestAnimationFrame(() => root.classList.remove('laying-out')));
}

export function drawTake(view) {
  const { calendar } = view;
  $('take').hidden = !view.showsDates;
  writeText($('calendar-message'), calendar.message);
  const canWrite = calendar.text !== '';
  for (const id of ['share-ics', 'download-ics']) $(id).disabled = !canWrite;
  const list = $('google-events');
  const unchanged = list.children.length === calendar.events.length &&
    calendar.events.every((event, i) => {
      const a = list.children[i].firstElementChild;
      return a.textContent === event.linkText && a.getAttribute('href') === event.link && a.dataset.uid === event.uid;
    });
  if (unchanged) return;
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
export function drawMonth(month) {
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
    // The marks in a line of their own above the number, which no size of
    // text puts them over.
    const top = element('span', 'top');
    if (cell.mark) top.append(element('span', 'mark', cell.mark));
    if (cell.tag) top.append(element('span', 'tag', cell.tag));
    const seen = [top, element('span', 'number', String(cell.number)), element('span', 'rokuyo', cell.rokuyo)];
    for (const e of seen) e.setAttribute('aria-hidden', 'true');
    td.replaceChildren(element('span', 'visually-hidden', cell.label), ...seen);
    if (cell.title) td.title = cell.title;
  });
  $('day-note').textContent = month.note;
}

// The switcher is brought up to date when the inputs settle, not at every
// key: a list whose options change under the family is heard by a screen
// reader as if it had been moved to, and an arrow key then switches plans.
// Options are updated in place, so that nothing changes that has not.
export function drawSwitcher(view, currentId) {
  // The labels are the core's: the switcher waits for it.
  if (!view) return;
  const select = $('plan-switch');
  const byId = new Map([...select.options].map((option) => [option.value, option]));
  view.plans.forEach((p, i) => {
    let option = byId.get(p.id);
    if (!option) option = element('option');
    if (option.value !== p.id) option.value = p.id;
    if (option.textContent !== p.label) option.textContent = p.label;
    if (select.options[i] !== option) select.insertBefore(option, select.options[i] ?? null);
    byId.delete(p.id);
  });
  for (const option of byId.values()) option.remove();
  if (select.value !== currentId) select.value = currentId;
  // A first visit has no plan to switch between: nothing above the inputs.
  if (view.showsPlans) $('plans').hidden = false;
}
