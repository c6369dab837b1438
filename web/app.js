// The page: the inputs at the top, the plan below them, a month view to
// choose a day, and the ways to take the plan along (the phone's calendar,
// a link, paper).
//
// What the page keeps is the family's session (the inputs as typed, each
// date box with how its text came there, each row's fault), as the window
// does; the page turns its events into the core's actions (pelundra.js),
// and every rule, date, note and message comes from the core. The inputs and the days chosen live in
// the address's fragment ("#b=2026/3/15&s=2&c=txtomiya.2026-04-19.2026-03-15"),
// which a browser never sends anywhere: a link sent to the family opens the
// same plan on their phones.

import { loadCore, calendarStamp } from './pelundra.js';

// The input boxes by the names the core gives them, and the fragment's key
// of each.
const INPUTS = [
  { field: 'name', box: 'txtname', key: 'n' },
  { field: 'birthday', box: 'txthappy', key: 'b' },
  { field: 'sex', box: 'txtseku2', key: 's' },
  { field: 'omiyaDays', box: 'txtomiya2', key: 'o' },
  { field: 'eatDays', box: 'txteat2', key: 'e' },
];
const MESSAGE_BOXES = ['txthappy', 'txtseku2', 'txtomiya2', 'txteat2'];

const $ = (id) => document.getElementById(id);

let core = null;
let plan = null;
// What the family has done, as the core left it.
let session = null;

// ---------------------------------------------------------------------------
// Inputs and the fragment

function inputs() {
  const out = {};
  for (const { field, box } of INPUTS) out[field] = $(box).value;
  return out;
}

// The inputs a link carries into the boxes; the days it chose, to be made
// once the core is there. An address without a fragment leaves the boxes
// as they are.
function readFragment() {
  if (location.hash.length <= 1) return [];
  const params = new URLSearchParams(location.hash.slice(1));
  for (const { box, key } of INPUTS) $(box).value = params.get(key) ?? '';
  const chosen = [];
  for (const value of params.getAll('c')) {
    const [box, day, forBirthday = ''] = value.split('.');
    if (box && day) chosen.push({ box, day, forBirthday });
  }
  return chosen;
}

function writeFragment() {
  const params = new URLSearchParams();
  const now = inputs();
  for (const { field, key } of INPUTS) {
    if (now[field]) params.set(key, now[field]);
  }
  for (const row of plan?.rows ?? []) {
    for (const date of row.dates) {
      if (date.origin !== 'chosen' || !date.day) continue;
      const box = session.boxes.find((b) => b.box === date.box);
      params.append('c', [date.box, date.day, box?.forBirthday ?? ''].join('.'));
    }
  }
  const fragment = params.toString();
  const address = location.pathname + location.search + (fragment ? `#${fragment}` : '');
  if (address !== location.pathname + location.search + location.hash) {
    history.replaceState(null, '', address);
  }
  keep(fragment);
}

// The last plan, kept on this device only, for the page opened again from
// the home screen (which opens it without a fragment).
const KEPT = 'pelundra.plan';

function keep(fragment) {
  try {
    if (fragment) localStorage.setItem(KEPT, fragment);
    else localStorage.removeItem(KEPT);
  } catch {
    // Storage turned off: the link still holds the plan.
  }
}

function kept() {
  try {
    return localStorage.getItem(KEPT) ?? '';
  } catch {
    return '';
  }
}

// The days chosen in a link, each chosen as it was, for the birthday it
// was chosen under (ISO text, which the birthday box reads too).
function chosenActions(chosen) {
  const actions = [];
  for (const { box, day, forBirthday } of chosen) {
    actions.push({ kind: 'edit', box: 'txthappy', text: forBirthday }, { kind: 'choose', box, day });
  }
  return actions;
}

// The inputs as they stand, each an edit.
function editActions() {
  const now = inputs();
  return INPUTS.map(({ field, box }) => ({ kind: 'edit', box, text: now[field] }));
}

