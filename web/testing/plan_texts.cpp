// Prints, as JSON, what the core's session says (plan/session.h):
//
//   cases    for a table of inputs, as a link opens them (the kept plan
//            made into a session again, page_inputs.h's RestoredSession),
//            the very view the page receives (page_view.h's ViewOfPage) on
//            the tests' day, written as the page receives it
//            (page_view_json.h), and the plan as the page says it for each
//            box;
//   scripts  the family's scripts (plan/testing/family_scripts.h), with the
//            boxes as the page heads them, the message and the faults in the
//            page's words after each step that is not typing;
//   strings  texts of every kind of byte as the core writes them in JSON,
//            beside their bytes.
//
// The web page's tests compare what the page shows with this, as the
// window's tests compare the window, so that the two cannot drift apart.
//
//   web_plan_texts > texts.json

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/era.h"
#include "milestones/milestones.h"
#include "milestones/notes.h"
#include "plan/adulthood.h"
#include "plan/box_names.h"
#include "plan/good_days.h"
#include "plan/messages.h"
#include "plan/page.h"
#include "plan/page_inputs.h"
#include "plan/page_view.h"
#include "plan/page_view_json.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "plan/testing/family_scripts.h"
#include "plan/wording.h"

namespace {

using namespace pelundra;

struct Chosen {
  std::string_view box;
  int daysAfterRule;             // the day chosen, counted from the rule's day
  std::string_view forBirthday;  // the birthday it was chosen for; empty: the inputs'
};

struct Case {
  std::string_view name, birthday, sex, omiyaDays, eatDays;
  std::vector<Chosen> chosen;
  std::vector<std::string> done = {};  // the steps ticked, as the link carries them
};

// Birthdays in the forms a family types, the eras' edges, leap days, the
// school year's edge, festivals moved to the next year, the ends of the 六曜
// and of the range, and inputs that make each of the messages.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"はなこ", "2026/3/15", "2", "31", "100", {}},
      {"はなこ", "1989/1/1", "2", "31", "100", {}},
      {"たろう", "1989/1/7", "1", "30", "110", {}},
      {"", "平成元年1月8日", "1", "30", "100", {}},
      {"さくら", "令和元年5月1日", "2", "32", "120", {}},
      {"", "R8.3.15", "２", "31", "100", {}},
      {"ゆうと", "２０２４／２／２９", "1", "30", "100", {}},
      {"", "2025/4/1", "2", "31", "100", {}},
      {"", "2025/4/2", "1", "30", "100", {}},
      {"ひな", "2026/2/10", "2", "31", "100", {}},
      {"", "2026/4/10", "1", "30", "100", {}},
      {"", "1926/1/1", "1", "30", "100", {}},
      {"", "2100/12/20", "2", "31", "100", {}},
      {"", "2026-12-24T10:30", "2", "", "", {}},
      {"", "2026-12-23T15:00Z", "1", "30", "100", {}},
      {"", "19890108", "1", "30.5", "100日", {}},
      {"  名前　", "2026/12/24(木)", "2", "31", "100", {}},
      {"はなこ", "2026/3/15", "", "31", "100", {}},
      {"はなこ", "2026/3/15", "3", "99999999", "-99999999", {}},
      // The 出生届's deadline moved by the year's end and by a 振替休日.
      {"", "2026/12/16", "1", "30", "100", {}},
      {"", "2026/4/23", "2", "31", "100", {}},
      {"", "2026/2/30", "2", "31", "100", {}},
      {"", "令和元年4月30日", "2", "31", "100", {}},
      {"", "2026/12/24(金)", "2", "31", "100", {}},
      {"", "abc", "2", "31", "100", {}},
      // A birthday inside a sentence: its one date, or two named.
      {"", "2026年12月17日生まれ、予定日は2026年12月24日でした", "2", "31", "100", {}},
      {"", "3人目、2026年12月17日生まれです", "2", "31", "100", {}},
      {"", "1925/12/31", "1", "30", "100", {}},
      {"", "9999/12/31", "1", "30", "100", {}},
      // 成人 on the page: a 29 February whose 18th year has none and whose
      // 20th has one, and one who came of age when the law changed.
      {"", "2028/2/29", "2", "31", "100", {}},
      {"", "2003/1/1", "1", "30", "100", {}},
      // Days chosen: beside the rule's, for this birthday and for another.
      {"はなこ",
       "2026/3/15",
       "2",
       "31",
       "100",
       {{"txtomiya", 1, ""},
        {"txteat", -2, ""},
        {"txtsan1", 7, ""},
        {"txtsan2", 0, ""},
        {"txttodoke", 20, ""},
        {"txtseku", -3, ""}},
       // One that names no step, which the core leaves out.
       {"allowance", "rota-first", "no-such-step"}},
      {"たろう",
       "2026/3/16",
       "1",
       "30",
       "100",
       {{"txtomiya", 2, "2026-03-15"}, {"txtbirthday", 0, "2026-03-15"}}},
  };
  return cases;
}

