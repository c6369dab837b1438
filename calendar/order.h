// The core's short lists (a child's steps, a plan's events, the days to
// file on) in order of a whole-number key, equal keys as they came. One sort
// of positions serves every list, rather than a sort of each list's type.
//
//   StableOrder({5, 2, 5, 1})        -> {3, 1, 0, 2}
//   SortByKey(events, [](const PageEvent& e) { return DayKey(e.day); });
//   DayKey(a) < DayKey(b)            -> a < b

#ifndef PELUNDRA_CALENDAR_ORDER_H_
#define PELUNDRA_CALENDAR_ORDER_H_

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "calendar/calendar.h"

namespace pelundra {

inline std::vector<std::size_t> StableOrder(const std::vector<long long>& keys) {
  std::vector<std::pair<long long, std::size_t>> pairs;
  pairs.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) pairs.emplace_back(keys[i], i);
  std::sort(pairs.begin(), pairs.end());
  std::vector<std::size_t> order;
  order.reserve(pairs.size());
  for (const auto& pair : pairs) order.push_back(pair.second);
  return order;
}

template <class T, class Key>
void SortByKey(std::vector<T>& items, Key key) {
  std::vector<long long> keys;
  keys.reserve(items.size());
  for (const T& item : items) keys.push_back(key(item));
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const std::size_t i : StableOrder(keys)) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

constexpr long long DayKey(CalendarDate day) noexcept {
  const auto ymd = day.ymd();
  return (static_cast<long long>(static_cast<int>(ymd.year())) * 13 +
          static_cast<unsigned>(ymd.month())) *
             32 +
         static_cast<unsigned>(ymd.day());
}

}  // namespace pelundra

#endif  // PELUNDRA_CALENDAR_ORDER_H_
