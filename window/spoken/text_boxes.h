// The program's text boxes as a screen reader reads them.
//
// A line edit has an interface of its own. Qt's for a line edit answers
// every offset's text attributes with an empty run, and Orca, which builds
// the line it speaks from those runs, leaves out the box's last character;
// here a box's whole text is one run, in the box's font. This holds for
// every line edit of the program, the dialogs' too (a file name is read
// whole as well).
//
// A caption labels the box it stands over, as a QLabel's buddy would; the
// box keeps its own name, which holds the caption:
//
//   SetCaptionOf(text2, txthappy);  // "Birthday" labels "Birthday（生年月日）"
//
// A plain text box marked as text alone (the window's explanations) is its
// text, without the scroll area's viewport, scroll bars and their frames,
// which scroll nothing there:
//
//   SpeakAsTextAlone(txtsevenwa);

#ifndef PELUNDRA_WINDOW_SPOKEN_TEXT_BOXES_H_
#define PELUNDRA_WINDOW_SPOKEN_TEXT_BOXES_H_

#include <QString>

class QAccessibleInterface;
class QObject;
class QPlainTextEdit;
class QWidget;

namespace pelundra {

// `caption` and `box` are line edits of the same window.
void SetCaptionOf(QWidget* caption, QWidget* box);
// Before the box is first asked for by assistive technology.
void SpeakAsTextAlone(QPlainTextEdit* box);

// The accessibility factory for line edits and the boxes marked above.
QAccessibleInterface* TextBoxRoles(const QString& className, QObject* object);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_SPOKEN_TEXT_BOXES_H_