std::string Json(std::string_view text) { return JsonString(text); }

// One more item of a JSON list.
void AppendItem(std::string& list, const std::string& item);

std::string List(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) AppendItem(out, Json(t));
  return "[" + out + "]";
}

void AppendItem(std::string& list, const std::string& item) {
  if (!list.empty()) list += ',';
  list += item;
}

std::string Iso(std::optional<CalendarDate> day) {
  return day ? FormatDate(*day, "yyyy-mm-dd") : std::string{};
}

// The text the row's button writes into `box` for `inputs`, if any.
std::optional<std::string> RuleText(std::string_view box, const MilestoneInputs& inputs) {
  const auto key = MilestoneKeyOfBox(box);
  if (!key) return std::nullopt;
  const MilestoneResult result = EvaluateMilestone(*key, inputs);
  if (const auto* writes = std::get_if<Writes>(&result)) {
    for (const BoxWrite& w : writes->writes) {
      if (w.box == box) return w.text;
    }
  }
  return std::nullopt;
}

constexpr Input kMessageInputs[] = {Input::birthday, Input::sex, Input::omiyaDays, Input::eatDays};

// What stands at each input box, in the page's words.
std::string FaultsJson(const Session& session) {
  std::string json;
  for (const Input input : kMessageInputs) {
    AppendItem(json, Json(NameOf(input)) + ":" + Json(PageFaultAt(session, input).value_or("")));
  }
  return "{" + json + "}";
}

// The day the page's tests read from the clock (web/tests/browser.mjs).
constexpr CalendarDate kTestsToday = MakeDate(1925, 12, 31);

