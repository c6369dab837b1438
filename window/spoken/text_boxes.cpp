/*
 * Gives Qt line edits, and plain text edits marked by SpeakAsTextAlone, accessibility interfaces
 * that present their content as editable text. An abstract base answers Qt's text, editable-text,
 * state and geometry queries through nine pure virtual hooks, and two subclasses fill those hooks
 * from a QLineEdit or a QPlainTextEdit. Two dynamic properties, set by the free functions, steer
 * the result: one ties a caption to a box by object name and is read in relations(); the other is
 * checked by TextBoxRoles, which returns a new interface per object, or nullptr for an object it
 * does not serve.
 */
#include "window/spoken/text_boxes.h"

#include <QAccessibleWidget>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace pelundra {

namespace {

// The dynamic property that ties a caption to its box, by object name.
constexpr const char* kCaptionOf = "pelundraCaptionOf";
// The dynamic property that marks a plain text box as its text alone.
constexpr const char* kTextAlone = "pelundraTextAlone";

// What a text box shows, as text to assistive technology. A subclass says
// how its widget keeps its text, caret and selection; geometry is global.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  // The role is EditableText for read-only boxes as well; state() is where the two differ.
  explicit TextBoxAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::EditableText) {}

  // Hands out this object for the text and editable-text interfaces, so a client asking through
  // interface_cast reaches the overrides below; any other kind goes to the widget's.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  // Only the Value is the box's content, as All() gives it; name and description stay the
  // widget's.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return All();
    return QAccessibleWidget::text(t);
  }
  // Setting the Value replaces the range 0 to characterCount(), so it goes through the subclass's
  // own editing path like any other edit.
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) {
      Replace(0, characterCount(), text);
    } else {
      QAccessibleWidget::setText(t, text);
    }
  }
  // readOnly and editable are set exclusively of each other; selectableText is set for every box.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (ReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    state.selectableText = true;
    return state;
  }

  // The text.
  QString text(int startOffset, int endOffset) const override {
    // A reversed range gives an empty string; mid clips at the end, so for "abc" the offsets 1 and
    // 10 give "bc".
    if (startOffset > endOffset) return {};
    return All().mid(startOffset, endOffset - startOffset);
  }
  // Offsets and counts are in QString units, so every hook below works in the same units.
  int characterCount() const override { return static_cast<int>(All().size()); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    // AtCaret turns -2 into the caret's offset before the base implementation finds the boundary
    // from this interface's text.
    return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, startOffset,
                                                  endOffset);
  }
  // The whole text is one run of the box's font, whatever the offset in it.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    // The end offset, just past the last character, still gets the run: for "abc", offset 3 gives
    // the run 0 to 3; anything outside gives -1 for both ends.
    const int count = characterCount();
    if (offset < 0 || offset > count) {
      *startOffset = *endOffset = -1;
      return {};
    }
    *startOffset = 0;
    *endOffset = count;
    const QFont font = widget()->font();
    return QStringLiteral("font-family:%1;font-size:%2pt;font-weight:%3;font-style:%4;")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.weight())
        .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
  }

  // The caret and the selection: at most one.
  int cursorPosition() const override { return Caret(); }
  void setCursorPosition(int position) override { SetCaret(position); }
  // Selected reports 0 and 0 when nothing is selected, which reads as no selection.
  int selectionCount() const override {
    int start = 0, end = 0;
    Selected(&start, &end);
    return start < end ? 1 : 0;
  }
  // Any index but 0 leaves both ends at 0.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0) Selected(startOffset, endOffset);
  }
  // There is only one selection, so adding one replaces the one there is.
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    // Putting the caret where it already stands collapses the selection without moving it.
    if (selectionIndex == 0) SetCaret(Caret());
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Select(startOffset, endOffset);
  }

  // Geometry, in global coordinates.
  QRect characterRect(int offset) const override {
    // The end offset has no character under it and gets an empty rectangle.
    if (offset < 0 || offset >= characterCount()) return {};
    return CharacterRect(offset);
  }
  int offsetAtPoint(const QPoint& point) const override { return OffsetAt(point); }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // The box scrolls to show the end, then the start, and the caret is left at startIndex.
    SetCaret(endIndex);
    SetCaret(startIndex);
  }

  // Editing.
  void deleteText(int startOffset, int endOffset) override { Replace(startOffset, endOffset, {}); }
  // An insertion is a replacement of an empty range.
  void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Replace(startOffset, endOffset, text);
  }

 protected:
  // Each subclass reads and writes its widget through these; offsets are the same units as
  // characterCount().
  virtual QString All() const = 0;
  virtual bool ReadOnly() const = 0;
  virtual int Caret() const = 0;
  virtual void SetCaret(int offset) = 0;
  virtual void Selected(int* start, int* end) const = 0;
  virtual void Select(int start, int end) = 0;
  virtual QRect CharacterRect(int offset) const = 0;
  virtual int OffsetAt(const QPoint& global) const = 0;
  virtual void Replace(int start, int end, const QString& text) = 0;

 private:
  // AT-SPI asks for the text at the caret with the offset -2.
  int AtCaret(int offset) const { return offset == -2 ? Caret() : offset; }
};

