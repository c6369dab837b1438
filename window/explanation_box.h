// An explanation box: an editable multi-line box that wraps its text, drawn
// as text until it is first pressed, when it becomes the editor itself.
//
// Until then it paints exactly what a QPlainTextEdit with the same palette,
// font, frame and a document margin of 1 would paint, so that the window
// starts without fourteen editors, their documents, viewports and scroll
// bars, and the user cannot tell the difference: the first press creates the
// editor in its place, under the pointer, and hands it that very press.

#ifndef PELUNDRA_WINDOW_EXPLANATION_BOX_H_
#define PELUNDRA_WINDOW_EXPLANATION_BOX_H_

#include <QFrame>
#include <QString>

class QPlainTextEdit;

namespace pelundra {

class ExplanationBox : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString plainText READ toPlainText WRITE setPlainText)

 public:
  explicit ExplanationBox(QWidget* parent = nullptr);

  QString toPlainText() const;
  void setPlainText(const QString& text);

  // The editor, created on the first press (or now, by `Edit`).
  QPlainTextEdit* editor() const { return editor_; }
  QPlainTextEdit* Edit();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Forward(QMouseEvent* event);

  QString text_;  // as the editor would give it back: paragraphs split by \n
  QPlainTextEdit* editor_ = nullptr;
};

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_EXPLANATION_BOX_H_
