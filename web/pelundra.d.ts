// The values the core hands the page (web/bindings.cpp through pelundra.js).
// Days are ISO text, "2026-04-19", and "" for none.

/** The five input boxes as typed. */
export interface Inputs {
  name: string;
  birthday: string;
  sex: string;
  omiyaDays: string;
  eatDays: string;
}

/** A date box and how its text came there. */
export interface Box {
  box: string;
  text: string;
  origin: 'computed' | 'chosen' | 'typed';
  /** The birthday the text was written for. */
  forBirthday: string;
}

export interface FieldMessage {
  /** The box it speaks of: an input at fault ("txthappy"), a date box, or "". */
  box: string;
  text: string;
}

/** Why a row's latest press wrote nothing, as data the core words. */
export interface Fault {
  /** The row's stem: "seku". */
  row: string;
  /** The input at fault: "txtseku2". */
  box: string;
  /** No sex code, a birthday that names no day, or a day outside 1926–9999. */
  why: 'sex' | 'birthday' | 'range';
  /** birthday: how the text names no day ("noSuchDay", …), the day and era as written. */
  dateFault: string;
  year: number;
  month: number;
  day: number;
  era: string;
  beforeEra: boolean;
  /** birthday, "twoDates": the second day written. */
  otherYear: number;
  otherMonth: number;
  otherDay: number;
  /** range: before 1926 rather than after 9999, and the day counts that work. */
  beforeFirst: boolean;
  fewestDays: number;
  mostDays: number;
}

/** What the family has done: the page's state, handed back with each call. */
export interface Session {
  inputs: Inputs;
  boxes: Box[];
  faults: Fault[];
  /** The first years' steps ticked as done, by id ("allowance"), sorted. */
  doneSteps: string[];
}

/** One thing the family does. */
export interface Action {
  kind: 'edit' | 'pressAll' | 'press' | 'choose' | 'back' | 'editBox' | 'markStep';
  /** The input box (edit), the date box (choose, back, editBox) or the row's stem (press). */
  box?: string;
  text?: string;
  /** choose: "2026-04-19" */
  day?: string;
  /** markStep: the step's id, "allowance" */
  step?: string;
  /** markStep: ticked as done, or the tick taken off */
  done?: boolean;
}

export interface Suggestion {
  day: string;
  rokuyo: string;
  holiday: string;
  goodPart: string;
  dayOff: boolean;
  /** 「令和8年5月4日(月)・友引（朝と夕方がよい）・みどりの日」 */
  text: string;
}

/** One date box of a row as the page shows it (plan/page_view.h's DateCard). */
export interface DateCard {
  box: string;
  /** Whether it has a line (a boy's second 七五三 box has none). */
  shown: boolean;
  /** The 出生届's own day: the line says no day. */
  ruleDay: boolean;
  /** Empty, or the rule's own day: a day still to choose. */
  toChoose: boolean;
  /** It has a day; its month view can open unless fixed. */
  hasDay: boolean;
  /** A day the law or the city sets (the 成人 lines): neither button shows. */
  fixed: boolean;
  /** 「出生届を出す日」, 「18歳（成年）」, 「二十歳のつどい」, or empty. */
  label: string;
  /** 「３歳の年」 */
  ageText: string;
  /** 「令和8年(2026年)12月5日(土)」; 「―」 with no day; empty for the 出生届's own day. */
  dayText: string;
  /** 「あと12日」, 「明日」, 「今日」, or empty. */
  whenText: string;
  daysLeft: number;
  past: boolean;
  /** 「大安・春分の日」 */
  rokuyoAndHoliday: string;
  /** Chosen, not the rule's day, for this birthday: 「（選んだ日）」. */
  chosen: boolean;
  notes: string[];
  /** 「しきたりの日：…」, 「前の生年月日で選んだ日です」 */
  origins: string;
  /** 「お宮参りの生後日数が空なので生年月日の日です」 */
  countNote: string;
  /** The best suggestions' texts, as many as a row lists. */
  rowGoodDays: string[];
  /** 「決まりの日に戻す」 changes something. */
  canGoBackToRule: boolean;
  /** 「お宮参り 令和9年(2027年)1月31日(日)・大安 の日を選ぶ」 */
  chooseName: string;
  /** 「お宮参りを決まりの日に戻す」 */
  resetName: string;
  /** The month view's title: 「お宮参りの日を選ぶ」 */
  chooserTitle: string;
  /** The month view shows the note on filing the 出生届. */
  filingNote: boolean;
  /** The day the month view opens on. */
  day: string;
  /** The best suggestions, as many as the month view lists, from today on. */
  goodDays: Suggestion[];
}