class LineEditAccessible : public TextBoxAccessible {
 public:
  explicit LineEditAccessible(QLineEdit* line) : TextBoxAccessible(line) {}

  QAccessible::State state() const override {
    QAccessible::State state = TextBoxAccessible::state();
    // Any echo mode but Normal counts as a password box.
    if (Line()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    return state;
  }

  // A caption tells which box it labels. The box does not point back,
  // though Qt would answer for it from the caption: Orca speaks a labelling
  // text box's text ("Birthday") in place of the box's own name, which holds
  // the caption and its Japanese.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    // Qt's own relations, less any Label pair from a caption whose property names this widget. For
    // a caption text2 tied to txthappy, txthappy's relations lose the Label pair with text2, while
    // text2's gain a Labelled pair to txthappy below.
    auto found = QAccessibleWidget::relations(match);
    found.removeIf([this](const QPair<QAccessibleInterface*, QAccessible::Relation>& r) {
      return r.second == QAccessible::Label && r.first->object() &&
             r.first->object()->property(kCaptionOf).toString() == widget()->objectName();
    });
    const QString box = widget()->property(kCaptionOf).toString();
    // Only a caption adds the pair, only when the query asks for Labelled, and only if it has a
    // parent to search.
    if (box.isEmpty() || !(match & QAccessible::Labelled) || !widget()->parentWidget()) {
      return found;
    }
    // Direct children only: the box must be a sibling of its caption.
    if (auto* labelled =
            widget()->parentWidget()->findChild<QWidget*>(box, Qt::FindDirectChildrenOnly)) {
      found.append({QAccessible::queryAccessibleInterface(labelled), QAccessible::Labelled});
    }
    return found;
  }

 protected:
  QString All() const override {
    // In other echo modes no text is exposed, so characterCount() is 0 and the characters are not
    // read out.
    return Line()->echoMode() == QLineEdit::Normal ? Line()->text() : QString();
  }
  bool ReadOnly() const override { return Line()->isReadOnly(); }
  int Caret() const override { return Line()->cursorPosition(); }
  void SetCaret(int offset) override { Line()->setCursorPosition(offset); }
  void Selected(int* start, int* end) const override {
    *start = *end = 0;
    // Guarded because selectionStart() is -1 when nothing is selected.
    if (!Line()->hasSelectedText()) return;
    *start = Line()->selectionStart();
    *end = Line()->selectionEnd();
  }
  // QLineEdit takes a start and a length; for Select(5, 2) the length is -3, which selects
  // backwards from 5.
  void Select(int start, int end) override { Line()->setSelection(start, end - start); }
  // From the caret's place: the text's advance up to the offset less its
  // advance up to the caret.
  QRect CharacterRect(int offset) const override {
    const QLineEdit* line = Line();
    const QString text = All();
    const QFontMetrics metrics(line->font());
    const QRect caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // For caret at 3 and offset 5, x is the caret's x plus the advance of the first five
    // characters less that of the first three; offsets left of the caret give a negative shift.
    const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(line->cursorPosition()));
    // One character's advance wide and as tall as the caret, then mapped from widget to global
    // coordinates.
    const QRect local(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
    return {line->mapToGlobal(local.topLeft()), local.size()};
  }
  int OffsetAt(const QPoint& global) const override {
    // cursorPositionAt takes a point in the widget's own coordinates.
    return Line()->cursorPositionAt(Line()->mapFromGlobal(global));
  }
  void Replace(int start, int end, const QString& text) override {
    // Through the box's own editing, as keys would: the edit is the
    // family's (textEdited), and can be undone.
    QLineEdit* line = Line();
    // A nonempty range is selected so that insert replaces it, and an empty text then only deletes
    // it; an empty range only places the caret, so the text goes in at start.
    if (end > start) {
      line->setSelection(start, end - start);
    } else {
      line->setCursorPosition(start);
    }
    line->insert(text);
  }

