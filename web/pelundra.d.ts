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
}

/** One thing the family does. */
export interface Action {
  kind: 'edit' | 'pressAll' | 'press' | 'choose' | 'back' | 'editBox';
  /** The input box (edit), the date box (choose, back, editBox) or the row's stem (press). */
  box?: string;
  text?: string;
  /** choose: "2026-04-19" */
  day?: string;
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

export interface DateView {
  box: string;
  /** The day in today's words: 「令和8年(2026年)12月5日(土)」; empty for the 出生届's own day. */
  headline: string;
  /** 「出生届を出す日」, or empty. */
  label: string;
  /** 「お宮参りの日を選ぶ」, 「出生届を出す日を選ぶ」 */
  chooserTitle: string;
  /** The 「日を選ぶ」 button's name: 「お宮参り 令和9年(2027年)1月31日(日)・大安 の日を選ぶ」. */
  chooseName: string;
  /** The 「決まりの日に戻す」 button's name: 「お宮参りを決まりの日に戻す」. */
  resetName: string;
  /** Days from today to the day (when today was given). */
  daysLeft: number;
  past: boolean;
  /** 「あと12日」, 「明日」, 「今日」, or empty. */
  whenText: string;
  text: string;
  origin: Box['origin'];
  day: string;
  /** What the row's button would write now. */
  ruleText: string;
  asTheRuleSays: boolean;
  forAnotherBirthday: boolean;
  /** Chosen, not the rule's day, for this birthday: 「（選んだ日）」. */
  chosen: boolean;
  /** 「決まりの日に戻す」 changes something: the box is not the rule's day. */
  canGoBackToRule: boolean;
  /** 「３歳の年」 */
  ageText: string;
  /** 「大安・春分の日」 */
  rokuyoAndHoliday: string;
  notes: string[];
  /** 「しきたりの日：…」, 「前の生年月日で選んだ日です」 */
  origins: string;
  /** 「お宮参りの生後日数が空なので生年月日の日です」 */
  countNote: string;
  /** The best suggestions, as many as the day chooser lists. */
  goodDays: Suggestion[];
  /** The best suggestions' texts, as many as a row lists. */
  rowGoodDays: string[];
}

export interface RowView {
  key: string;
  caption: string;
  name: string;
  /** What the milestone is, on one line: 「満１歳のお誕生日。」 */
  explanation: string;
  dates: DateView[];
  /** Every day the row shows has gone by (the 出生届's: its deadline too); false without today. */
  goneBy: boolean;
}

export interface PlanView {
  heading: string;
  /** The heading with a long name cut, for paper. */
  printedHeading: string;
  name: string;
  birthdayText: string;
  birthday: string;
  birthdayFault: string;
  /** 「今の生年月日では日付を出せません：2026年2月30日はありません。」 */
  birthdayFaultLine: string;
  /** 「令和8年(2026年)11月28日(土)」 */
  birthdayDate: string;
  deadline: string;
  /** The 出生届's legal deadline: 「令和8年(2026年)12月11日(金)」 */
  deadlineText: string;
  /** 「28日は土曜日のため」, or empty. */
  deadlineReason: string;
  /** 「期限まであと5日」, until the deadline has gone by. */
  deadlineCountdown: string;
  /** The day the plan was said on, or empty. */
  today: string;
  /** The next event from today on: its date box, what it is, how far. */
  nextBox: string;
  nextWhat: string;
  nextWhen: string;
  anyDate: boolean;
  /** False while the birthday names no day: no dates of another are shown. */
  showsDates: boolean;
  rows: RowView[];
  /** What stands at each input box at fault. */
  messages: FieldMessage[];
}

export interface Step {
  /** Empty: apply() throws the actions it refuses. */
  error: string;
  session: Session;
  /** Whether the last action says something. */
  said: boolean;
  message: FieldMessage;
  plan: PlanView;
}

export interface DayCell {
  day: string;
  number: number;
  /** 0 Sunday … 6 Saturday */
  weekday: number;
  inMonth: boolean;
  inRange: boolean;
  rokuyo: string;
  holiday: string;
  dayOff: boolean;
  /** A suggested day off or 大安. */
  marked: boolean;
  /** 「届出の期限」, 「役所は休み（土曜日）」, or empty. */
  mark: string;
  /** An office is closed (the 出生届's month). */
  closed: boolean;
  deadline: boolean;
  /** 「令和8年4月19日(日)・大安・おすすめの日」 */
  label: string;
}

export interface MonthView {
  year: number;
  month: number;
  /** 「2026年（令和8年）4月」 */
  title: string;
  hasPrevious: boolean;
  hasNext: boolean;
  cells: DayCell[];
}

export interface EventView {
  uid: string;
  day: string;
  summary: string;
  description: string;
  dayText: string;
  /** "20260419/20260420" */
  dates: string;
}

export interface CalendarView {
  /** The .ics file; "" when nothing can be written. */
  text: string;
  fileName: string;
  events: EventView[];
  message: string;
  leftOutLine: string;
}

export type DayMove = 'previousDay' | 'nextDay' | 'previousWeek' | 'nextWeek' | 'weekStart' |
  'weekEnd' | 'previousMonth' | 'nextMonth' | 'previousYear' | 'nextYear';

export const INPUT_BOXES: Record<keyof Inputs, string>;

export class Core {
  version(): string;
  start(): Session;
  /** `today`: "2026-12-13", for the days left and the next event; "" for none. */
  apply(session: Session, actions: Action[], today?: string): Step;
  month(session: Session, box: string, year: number, month: number, today?: string): MonthView;
  moveDay(day: string, move: DayMove): string;
  dayNote(session: Session, box: string, day: string): string;
  calendar(session: Session, stamp: string, planId?: string): CalendarView;
  share(session: Session, today: string, link: string): string;
  customaryCounts(sex: string): { omiyaDays: string; eatDays: string };
  pageInputs(inputs: Partial<Inputs>): Inputs;
  /** A plan's inputs with each count still the custom's as the custom gives it for the sex. */
  followCustom(inputs: Partial<Inputs>, custom: { omiyaDays: boolean; eatDays: boolean }): Inputs;
  prepare(): void;
  fileName(name: string, extension: string): string;
}

export function loadCore(options?: { wasmBinary?: ArrayBuffer | Uint8Array }): Promise<Core>;
export function calendarStamp(date?: Date): string;
export function localDay(date?: Date): string;