// ---------------------------------------------------------------------------
// The plan

// The family's actions, and what the page shows after them.
function act(actions) {
  const step = core.apply(session, actions);
  session = step.session;
  plan = step.plan;
  renderPlan();
  afterPaint();
  return step;
}

// Every row pressed for the inputs as they stand. `tell`: the inputs were
// settled (a box left, Enter, a link opened), so messages appear and the
// result is announced; while typing, messages only go away.
function refresh({ tell = false, before = [] } = {}) {
  if (!core) return;
  const step = act([...before, ...editActions(), { kind: 'pressAll' }]);
  showMessages(tell);
  if (tell && step.said) announce(step.message.text);
}

function showMessages(tell) {
  const current = new Map(plan.messages.map((m) => [m.box, m.text]));
  // Nothing typed yet is nothing to tell.
  if (!inputs().birthday.trim()) current.delete('txthappy');
  for (const box of MESSAGE_BOXES) {
    const element = $(`${box}-message`);
    const text = current.get(box) ?? '';
    const next = tell ? text : (text ? element.textContent : '');
    if (element.textContent !== next) element.textContent = next;
    if (next) $(box).setAttribute('aria-invalid', 'true');
    else $(box).removeAttribute('aria-invalid');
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
  head.append(element('h3', 'caption', row.caption), element('p', 'explanation', row.explanation));
  li.append(head);
  $('rows').append(li);
  rowElements.set(row.key, li);
  return li;
}

function dateElement(li, date, row, index) {
  let div = li.querySelector(`[data-box="${date.box}"]`);
  if (div) return div;
  div = element('div', 'date');
  div.dataset.box = date.box;
  const line = element('p', 'date-line');
  line.append(element('span', 'age'), element('span', 'text'));
  const meta = element('div', 'date-meta');
  const said = element('p', 'date-said');
  said.append(element('span', 'rokuyo'), element('span', 'chosen-mark', '（選んだ日）'));
  const notes = element('ul', 'notes');
  const origins = element('p', 'origins');
  const countNote = element('p', 'count-note');
  const good = element('div', 'good');
  good.append(element('p', 'good-label', 'おすすめの日'), element('ol', 'good-days'));
  const actions = element('div', 'date-actions');
  // Named with their row for a screen reader, 「お宮参りの日を選ぶ」; the
  // row's name is on the screen above them.
  const which = row.dates.length > 1 ? `（${index + 1}）` : '';
  const choose = element('button', 'choose');
  choose.type = 'button';
  choose.append(element('span', 'visually-hidden', `${row.name}${which}の`), '日を選ぶ');
  choose.addEventListener('click', () => openChooser(date.box, choose));
  const reset = element('button', 'reset');
  reset.type = 'button';
  reset.append(element('span', 'visually-hidden', `${row.name}${which}を`), '決まりの日に戻す');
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
  $('heading').textContent = plan.heading;
  document.title = `${plan.heading}｜Pelundra`;
  const birthdayLine = $('birthday-line');
  birthdayLine.textContent = plan.birthdayText.trim() ? `生年月日：${plan.birthdayText}` : '';
  if (plan.birthdayFault && plan.anyDate) {
    birthdayLine.append(element('span', 'fault', plan.birthdayFaultLine));
  }
  $('plan-empty').hidden = plan.anyDate;
  // A birthday that names no day shows no dates of another.
  $('rows').hidden = !plan.showsDates;
  // The rows are made with the first plan, an empty one when the core has
  // just loaded, so that the key that completes a birthday only fills them.
  const made = plan.rows.map((row) => {
    const li = rowElement(row);
    return row.dates.map((date, index) => dateElement(li, date, row, index));
  });
  if (!plan.showsDates) return;
  plan.rows.forEach((row, r) => {
    row.dates.forEach((date, index) => {
      const div = made[r][index];
      // A boy's one 七五三 visit: no empty second line.
      div.hidden = index > 0 && !date.text;
      setText(div, '.age', date.ageText);
      setText(div, '.text', date.text || '―');
      div.querySelector('.text').classList.toggle('empty', !date.text);
      setText(div, '.rokuyo', date.rokuyoAndHoliday);
      div.querySelector('.chosen-mark').hidden = !date.chosen;
      fillList(div.querySelector('.notes'), date.notes);
      setText(div, '.origins', date.origins);
      setText(div, '.count-note', date.countNote);
      const good = date.rowGoodDays;
      fillList(div.querySelector('.good-days'), good);
      div.querySelector('.good').hidden = good.length === 0;
      // A day still to choose: empty, or the rule's own day.
      div.classList.toggle('to-choose', !date.text || date.asTheRuleSays);
      div.querySelector('.choose').disabled = !date.day;
      div.querySelector('.reset').hidden = !date.canGoBackToRule;
    });
  });
}

function resetBox(box, focusAfter) {
  const step = act([{ kind: 'back', box }]);
  if (step.said) announce(step.message.text);
  focusAfter.focus();
}

function findDate(box) {
  for (const row of plan?.rows ?? []) {
    for (const date of row.dates) if (date.box === box) return { row, date };
  }
  return null;
}

function announce(text) {
  const region = $('announce');
  region.textContent = '';
  // A new text node, so that the same words said twice are said again.
  requestAnimationFrame(() => { region.textContent = text; });
}

// ---------------------------------------------------------------------------
// Taking the plan along: the calendar file, Google's calendar, the link

let afterPaintDue = false;

// What can wait until the plan is on the screen: the address, and the
// section below the plan. They are done when the browser is idle after
// the next frame (soon after it where there is no idle callback).
function afterPaint() {
  if (afterPaintDue) return;
  afterPaintDue = true;
  const whenIdle = window.requestIdleCallback ?? ((task) => setTimeout(task, 50));
  requestAnimationFrame(() => whenIdle(() => {
    afterPaintDue = false;
    writeFragment();
    renderTake();
  }, { timeout: 500 }));
}

function calendarView() {
  return core.calendar(session, calendarStamp());
}

function googleLink(event) {
  const params = new URLSearchParams({
    action: 'TEMPLATE', text: event.summary, dates: event.dates, details: event.description,
  });
  return `https://calendar.google.com/calendar/render?${params}`;
}

function renderTake() {
  const view = calendarView();
  $('take').hidden = !plan.showsDates;
  $('calendar-message').textContent = view.message || view.leftOutLine;
  const canWrite = view.text !== '';
  for (const id of ['share-ics', 'download-ics']) $(id).disabled = !canWrite;
  const list = $('google-events');
  list.replaceChildren(...view.events.map((event) => {
    const a = element('a', undefined, `${event.summary}　${event.dayText}`);
    a.href = googleLink(event);
    a.target = '_blank';
    a.rel = 'noopener';
    a.dataset.uid = event.uid;
    const li = element('li');
    li.append(a);
    return li;
  }));
}

function calendarFile() {
  const view = calendarView();
  if (!view.text) {
    $('calendar-message').textContent = view.message;
    return null;
  }
  return new File([view.text], view.fileName, { type: 'text/calendar' });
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
  status(`「${file.name}」を保存しました。開くとカレンダーに入ります。`);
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
    await navigator.share({ files: [file], title: plan.heading });
  } catch (error) {
    if (error.name !== 'AbortError') status('共有できませんでした。カレンダーファイルを保存して下さい。');
  }
}

