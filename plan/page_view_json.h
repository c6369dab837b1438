// The page's view (page_view.h) as one JSON text, which the web page parses
// once: every field under its member's name, days as ISO text ("2026-04-19",
// "" for none), a row's stem as its "key", a day's tone as "", "saturday" or
// "holiday".
//
//   PageViewJson(ViewOfPage(in))
//       -> {"words":{"nextMark":"次の行事",…},"heading":"はなちゃんの行事予定",…,
//           "rows":[{"key":"todoke","caption":"出生届",…,"dates":[…]},…],…}
//
// Texts are written as JSON strings of well-formed UTF-8: '"' and '\' are
// escaped, control characters as \u00XX, and each ill-formed sequence
// becomes U+FFFD (calendar/utf8.h, as a browser's decoder reads it).
//
//   JsonString("a\"\n\xff") -> "\"a\\\"\\u000a\xef\xbf\xbd\""

#ifndef PELUNDRA_PLAN_PAGE_VIEW_JSON_H_
#define PELUNDRA_PLAN_PAGE_VIEW_JSON_H_

#include <string>
#include <string_view>

#include "plan/page_view.h"

namespace pelundra {

std::string JsonString(std::string_view text);
std::string PageViewJson(const PageView& view);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_PAGE_VIEW_JSON_H_
