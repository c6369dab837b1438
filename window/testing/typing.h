// Test support for the window: typing as a user does, and a main() that runs
// the tests headless.

#ifndef PELUNDRA_WINDOW_TESTING_TYPING_H_
#define PELUNDRA_WINDOW_TESTING_TYPING_H_

#include <QLineEdit>
#include <QString>

namespace pelundra::testing_support {

// Replaces the box's text as typed: an empty text by Delete over the whole
// text, any other by one key event carrying it, as an input method sends it.
void TypeInto(QLineEdit* box, const QString& text);

}  // namespace pelundra::testing_support

#endif  // PELUNDRA_WINDOW_TESTING_TYPING_H_