async function shareLink() {
  writeFragment();
  const url = location.href;
  if (navigator.share) {
    try {
      await navigator.share({ title: plan?.heading ?? document.title, url });
      return;
    } catch (error) {
      if (error.name === 'AbortError') return;
    }
  }
  try {
    await navigator.clipboard.writeText(url);
    status('リンクをコピーしました。LINE やメールに貼り付けて送れます。');
  } catch {
    status(`このアドレスを送って下さい：${url}`);
  }
}

function status(text) {
  $('take-status').textContent = text;
}

// ---------------------------------------------------------------------------
// The month view

const chooser = { box: '', year: 0, month: 0, selected: '', opener: null };

// The year and month of an ISO day, "2026-04-19".
function monthOf(day) {
  const [y, m] = day.split('-').map(Number);
  return { y, m };
}

function openChooser(box, opener) {
  const found = plan.showsDates ? findDate(box) : null;
  if (!found?.date.day) return;
  const { row, date } = found;
  chooser.box = box;
  chooser.opener = opener;
  const which = row.dates.length > 1 ? `（${row.dates.indexOf(date) + 1}）` : '';
  $('chooser-title').textContent = `${row.name}${which}の日を選ぶ`;
  const list = $('chooser-good-days');
  list.replaceChildren(...date.goodDays.map((g) => {
    const button = element('button', 'good-day', g.text);
    button.type = 'button';
    button.dataset.day = g.day;
    button.addEventListener('click', () => select(g.day, { focus: false }));
    button.addEventListener('dblclick', () => accept());
    const li = element('li');
    li.append(button);
    return li;
  }));
  $('chooser-good').hidden = date.goodDays.length === 0;
  chooser.year = 0;
  $('chooser').showModal();
  select(date.day, { focus: true });
}