std::string CaseJson(const Case& c) {
  // As the page holds a link's inputs.
  const MilestoneInputs inputs = PageInputs({std::string{c.birthday}, std::string{c.sex},
                                             std::string{c.omiyaDays}, std::string{c.eatDays}});
  const auto birthday = ParseDateText(inputs.birthdayText);

  // As a link opens the plan: the days chosen, each for the birthday it
  // was chosen under, then the inputs and every row pressed.
  std::vector<KeptChoice> kept;
  std::string chosenJson;
  for (const Chosen& chosen : c.chosen) {
    const auto forBirthday =
        chosen.forBirthday.empty() ? birthday : ParseDateText(chosen.forBirthday);
    MilestoneInputs then = inputs;
    then.birthdayText = forBirthday ? FormatDate(*forBirthday, "yyyy/mm/dd") : "";
    const auto rule = RuleText(chosen.box, then);
    const auto ruleDay = rule ? ParseDateText(*rule) : std::nullopt;
    const auto day = ruleDay ? AddDays(*ruleDay, chosen.daysAfterRule) : std::nullopt;
    if (!day) {
      std::fprintf(stderr, "No day to choose for %.*s\n", static_cast<int>(chosen.box.size()),
                   chosen.box.data());
      std::exit(1);
    }
    kept.push_back({std::string{chosen.box}, *day, forBirthday});
    AppendItem(chosenJson, "{\"box\":" + Json(chosen.box) + ",\"day\":" + Json(Iso(day)) +
                               ",\"forBirthday\":" + Json(Iso(forBirthday)) + "}");
  }
  const Session session = RestoredSession({std::string{c.name}, inputs}, kept, c.done);
  PageViewInputs in;
  in.session = session;
  in.today = kTestsToday;
  const std::string view = PageViewJson(ViewOfPage(in));

  const Plan plan = PlanOf(session);
  std::string rowsJson;
  for (const PlanRow& row : plan.rows) {
    const Milestone& m = MilestoneOf(row.key);
    std::string dates;
    // The page's 成人: its own two days, as the core gives them.
    if (row.key == MilestoneKey::adu) {
      for (const AdultDate& a : PageAdultDates(plan.birthday)) {
        const auto day = plan.showsDates() ? a.day : std::nullopt;
        std::string notes;
        if (day) {
          for (const std::string& line : a.notes) AppendItem(notes, Json(line));
        }
        AppendItem(dates, "{\"box\":" + Json(a.box) +
                              ",\"text\":" + Json(day ? TodayDateText(*day) : "") +
                              ",\"label\":" + Json(a.label) + ",\"ageText\":\"\"" +
                              ",\"rokuyoAndHoliday\":" + Json(day ? RokuyoAndHoliday(*day) : "") +
                              ",\"notes\":[" + notes +
                              "],\"origins\":\"\",\"countNote\":\"\",\"goodDays\":[]}");
      }
    } else {
      for (const PlannedDate& d : row.dates) {
        const PageDate page = PageDateOf(row, d);
        std::string notes, goodDays;
        for (const std::string& line : page.notes) AppendItem(notes, Json(line));
        const std::vector<GoodDay> good = PageGoodDays(plan, row.key, d);
        for (std::size_t i = 0; i < good.size() && i < kRowGoodDays; ++i) {
          AppendItem(goodDays, Json(good[i].text));
        }
        AppendItem(dates, "{\"box\":" + Json(d.box) + ",\"text\":" + Json(page.headline) +
                              ",\"label\":" + Json(page.label) + ",\"ageText\":" + Json(d.ageText) +
                              ",\"rokuyoAndHoliday\":" + Json(page.rokuyoAndHoliday) +
                              ",\"notes\":[" + notes + "],\"origins\":" + Json(page.origins) +
                              ",\"countNote\":" + Json(d.countNote) + ",\"goodDays\":[" + goodDays +
                              "]}");
      }
    }
    if (!rowsJson.empty()) rowsJson += ",\n   ";
    rowsJson += "{\"key\":" + Json(m.stem) + ",\"caption\":" + Json(PlainCaption(m.key)) +
                ",\"explanation\":" + Json(PageExplanation(m.key)) + ",\"dates\":[" + dates + "]}";
  }
  std::string deadline = "{}";
  if (plan.birthday) {
    if (const auto d = RegistrationDeadlineOf(*plan.birthday)) {
      deadline = "{\"text\":" + Json(d->text) + ",\"reason\":" + Json(d->reason) + "}";
    }
  }
  return " {\"inputs\":{\"name\":" + Json(c.name) + ",\"birthday\":" + Json(c.birthday) +
         ",\"sex\":" + Json(c.sex) + ",\"omiyaDays\":" + Json(c.omiyaDays) +
         ",\"eatDays\":" + Json(c.eatDays) + "},\n  \"page\":{\"sex\":" + Json(inputs.sexText) +
         ",\"omiyaDays\":" + Json(inputs.omiyaDaysText) +
         ",\"eatDays\":" + Json(inputs.eatDaysText) + "},\"deadline\":" + deadline +
         ",\n  \"heading\":" + Json(PrintedHeading(c.name)) +
         ",\"showsDates\":" + (plan.showsDates() ? "true" : "false") + ",\"chosen\":[" +
         chosenJson + "],\"done\":" + List(c.done) + ",\n  \"messages\":" + FaultsJson(session) +
         ",\n  \"rows\":[" + rowsJson + "],\n  \"view\":" + view + "}";
}

