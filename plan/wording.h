// What happened, in words: the window's and the phone page's.
//
// `Apply` says what an action did as data (session.h's `Said`, `Fault`);
// each surface says it in its own words, here and nowhere else. The window
// keeps its own sentences; the page says the same in a parent's words of
// today: a day in the reigning era with the Western year, the sex as its two
// buttons, and a count that leaves the calendar with the counts that work.
//
//   DayChosen{{omiya, 0}, 2026-04-19}
//       window  「平成38年(2026年）04月19日(日曜日)にしました」
//       page    「令和8年(2026年)4月19日(日)にしました」
//   RowNotWritten{seku, NoChange{}}
//       window  「性別の欄に、男の子は１、女の子は２を入力して下さい。」
//       page    「男の子か女の子を選ぶと、初節句と七五三の日も出ます。」
//   DateOutOfRange{"txtomiya2", false, -23011, 2925956} (birthday 1989/1/1)
//       window  「お宮参りの生後日数は、この生年月日では -23011～2925956 日の間で入力して下さい。」
//       page    「お宮参りの日数では9999年より後の日になります。この生年月日では
//                2925956日までにして下さい（生まれた日を0日目として数えます）。」
//
// The session is the one the action left: a row written is said with what
// its boxes hold.

#ifndef PELUNDRA_PLAN_WORDING_H_
#define PELUNDRA_PLAN_WORDING_H_

#include <optional>
#include <string>
#include <string_view>

#include "plan/box_names.h"
#include "plan/session.h"

namespace pelundra {

std::string WindowMessage(const Session& session, const Said& said);
std::string PageMessage(const Session& session, const Said& said);

std::string WindowFaultWords(const Fault& fault);
std::string PageFaultWords(const Fault& fault);

// What stands at an input at fault (session.h's FaultAt), in each surface's
// words; nothing when no row's fault names it.
std::optional<std::string> WindowFaultAt(const Session& session, Input input);
std::optional<std::string> PageFaultAt(const Session& session, Input input);

// What the window says once the family pauses typing in an input whose
// message it has said (`heard`, the words it said last): the new reason
// when another fault stands there, one short notice when none does
// (「生年月日を直しました」), nothing while the same fault stands.
//
//   "2026/2/30" heard, "2026/2/3" typed   -> 「生年月日を直しました」
//   "2026/2/30" heard, "2026/2/301" typed -> 「生年月日を読み取れません。…」
std::optional<std::string> WindowRecheck(const Session& session, Input input,
                                         std::string_view heard);

// The name of the box a message speaks of (box_names.h): the input at fault,
// the date box acted on, or empty for the plan as a whole.
std::string_view BoxNameOf(const Said& said);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_WORDING_H_
