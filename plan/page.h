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
//   page_notices.h   what the page tells after the family acts
//   wording.h        each surface's words for what an action did
//
// Everything in them is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_PAGE_H_
#define PELUNDRA_PLAN_PAGE_H_

#include "plan/date_words.h"
#include "plan/page_inputs.h"
#include "plan/page_notices.h"
#include "plan/page_view.h"
#include "plan/registration.h"
#include "plan/sharing.h"
#include "plan/wording.h"

#endif  // PELUNDRA_PLAN_PAGE_H_
