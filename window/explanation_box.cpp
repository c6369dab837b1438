#include "window/explanation_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>

namespace pelundra {

namespace {
// The margin between the frame and the text, as the editor's document has it.
constexpr int kDocumentMargin = 1;
}  // namespace

ExplanationBox::ExplanationBox(QWidget* parent) : QFrame(parent) {
  // The editor's own frame and fill.
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::IBeamCursor);
}

QString ExplanationBox::toPlainText() const { return editor_ ? editor_->toPlainText() : text_; }

void ExplanationBox::setPlainText(const QString& text) {
  if (editor_) {
    editor_->setPlainText(text);
    return;
  }
  // A document takes CR LF, CR and LF alike as the end of a paragraph.
  text_ = text;
  text_.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  // Read out by a screen reader before the box is ever pressed.
  setAccessibleDescription(text_.trimmed());
  update();
}

QPlainTextEdit* ExplanationBox::Edit() {
  if (editor_) return editor_;
  auto* editor = new QPlainTextEdit(this);
  editor->setPalette(palette());
  editor->setFont(font());
  editor->setGeometry(rect());
  editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editor->document()->setDocumentMargin(kDocumentMargin);
  editor->setFocusPolicy(Qt::ClickFocus);
  editor->setTabChangesFocus(true);
  editor->ensurePolished();
  editor->setPlainText(text_);
  editor->show();
  setFocusProxy(editor);
  editor_ = editor;
  return editor;
}

void ExplanationBox::paintEvent(QPaintEvent* event) {
  if (editor_) return;  // the editor covers the box
  QPainter p(this);
  p.fillRect(contentsRect(), palette().base());
  drawFrame(&p);
  // Each paragraph laid out as the editor lays out a block: wrapped at word
  // boundaries or anywhere, inside the margin, lines one under the other.
  const QRect area = contentsRect();
  const qreal width = area.width() - 2 * kDocumentMargin;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  p.setPen(palette().text().color());
  p.setClipRect(area & event->rect());
  qreal top = area.top() + kDocumentMargin;
  for (const QString& paragraph : text_.split(u'\n')) {
    QTextLayout layout(paragraph, font(), this);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(width);
      line.setPosition(QPointF(kDocumentMargin, height));
      height += line.height();
    }
    layout.endLayout();
    layout.draw(&p, QPointF(area.left(), top));
    top += height;
    if (top > area.bottom()) break;
  }
}

void ExplanationBox::mousePressEvent(QMouseEvent* event) {
  Edit()->setFocus(Qt::MouseFocusReason);
  Forward(event);
}

// The rest of the press that made the editor (a drag, the release) still
// comes here, since the box holds the pointer until the button goes up.
void ExplanationBox::mouseMoveEvent(QMouseEvent* event) { Forward(event); }
void ExplanationBox::mouseReleaseEvent(QMouseEvent* event) { Forward(event); }
void ExplanationBox::mouseDoubleClickEvent(QMouseEvent* event) { Forward(event); }

// The event lands in the editor as if it had always been there.
void ExplanationBox::Forward(QMouseEvent* event) {
  if (!editor_) return;
  QWidget* viewport = editor_->viewport();
  QMouseEvent forwarded(event->type(), viewport->mapFrom(this, event->position()),
                        event->scenePosition(), event->globalPosition(), event->button(),
                        event->buttons(), event->modifiers(), event->pointingDevice());
  QCoreApplication::sendEvent(viewport, &forwarded);
}

void ExplanationBox::contextMenuEvent(QContextMenuEvent* event) {
  QPlainTextEdit* editor = Edit();
  QContextMenuEvent menu(event->reason(), editor->viewport()->mapFrom(this, event->pos()),
                         event->globalPos(), event->modifiers());
  QCoreApplication::sendEvent(editor->viewport(), &menu);
}

}  // namespace pelundra
