// UTF-8 from the calendar, milestone and plan code as a QString.
//
//   Qt8(m.name)  // 「お宮参り」

#ifndef PELUNDRA_WINDOW_QT8_H_
#define PELUNDRA_WINDOW_QT8_H_

#include <QString>

#include <string_view>

namespace pelundra {

inline QString Qt8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_QT8_H_