function renderMonth() {
  const view = core.month(session, chooser.box, chooser.year, chooser.month);
  $('month-title').textContent = view.title;
  $('previous-month').disabled = !view.hasPrevious;
  $('next-month').disabled = !view.hasNext;
  const rows = [];
  for (let week = 0; week < view.cells.length; week += 7) {
    const tr = element('tr');
    for (const cell of view.cells.slice(week, week + 7)) {
      const td = element('td');
      td.setAttribute('role', 'gridcell');
      if (cell.inMonth && cell.inRange) {
        td.dataset.day = cell.day;
        td.tabIndex = -1;
        td.setAttribute('aria-selected', 'false');
        td.classList.toggle('sat', cell.weekday === 6 && !cell.holiday);
        td.classList.toggle('sun', cell.weekday === 0 || cell.holiday !== '');
        td.classList.toggle('marked', cell.marked);
        // Read out as the whole day, 「令和8年4月19日(日)・大安・おすすめの日」;
        // the number, 六曜 and mark are for the eye.
        const seen = [element('span', 'number', String(cell.number)), element('span', 'rokuyo', cell.rokuyo)];
        if (cell.marked) seen.unshift(element('span', 'mark', '◎'));
        for (const e of seen) e.setAttribute('aria-hidden', 'true');
        td.append(element('span', 'visually-hidden', cell.label), ...seen);
        if (cell.holiday) td.title = cell.holiday;
      }
      tr.append(td);
    }
    rows.push(tr);
  }
  $('month-days').replaceChildren(...rows);
}

function select(day, { focus }) {
  const { y, m } = monthOf(day);
  if (y !== chooser.year || m !== chooser.month) {
    chooser.year = y;
    chooser.month = m;
    renderMonth();
  }
  chooser.selected = day;
  for (const td of $('month-days').querySelectorAll('td[data-day]')) {
    const on = td.dataset.day === day;
    td.setAttribute('aria-selected', String(on));
    td.tabIndex = on ? 0 : -1;
    td.classList.toggle('selected', on);
  }
  $('day-note').textContent = core.dayNote(session, chooser.box, day);
  const cell = $('month-days').querySelector(`td[data-day="${day}"]`);
  if (cell) {
    cell.setAttribute('aria-describedby', 'day-note');
    if (focus) cell.focus();
  }
}

function accept() {
  const step = act([{ kind: 'choose', box: chooser.box, day: chooser.selected }]);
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
  select(core.moveDay(chooser.selected, move), { focus: true });
}