export interface RowDeadline {
  shown: boolean;
  /** 「届出の期限」 */
  label: string;
  /** 「令和8年(2026年)12月11日(金)」 */
  text: string;
  /** 「（28日は土曜日のため）」, or empty. */
  reason: string;
  /** 「期限まであと5日」, until the deadline has gone by. */
  countdown: string;
}

export interface RowCard {
  /** The row's stem: "omiya". */
  key: string;
  caption: string;
  /** What the milestone is, on one line. */
  explanation: string;
  /** Among the days gone by. */
  goneBy: boolean;
  /** Holds the next event. */
  next: boolean;
  deadline: RowDeadline;
  dates: DateCard[];
}

export interface MonthCell {
  /** "" for a cell outside the month or the range. */
  day: string;
  number: number;
  rokuyo: string;
  /** The day's colour: a Saturday's, a Sunday's or holiday's, or plain. */
  tone: '' | 'saturday' | 'holiday';
  dayOff: boolean;
  /** Marked 「◎」. */
  suggested: boolean;
  /** The 出生届's deadline. */
  deadline: boolean;
  /** An office is closed (the 出生届's month). */
  closed: boolean;
  /** The day the box holds, chosen by the family. */
  chosen: boolean;
  today: boolean;
  selected: boolean;
  /** 「◎」 or empty. */
  mark: string;
  /** 「期限」, 「休」, or empty. */
  tag: string;
  /** 「春分の日・届出の期限」, for a pointer. */
  title: string;
  /** 「令和8年4月19日(日)・大安・おすすめの日」 */
  label: string;
}

export interface MonthView {
  open: boolean;
  box: string;
  year: number;
  month: number;
  /** 「2026年（令和8年）4月」 */
  title: string;
  hasPrevious: boolean;
  hasNext: boolean;
  cells: MonthCell[];
  /** What the month view says of the day selected. */
  note: string;
}

/** One of the first years' steps as every surface words it (plan/steps_view.h's StepCard). */
export interface StepCard {
  /** "allowance", "rota-first", … */
  id: string;
  /** 「手続き」, 「健診」, 「予防接種」 */
  kind: string;
  /** 「児童手当の認定請求」 */
  name: string;
  /** The days are the usual ones, to be checked locally. */
  reminder: boolean;
  /** 「令和8年(2026年)5月7日(木)まで」, 「…から…まで」 */
  when: string;
  /** 「標準：…から…まで」, or empty. */
  standard: string;
  /** 「あと17日」, 「今日まで」, 「あと3日で始まります」, or empty. */
  countdown: string;
  overdue: boolean;
  /** 「期限を過ぎています」, 「接種できる期間を過ぎました」 */
  overdueText: string;
  /** How the days are counted, in a line. */
  counting: string;
  /** Why the last day moved past closed days, or empty. */
  moved: string;
  /** 「児童手当法7条・8条」 */
  law: string;
  /** Whom the family goes to. */
  who: string;
  note: string;
  done: boolean;
  /** The tick's accessible name: 「児童手当の認定請求を済にする」 */
  doneName: string;
  /** The window's first day and its last day, or "". */
  from: string;
  last: string;
}

export interface PlanChoice {
  id: string;
  /** 「はな（2026/11/28）」, 「名前なし」 */
  label: string;
}

export interface CalendarEventView {
  uid: string;
  day: string;
  summary: string;
  description: string;
  /** 「お宮参り（はな）　令和8年(2026年)12月29日(火)」 */
  linkText: string;
  /** "20260419/20260420" */
  dates: string;
  /** The link that adds it to Google's calendar. */
  link: string;
}

export interface CalendarView {
  /** The .ics file; "" when nothing can be written. */
  text: string;
  fileName: string;
  /** Why nothing is written, or the rows left out. */
  message: string;
  events: CalendarEventView[];
}

/** A day a plan keeps: its box, the day, the birthday it was chosen under. */
export interface Chosen {
  box: string;
  day: string;
  forBirthday: string;
}

/** The words every card shares. */
export interface CardWords {
  nextMark: string;
  chooseButton: string;
  resetButton: string;
  chosenMark: string;
  goodDays: string;
  /** 「済」, beside a step's tick. */
  doneMark: string;
}