std::string_view KindName(testing_support::ScriptStep::Kind kind) {
  using K = testing_support::ScriptStep::Kind;
  switch (kind) {
    case K::type:
      return "type";
    case K::pressAll:
      return "pressAll";
    case K::choose:
      return "choose";
    case K::back:
      break;
  }
  return "back";
}

std::string ScriptJson(const testing_support::FamilyScript& script) {
  std::vector<Action> actions;
  std::string steps;
  for (const testing_support::ScriptStep& step : script.steps) {
    actions.push_back(testing_support::ActionOf(step));
    std::string after = "null";
    if (step.kind != testing_support::ScriptStep::Kind::type) {
      const Step core = ApplyEach(PageSession(), actions);
      std::string boxes;
      const Plan plan = PlanOf(core.session);
      for (const PlanRow& row : plan.rows) {
        if (row.key == MilestoneKey::adu) {
          // The page's own 成人 lines.
          for (const AdultDate& a : PageAdultDates(plan.birthday)) {
            const auto day = plan.showsDates() ? a.day : std::nullopt;
            AppendItem(boxes, Json(a.box) + ":" + Json(day ? TodayDateText(*day) : ""));
          }
          continue;
        }
        for (const PlannedDate& d : row.dates) {
          AppendItem(boxes, Json(d.box) + ":" + Json(PageDateOf(row, d).headline));
        }
      }
      const std::string message = core.said ? PageMessage(core.session, *core.said) : "";
      after = "{\"boxes\":{" + boxes + "},\"message\":" + Json(message) +
              ",\"messageBox\":" + Json(core.said ? BoxNameOf(*core.said) : "") +
              ",\"faults\":" + FaultsJson(core.session) +
              ",\"showsDates\":" + (PlanOf(core.session).showsDates() ? "true" : "false") + "}";
    }
    AppendItem(steps, "\n   {\"kind\":" + Json(KindName(step.kind)) + ",\"box\":" + Json(step.box) +
                          ",\"text\":" + Json(step.text) + ",\"after\":" + after + "}");
  }
  return " {\"name\":" + Json(script.name) + ",\"steps\":[" + steps + "]}";
}

// Texts of every kind of byte: the control characters, quotes, Japanese
// and an emoji, and UTF-8 cut short, overlong, a surrogate, past U+10FFFF.
std::string StringsJson() {
  std::string controls;
  for (char c = 0; c < 0x20; ++c) controls += c;
  const std::string texts[] = {
      controls + "\"\\/\x7f",
      "はなちゃん（2026/3/15）\xf0\x9f\x8e\x89",
      "\xe3\x81"
      "a\xe3\x81\xe3\x81\x82\xf0\x9f\x8e",
      "\xff\x80\xc0\x80\xe0\x80\x80\xed\xa0\x80\xed\x9f\xbf\xf4\x90\x80\x80\xf4\x8f\xbf\xbf",
  };
  std::string out;
  for (const std::string& text : texts) {
    std::string bytes;
    for (const char c : text) AppendItem(bytes, std::to_string(static_cast<unsigned char>(c)));
    AppendItem(out, "\n {\"bytes\":[" + bytes + "],\"json\":" + JsonString(text) + "}");
  }
  return out;
}

}  // namespace

int main() {
  std::string cases, scripts;
  for (const Case& c : Cases()) cases += (cases.empty() ? "" : ",\n") + CaseJson(c);
  for (const auto& script : testing_support::FamilyScripts()) {
    scripts += (scripts.empty() ? "" : ",\n") + ScriptJson(script);
  }
  std::printf("{\"cases\":[\n%s],\n\"scripts\":[\n%s],\n\"strings\":[%s]}\n", cases.c_str(),
              scripts.c_str(), StringsJson().c_str());
  return 0;
}