function wireChooser() {
  const dialog = $('chooser');
  $('month-days').addEventListener('keydown', onGridKey);
  $('month-days').addEventListener('click', (event) => {
    const td = event.target.closest('td[data-day]');
    if (td) select(td.dataset.day, { focus: true });
  });
  $('month-days').addEventListener('dblclick', (event) => {
    if (event.target.closest('td[data-day]')) accept();
  });
  $('previous-month').addEventListener('click', () => select(core.moveDay(chooser.selected, 'previousMonth'), { focus: false }));
  $('next-month').addEventListener('click', () => select(core.moveDay(chooser.selected, 'nextMonth'), { focus: false }));
  $('choose-ok').addEventListener('click', accept);
  $('choose-cancel').addEventListener('click', closeChooser);
  dialog.addEventListener('close', () => chooser.opener?.focus());
}

// ---------------------------------------------------------------------------
// Offline and updates

let updateAsked = false;

function offerUpdate(worker) {
  $('update').hidden = false;
  $('update-now').onclick = () => {
    updateAsked = true;
    worker.postMessage({ type: 'skip-waiting' });
  };
}

function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').then((registration) => {
    const offer = () => {
      if (registration.waiting && navigator.serviceWorker.controller) offerUpdate(registration.waiting);
    };
    offer();
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed') offer();
      });
    });
  }).catch(() => {});
  navigator.serviceWorker.ready.then(() => {
    $('offline-status').textContent = 'この端末に保存しました。電波のない所でも開けます。';
  });
  // A new version takes over only when asked to.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (updateAsked) location.reload();
  });
}

// ---------------------------------------------------------------------------

// The core is loaded when there is a plan to show (a link, the last plan)
// or when the family first touches an input, not before: a page opened to
// look stays light. Once loaded it makes a plan it throws away, so that the
// 旧暦 (tens of milliseconds on its first use) and the code a plan runs are
// ready before the digit that completes a birthday.
let coreLoading = null;
let pending = [];
// An input was left or confirmed before the core was there.
let settled = false;

function startCore() {
  coreLoading ??= loadCore().then((loaded) => {
    core = loaded;
    session = core.start();
    refresh({ tell: location.hash.length > 1 || settled, before: chosenActions(pending) });
    setTimeout(() => core.prepare(), 0);
    document.documentElement.dataset.core = 'ready';
  }, () => {
    $('plan-empty').textContent = 'このブラウザでは計算できません。新しいブラウザで開いて下さい。';
  });
  return coreLoading;
}

function wireInputs() {
  const form = $('inputs');
  for (const type of ['focusin', 'pointerdown']) form.addEventListener(type, startCore, { once: true });
  form.addEventListener('submit', (event) => event.preventDefault());
  form.addEventListener('input', () => refresh());
  const settle = () => {
    settled = true;
    refresh({ tell: true });
  };
  form.addEventListener('change', settle);
  form.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') settle();
  });
}

async function start() {
  if (location.hash.length <= 1 && kept()) {
    history.replaceState(null, '', `${location.pathname}${location.search}#${kept()}`);
  }
  pending = readFragment();
  wireInputs();
  wireChooser();
  $('download-ics').addEventListener('click', downloadCalendar);
  $('share-ics').addEventListener('click', shareCalendar);
  $('share-ics').hidden = !canShareFiles();
  $('share-link').addEventListener('click', shareLink);
  $('print').addEventListener('click', () => window.print());
  // Another link opened in the same tab: its plan, whole.
  window.addEventListener('hashchange', () => {
    if (location.hash.length <= 1) return;
    pending = readFragment();
    if (!core) {
      startCore();
      return;
    }
    session = core.start();
    refresh({ tell: true, before: chosenActions(pending) });
  });
  // Leaving the page (another app, the tab closed) keeps the plan as it stands.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && plan) writeFragment();
  });
  document.documentElement.dataset.ready = 'true';
  keepOffline();
  if (location.hash.length > 1 || $('inputs').contains(document.activeElement)) await startCore();
}

start();
