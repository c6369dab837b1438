#include "milestones/first_steps.h"

#include <algorithm>

#include "calendar/ages.h"
#include "calendar/order.h"
#include "milestones/notes.h"

namespace pelundra {
namespace {

// 「15日目の5月3日は役所の休み（憲法記念日）のため」: why a last day moved.
std::string MovedBecause(int days, CalendarDate nominal, CalendarDate moved) {
  if (nominal == moved) return {};
  return std::to_string(days) + "日目の" + std::to_string(MonthOf(nominal)) + "月" +
         std::to_string(DayOf(nominal)) + "日は役所の休み（" + OfficeClosedBecause(nominal) +
         "）のため";
}

// A municipal "within N days" from the birth: the day after the birth is
// day 1 (民法140条), a closed last day moves to the next open one (地方自治法
// 4条の2第4項 and the city's 休日条例).
struct MunicipalLastDay {
  std::optional<CalendarDate> day;
  std::string moved;
};
MunicipalLastDay MunicipalWithin(CalendarDate birthday, int days) {
  const auto nominal = WithinDays(birthday, days);
  if (!nominal) return {};
  const auto open = OpenDayFrom(*nominal);
  if (!open) return {};
  return {open, MovedBecause(days, *nominal, *open)};
}

std::optional<CalendarDate> DayAfter(std::optional<CalendarDate> day) {
  return day ? AddDays(*day, 1) : std::nullopt;
}

constexpr std::string_view kCity = "お住まいの市区町村";
constexpr std::string_view kClinic = "小児科など（市区町村が委託する医療機関）";
// Who may be vaccinated, and at what ages: 予防接種法施行令1条の3; the
// standard ages: the ministry's 定期接種実施要領.
constexpr std::string_view kVaccinationLaw = "予防接種法施行令1条の3・定期接種実施要領";

}  // namespace

namespace {
const FirstStep* StepNamed(std::string_view id) {
  // Any birthday far from the range's ends has every step.
  static const std::vector<FirstStep> every = FirstStepsOf(MakeDate(2000, 1, 1));
  const auto it =
      std::find_if(every.begin(), every.end(), [&](const FirstStep& s) { return s.id == id; });
  return it == every.end() ? nullptr : &*it;
}
}  // namespace

bool IsFirstStepId(std::string_view id) { return StepNamed(id) != nullptr; }

std::string FirstStepName(std::string_view id) {
  const FirstStep* step = StepNamed(id);
  return step ? std::string{step->name} : std::string{};
}

std::vector<FirstStep> FirstStepsOf(CalendarDate birthday) {
  if (!birthday.ok()) return {};
  const auto months = [&](int n) { return MonthsReached(birthday, n); };
  const auto days = [&](int n) { return AddDays(birthday, n); };
  std::vector<FirstStep> steps;
  // A step is kept only when every day it names is in range.
  const auto add = [&](FirstStep step, std::initializer_list<std::optional<CalendarDate>> needed) {
    for (const auto& d : needed) {
      if (!d) return;
    }
    step.orderDay = *(step.standardFrom ? step.standardFrom
                      : step.from       ? step.from
                      : step.last       ? step.last
                                        : needed.begin()[0]);
    steps.push_back(std::move(step));
  };

  // 児童手当法8条2項: paid from the month after the claim's; a claim within
  // 15 days of the birth (同条3項, the 15日特例) is taken as made in the
  // birth's month. 7条: the claim, to the city (公務員: the employer).
  {
    const MunicipalLastDay last = MunicipalWithin(birthday, 15);
    add({.id = "allowance",
         .name = "児童手当の認定請求",
         .last = last.day,
         .counting = "生まれた日の翌日から15日以内。最後の日が役所の休みなら、次に開いている日まで",
         .moved = last.moved,
         .law = "児童手当法7条・8条",
         .who = "お住まいの市区町村（公務員は勤務先）",
         .note = "この日までに出すと、生まれた月の翌月分から受け取れます（生まれた月のうちに出した"
                 "ときも同じです）。遅れると、遅れた月の数だけ受け取れない月が出ます。"},
        {last.day});
  }
  // 健康保険法施行規則38条: the 被扶養者（異動）届 within 5 days, through the
  // employer. Insurers differ on a last day that falls on a day off; the
  // day is not moved.
  {
    const auto last = WithinDays(birthday, 5);
    add({.id = "employee-insurance",
         .name = "健康保険の被扶養者（異動）届",
         .last = last,
         .counting = "生まれた日の翌日から5日以内。休みの日でも期限が延びない保険者があります",
         .law = "健康保険法施行規則38条",
         .who = "勤務先（協会けんぽ・健康保険組合へ）",
         .note = "親が勤め先の健康保険に入っているときです。"},
        {last});
  }
  // 国民健康保険法9条, 施行規則2条: the 世帯主 within 14 days, at the city.
  {
    const MunicipalLastDay last = MunicipalWithin(birthday, 14);
    add({.id = "national-insurance",
         .name = "国民健康保険の加入の届出",
         .last = last.day,
         .counting = "生まれた日の翌日から14日以内。最後の日が役所の休みなら、次に開いている日まで",
         .moved = last.moved,
         .law = "国民健康保険法9条・同法施行規則2条",
         .who = "お住まいの市区町村（世帯主が届け出ます）",
         .note = "親が国民健康保険に入っているときです。"},
        {last.day});
  }
  // Each city's own ordinance: no national day.
  add({.id = "medical-aid",
       .basis = StepBasis::reminder,
       .name = "子ども医療費助成の申請",
       .counting = "市区町村ごとの決まり（15日以内、1か月以内などが多い）",
       .law = "市区町村の条例・規則",
       .who = kCity,
       .note = "健康保険に入ってから申請します。遅れると、生まれた日からの助成を受けられないことが"
               "あります。"},
      {days(15)});
  // 母子保健法11条: a visit while the baby is a 新生児, one who has not yet
  // passed 28 days after the birth (同法6条5項).
  add({.id = "newborn-visit",
       .kind = StepKind::checkup,
       .basis = StepBasis::reminder,
       .name = "新生児訪問",
       .last = days(28),
       .counting = "生まれてから28日を過ぎるまで（新生児の間）",
       .law = "母子保健法11条",
       .who = "お住まいの市区町村（保健師・助産師）",
       .note = "母子健康手帳の出生連絡票（はがき）を出すと、市区町村から連絡があります。"},
      {days(28)});
  // The 1か月児健診 the state subsidises since 2023: after 27 days, before
  // 6 weeks. The clinic sets the day.
  add({.id = "one-month-checkup",
       .kind = StepKind::checkup,
       .basis = StepBasis::reminder,
       .name = "1か月児健診",
       .from = days(28),
       .last = days(41),
       .counting = "生後27日を過ぎてから6週になる前まで（目安）",
       .law = "母子保健法13条",
       .who = "出産した病院・小児科"},
      {days(28), days(41)});
  // 児童福祉法6条の3第4項: every home with a baby, by 生後4か月.
  add({.id = "home-visit",
       .kind = StepKind::checkup,
       .basis = StepBasis::reminder,
       .name = "乳児家庭全戸訪問（こんにちは赤ちゃん訪問）",
       .last = months(4),
       .counting = "生後4か月になるまで",
       .law = "児童福祉法6条の3第4項",
       .who = kCity},
      {months(4)});

  const auto vaccination =
      [&](std::string_view id, std::string_view name, std::optional<CalendarDate> from,
          std::optional<CalendarDate> last, std::optional<CalendarDate> standardFrom,
          std::optional<CalendarDate> standardLast, std::string_view counting) {
        add({.id = id,
             .kind = StepKind::vaccination,
             .name = name,
             .from = from,
             .last = last,
             .standardFrom = standardFrom,
             .standardLast = standardLast,
             .counting = counting,
             .law = kVaccinationLaw,
             .who = kClinic},
            {from, last});
      };
  // The last dose of ロタ: a last day only.
  const auto lastDose = [&](std::string_view id, std::string_view name,
                            std::optional<CalendarDate> last, std::string_view counting) {
    add({.id = id,
         .kind = StepKind::vaccination,
         .name = name,
         .last = last,
         .counting = counting,
         .law = kVaccinationLaw,
         .who = kClinic},
        {last});
  };
  constexpr std::nullopt_t none = std::nullopt;
  vaccination("hepatitis-b", "B型肝炎", birthday, months(12), months(2), months(9),
              "1歳になるまで。標準は生後2か月から9か月になるまで");
  // ロタ: the birth day is 出生0週0日; the first dose from 6週0日 to 14週6日
  // after, the standard from 生後2月; the last by 24週0日 (1価) or 32週0日 (5価).
  vaccination("rota-first", "ロタウイルス（1回目）", days(42), days(104), months(2), days(104),
              "出生6週0日後から14週6日後まで（生まれた日が0週0日）。標準は生後2か月から");
  lastDose("rota-last-1", "ロタウイルス（1価ワクチンの最後の回）", days(168),
           "出生24週0日後まで（2回接種のワクチン）");
  lastDose("rota-last-5", "ロタウイルス（5価ワクチンの最後の回）", days(224),
           "出生32週0日後まで（3回接種のワクチン）");
  vaccination("five-in-one", "五種混合（ジフテリア・百日せき・破傷風・ポリオ・ヒブ）", months(2),
              months(90), months(2), months(7),
              "生後2か月から90か月（7歳6か月）になるまで。標準は生後7か月になるまでに始めます");
  vaccination("pneumococcal", "小児肺炎球菌", months(2), months(60), months(2), months(7),
              "生後2か月から60か月（5歳）になるまで。標準は生後7か月になるまでに始めます");
  vaccination("bcg", "BCG", birthday, months(12), months(5), months(8),
              "1歳になるまで。標準は生後5か月から8か月になるまで");
  vaccination("japanese-encephalitis", "日本脳炎（1期）", months(6), months(90), months(36),
              months(48), "生後6か月から90か月（7歳6か月）になるまで。標準は3歳から4歳になるまで");
  vaccination("mr-1", "MR（麻しん風しん）1期", months(12), months(24), none, none,
              "1歳から2歳になるまで");
  vaccination("varicella", "水痘（みずぼうそう）", months(12), months(36), months(12), months(15),
              "1歳から3歳になるまで。1回目の標準は1歳から1歳3か月になるまで");

  // 母子保健法12条: 満1歳6か月を超え満2歳に達しない, 満3歳を超え満4歳に
  // 達しない; the day is the city's notice.
  const auto checkup = [&](std::string_view id, std::string_view name, int over, int under,
                           std::string_view counting) {
    const auto from = DayAfter(months(over)), last = months(under);
    add({.id = id,
         .kind = StepKind::checkup,
         .name = name,
         .from = from,
         .last = last,
         .counting = counting,
         .law = "母子保健法12条",
         .who = kCity},
        {from, last});
  };
  checkup("checkup-18-months", "1歳6か月児健診", 18, 24,
          "1歳6か月を過ぎてから2歳になるまで。日時は市区町村のお知らせで決まります");
  checkup("checkup-3-years", "3歳児健診", 36, 48,
          "3歳を過ぎてから4歳になるまで。日時は市区町村のお知らせで決まります");

  // 健康保険法193条: the right to a benefit ends two years from the day it
  // can be claimed, the day after the birth; 101条: the 出産育児一時金.
  {
    const auto last = PeriodEnd(days(1).value_or(birthday), 24);
    add({.id = "childbirth-lump-sum",
         .name = "出産育児一時金（差額の請求）",
         .last = days(1) ? last : std::nullopt,
         .counting = "生まれた日の翌日から2年で請求できなくなります",
         .law = "健康保険法101条・193条",
         .who = "出産した人が入っている健康保険（扶養されているときは、扶養している人の保険）",
         .note =
             "直接支払制度を使ったときは、出産費用が一時金より少なかった差額だけを請求します。"},
        {days(1) ? last : std::nullopt});
  }
  // マイナンバー法施行規則: under one year old, no photograph on the
  // application; a card issued under five is valid until the fifth birthday.
  add({.id = "my-number-card",
       .name = "マイナンバーカードの申請（1歳になるまでは顔写真なし）",
       .last = months(12),
       .counting = "1歳の誕生日の前の日までの申請なら、顔写真がいりません",
       .law = "マイナンバー法施行規則",
       .who = kCity,
       .note = "申請するかどうかは任意です。"},
      {months(12)});
  add({.id = "my-number-card-renewal",
       .basis = StepBasis::reminder,
       .name = "マイナンバーカードの更新（5歳の誕生日）",
       .last = AddYears(birthday, 5),
       .counting = "5歳になる前に作ったカードは、5歳の誕生日まで使えます",
       .law = "マイナンバー法施行規則",
       .who = kCity},
      {AddYears(birthday, 5)});

  SortByKey(steps, [](const FirstStep& s) { return DayKey(s.orderDay); });
  return steps;
}

}  // namespace pelundra
