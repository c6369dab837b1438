// What the program says when a press writes nothing: one short Japanese
// sentence that tells the parent what to fix, for the box the result names.
//
//   BirthdayUnreadable{noSuchDay 2026-2-30}  -> 「2026年2月30日はありません。」
//   BirthdayUnreadable{eraNotThen 令和, before} -> 「令和は2019年5月1日からです。」
//   DateOutOfRange{"txtomiya2", …, -23011, 2925956}
//       -> 「お宮参りの生後日数は、この生年月日では -23011～2925956 日の間で入力して下さい。」
//
// Every surface (the window, the printed page) says it in these words.

#ifndef PELUNDRA_PLAN_MESSAGES_H_
#define PELUNDRA_PLAN_MESSAGES_H_

#include <string>

#include "milestones/milestones.h"

namespace pelundra {

// Empty for Writes, which needs no message.
std::string MessageOf(const MilestoneResult& result);
// The input box a failed press names ("txthappy"); empty for Writes.
std::string BoxAtFault(const MilestoneResult& result);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_MESSAGES_H_