 private:
  // The constructor takes only a QLineEdit, so the cast holds.
  QLineEdit* Line() const { return static_cast<QLineEdit*>(widget()); }
};

class PlainTextAccessible : public TextBoxAccessible {
 public:
  explicit PlainTextAccessible(QPlainTextEdit* edit) : TextBoxAccessible(edit) {}

  QAccessible::State state() const override {
    QAccessible::State state = TextBoxAccessible::state();
    // Marks the box as holding more than one line.
    state.multiLine = true;
    return state;
  }
  // The text is all there is: the viewport and the scroll bars' frames are
  // nameless fillers, and the scroll bars are off.
  int childCount() const override { return 0; }
  // With no children, childCount, child, indexOfChild and childAt agree with each other.
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

 protected:
  // Paragraphs are joined by newlines, so each paragraph break counts as one character in the
  // offsets.
  QString All() const override { return Edit()->toPlainText(); }
  bool ReadOnly() const override { return Edit()->isReadOnly(); }
  int Caret() const override { return Edit()->textCursor().position(); }
  void SetCaret(int offset) override {
    QTextCursor cursor = Edit()->textCursor();
    // Clamped because QTextCursor does not move to a position outside the document; an offset of
    // 99 in a text of 10 goes to 10.
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    Edit()->setTextCursor(cursor);
  }
  // A cursor without a selection has start and end both at its position, which selectionCount()
  // reads as none.
  void Selected(int* start, int* end) const override {
    const QTextCursor cursor = Edit()->textCursor();
    *start = cursor.selectionStart();
    *end = cursor.selectionEnd();
  }
  void Select(int start, int end) override {
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(std::clamp(start, 0, characterCount()));
    // The anchor stays at start and the position goes to end, so a reversed range selects
    // backwards with the caret at end.
    cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
    Edit()->setTextCursor(cursor);
  }
  QRect CharacterRect(int offset) const override {
    // A cursor of its own, so the box's caret and selection are not moved; cursorRect is in
    // viewport coordinates, hence the viewport's mapping.
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(offset);
    const QRect caret = Edit()->cursorRect(cursor);
    const QFontMetrics metrics(Edit()->font());
    const QRect local(caret.x(), caret.y(), metrics.horizontalAdvance(All().mid(offset, 1)),
                      caret.height());
    return {Edit()->viewport()->mapToGlobal(local.topLeft()), local.size()};
  }
  int OffsetAt(const QPoint& global) const override {
    // The point is mapped into the viewport, where cursorForPosition works.
    return Edit()->cursorForPosition(Edit()->viewport()->mapFromGlobal(global)).position();
  }
  void Replace(int start, int end, const QString& text) override {
    // Edits the document through its own cursor rather than setting the box's, with both ends
    // clamped into the text.
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(std::clamp(start, 0, characterCount()));
    cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
    cursor.insertText(text);
  }

 private:
  QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(widget()); }
};

}  // namespace

void SetCaptionOf(QWidget* caption, QWidget* box) {
  // The tie is the box's object name as it stands at this call; a box renamed later is no longer
  // found.
  caption->setProperty(kCaptionOf, box->objectName());
}

// The mark is read each time TextBoxRoles is asked for this box.
void SpeakAsTextAlone(QPlainTextEdit* box) { box->setProperty(kTextAlone, true); }

// The class name is not looked at; the cast decides. Line edits of every kind get an interface,
// plain text edits only when marked, and for anything else nullptr lets other factories or Qt
// answer.
QAccessibleInterface* TextBoxRoles(const QString&, QObject* object) {
  if (auto* line = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(line);
  if (auto* edit = qobject_cast<QPlainTextEdit*>(object);
      edit && edit->property(kTextAlone).toBool()) {
    return new PlainTextAccessible(edit);
  }
  return nullptr;
}

}  // namespace pelundra
