// The plan as the phone page tells it: in the words of parents of today.
//
// The window keeps its own texts (every year in 平成, the 出生届 box as the
// 15th day). The page reads the same plan and says it as a parent of today
// expects, by concept:
//
//   date_words.h     days in today's words, and how far they are from today
//   registration.h   the 出生届's legal deadline and the days to file
//   page_inputs.h    the inputs as the page holds them, the custom's counts,
//                    a kept plan made into a session again
//   sharing.h        the page's events, the printed heading, the calendar
//                    file with Google's links, the text sent to the family
//   page_view.h      everything the page shows, as one value
//
// and here, the page's words at an input box at fault.
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_PAGE_H_
#define PELUNDRA_PLAN_PAGE_H_

#include <string>
#include <string_view>

#include "plan/date_words.h"
#include "plan/page_inputs.h"
#include "plan/page_view.h"
#include "plan/registration.h"
#include "plan/session.h"
#include "plan/sharing.h"

namespace pelundra {

// What the page says at an input box at fault, in a parent's words; the
// core's own words elsewhere. A message that ends in a fault's words (press
// all's) ends in the page's instead, and one about a date box names its day
// in today's words.
//   「お宮参りの日数は、0から1096までの数で入れて下さい。」
//   「令和8年(2026年)4月19日(日)にしました」
std::string PageWords(const Session& session, std::string_view box, std::string text);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_PAGE_H_