/** Everything the page shows (plan/page_view.h). */
export interface PageView {
  words: CardWords;
  heading: string;
  /** The document's title. */
  title: string;
  /** 「生年月日：令和8年(2026年)11月28日(土)」, or empty. */
  birthdayLine: string;
  /** 「今の生年月日では日付を出せません：…」 beside it, when dates of before stand. */
  birthdayFault: string;
  planEmpty: boolean;
  /** False while the birthday names no day. */
  showsDates: boolean;
  /** 「次の行事：お宮参り（あと12日）」 */
  nextLine: string;
  nextBox: string;
  rows: RowCard[];
  pastRows: number;
  /** What stands at each input box at fault. */
  messages: FieldMessage[];
  plans: PlanChoice[];
  /** Some plan holds something of the family's. */
  showsPlans: boolean;
  month: MonthView;
  calendar: CalendarView;
  /** What the plan keeps of the session: the days chosen, the steps ticked as done. */
  kept: Chosen[];
  doneSteps: string[];
  /** 「手続き・健診・予防接種」, while there are steps. */
  stepsHeading: string;
  /** Said under the list of steps. */
  stepsCaveat: string;
  /** The first years' steps, in the order of their days, while the plan shows dates. */
  steps: StepCard[];
}

/** apply() throws the actions it refuses, with the core's reason. */
export interface Step {
  session: Session;
  /** Whether the last action says something. */
  said: boolean;
  message: FieldMessage;
}

/** A plan the device keeps, as the view reads it. */
export interface DevicePlan {
  id: string;
  name: string;
  birthday: string;
  chosenDays: number;
}

/** The month view while open; box "" for none. */
export interface OpenMonth {
  box: string;
  year: number;
  month: number;
  selected: string;
}

export interface Custom {
  omiyaDays: boolean;
  eatDays: boolean;
}

export type DayMove = 'previousDay' | 'nextDay' | 'previousWeek' | 'nextWeek' | 'weekStart' |
  'weekEnd' | 'previousMonth' | 'nextMonth' | 'previousYear' | 'nextYear';

export const INPUT_BOXES: Record<keyof Inputs, string>;

export class Core {
  /** The core's function `name` with `args` (web/bindings.cpp): its value; throws the core's refusal. */
  call(name: string, ...args: unknown[]): unknown;
  version(): string;
  start(): Session;
  apply(session: Session, actions: Action[]): Step;
  /** `today`: "2026-12-13"; `stamp`: the calendar file's DTSTAMP. */
  view(session: Session, plans: DevicePlan[], current: string, month: OpenMonth | null, today: string,
    stamp: string): PageView;
  /** A kept plan's session: its inputs (counts following the custom), its days chosen, its steps done. */
  restore(inputs: Partial<Inputs>, custom: Custom, chosen: Chosen[], doneSteps?: string[]): Session;
  /** The counts still the custom's after the family typed in an input box. */
  customAfterEdit(custom: Custom, box: string): Custom;
  /** Whether a plan holds anything of the family's. */
  worthKeeping(plan: { inputs: Partial<Inputs>; chosen: Chosen[] }): boolean;
  moveDay(day: string, move: DayMove): string;
  share(session: Session, today: string, link: string): string;
  customaryCounts(sex: string): { omiyaDays: string; eatDays: string };
  /** A count kept before the page counted the birth day as 1日目, as it counts now ("30" -> "31"). */
  countFromOne(text: string): string;
  countsFollowedNote(before: Partial<Inputs>, after: Partial<Inputs>): string;
  pageInputs(inputs: Partial<Inputs>): Inputs;
  /** A plan's inputs with each count still the custom's as the custom gives it for the sex. */
  followCustom(inputs: Partial<Inputs>, custom: Custom): Inputs;
  prepare(): void;
  /** What the page tells the family after doing something for them. */
  notice(kind: 'planMade' | 'planDeleted' | 'planBack' | 'planSwitched' | 'planLinked' | 'planRelinked' | 'daysKept' |
    'calendarSaved' | 'calendarNotShared' | 'sendThis' | 'linkCopied' | 'textCopied', subject?: string): string;
  fileName(name: string, extension: string): string;
}

export function loadCore(options?: { wasmBinary?: ArrayBuffer | Uint8Array }): Promise<Core>;
export function calendarStamp(date?: Date): string;
export function localDay(date?: Date): string;
