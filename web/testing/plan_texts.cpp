// Prints, as JSON, what the core says of a table of inputs: for each, every
// row's boxes as the window fills them (each row's button pressed for the
// inputs, then the days chosen in the day chooser written in the row's own
// pattern) and the plan's texts of each box, with the message of each row
// that writes nothing. The web page's tests compare what the page shows with
// this, so that the page and the window cannot drift apart.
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
#include "milestones/explanations.h"
#include "milestones/milestones.h"
#include "plan/messages.h"
#include "plan/plan.h"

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
      {"", "2026/2/30", "2", "31", "100", {}},
      {"", "令和元年4月30日", "2", "31", "100", {}},
      {"", "2026/12/24(金)", "2", "31", "100", {}},
      {"", "abc", "2", "31", "100", {}},
      {"", "1925/12/31", "1", "30", "100", {}},
      {"", "9999/12/31", "1", "30", "100", {}},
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
        {"txtseku", -3, ""}}},
      {"たろう",
       "2026/3/16",
       "1",
       "30",
       "100",
       {{"txtomiya", 2, "2026-03-15"}, {"txtbirthday", 0, "2026-03-15"}}},
  };
  return cases;
}

std::string Json(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// One more item of a JSON list.
void AppendItem(std::string& list, const std::string& item) {
  if (!list.empty()) list += ',';
  list += item;
}

std::string Iso(std::optional<CalendarDate> day) {
  return day ? FormatDate(*day, "yyyy-mm-dd") : std::string{};
}

std::optional<MilestoneKey> KeyOfBox(std::string_view box) {
  for (const Milestone& m : kMilestones) {
    for (std::string_view name : m.outputBoxes()) {
      if (name == box) return m.key;
    }
  }
  return std::nullopt;
}

// The text the row's button writes into `box` for `inputs`, if any.
std::optional<std::string> RuleText(std::string_view box, const MilestoneInputs& inputs) {
  const auto key = KeyOfBox(box);
  if (!key) return std::nullopt;
  const MilestoneResult result = EvaluateMilestone(*key, inputs);
  if (const auto* writes = std::get_if<Writes>(&result)) {
    for (const BoxWrite& w : writes->writes) {
      if (w.box == box) return w.text;
    }
  }
  return std::nullopt;
}

void Print(const Case& c, bool last) {
  const MilestoneInputs inputs{std::string{c.birthday}, std::string{c.sex},
                               std::string{c.omiyaDays}, std::string{c.eatDays}};
  const auto birthday = ParseDateText(inputs.birthdayText);

  // Every row's button, as Ctrl+Return presses them.
  PlanBoxes boxes = AllPressed(inputs);
  std::string rowsJson;
  // Then the days chosen, each in its row's pattern, for the birthday it was
  // chosen under.
  std::string chosenJson;
  for (const Chosen& chosen : c.chosen) {
    const auto forBirthday =
        chosen.forBirthday.empty() ? birthday : ParseDateText(chosen.forBirthday);
    MilestoneInputs then = inputs;
    then.birthdayText = forBirthday ? FormatDate(*forBirthday, "yyyy/mm/dd") : "";
    const auto rule = RuleText(chosen.box, then);
    const auto ruleDay = rule ? ParseDateText(*rule) : std::nullopt;
    const auto day = ruleDay ? AddDays(*ruleDay, chosen.daysAfterRule) : std::nullopt;
    const auto key = KeyOfBox(chosen.box);
    const auto text = day && key ? EraDatedText(*day, DayPatternOf(*key)) : std::nullopt;
    if (!text) {
      std::fprintf(stderr, "No day to choose for %.*s\n", static_cast<int>(chosen.box.size()),
                   chosen.box.data());
      std::exit(1);
    }
    boxes[std::string{chosen.box}] = {*text, BoxOrigin::chosen, forBirthday};
    if (!chosenJson.empty()) chosenJson += ",";
    chosenJson += "{\"box\":" + Json(chosen.box) + ",\"day\":" + Json(Iso(day)) +
                  ",\"forBirthday\":" + Json(Iso(forBirthday)) + "}";
  }

  const Plan plan = MakePlan({std::string{c.name}, inputs}, boxes);
  for (const PlanRow& row : plan.rows) {
    const Milestone& m = MilestoneOf(row.key);
    std::string dates;
    for (const PlannedDate& d : row.dates) {
      std::string notes, goodDays;
      for (const std::string& line : d.notes) AppendItem(notes, Json(line));
      for (const GoodDay& g : d.goodDays) AppendItem(goodDays, Json(g.text));
      if (!dates.empty()) dates += ",";
      dates += "{\"box\":" + Json(d.box) + ",\"text\":" + Json(d.text) +
               ",\"ageText\":" + Json(d.ageText) +
               ",\"rokuyoAndHoliday\":" + Json(d.rokuyoAndHoliday) + ",\"notes\":[" + notes +
               "],\"origins\":" + Json(d.origins) + ",\"goodDays\":[" + goodDays + "]}";
    }
    if (!rowsJson.empty()) rowsJson += ",\n   ";
    rowsJson += "{\"key\":" + Json(m.stem) + ",\"caption\":" + Json(m.caption) +
                ",\"explanation\":" + Json(DefaultExplanation(m.key)) +
                ",\"message\":" + Json(MessageOf(row.now)) +
                ",\"boxAtFault\":" + Json(BoxAtFault(row.now)) + ",\"dates\":[" + dates + "]}";
  }
  std::printf(
      " {\"inputs\":{\"name\":%s,\"birthday\":%s,\"sex\":%s,\"omiyaDays\":%s,\"eatDays\":%s},\n"
      "  \"heading\":%s,\"chosen\":[%s],\n  \"rows\":[%s]}%s\n",
      Json(c.name).c_str(), Json(c.birthday).c_str(), Json(c.sex).c_str(),
      Json(c.omiyaDays).c_str(), Json(c.eatDays).c_str(), Json(PlanHeading(c.name)).c_str(),
      chosenJson.c_str(), rowsJson.c_str(), last ? "" : ",");
}

}  // namespace

int main() {
  std::printf("[\n");
  const auto& cases = Cases();
  for (std::size_t i = 0; i < cases.size(); ++i) Print(cases[i], i + 1 == cases.size());
  std::printf("]\n");
  return 0;
}
