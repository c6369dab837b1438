// A text box selects its text as the keyboard comes into it (Tab), as Qt
// does, but only once the box has been told as focused, so that its value
// is read once: selected first, it would be read as the selection and then
// again as the box. Every line edit of the program, the dialogs' too.
//
//   SelectTextAfterFocus(qApp);

#ifndef PELUNDRA_WINDOW_SPOKEN_SELECT_AFTER_FOCUS_H_
#define PELUNDRA_WINDOW_SPOKEN_SELECT_AFTER_FOCUS_H_

class QCoreApplication;

namespace pelundra {

void SelectTextAfterFocus(QCoreApplication* app);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_SPOKEN_SELECT_AFTER_FOCUS_H_
