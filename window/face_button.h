// A push button with a flat face in its own colour: #FF8080, a 1 px #A05050
// edge, a 2 px black edge while it has the keyboard focus, and a darker face
// (#E06868) while it is held down. Its caption is centred in the palette's
// ButtonText colour.
//
// It paints the face itself: a style would shade the colour into a gradient,
// and a style sheet on each of the window's fifteen buttons costs more to
// set up and paint than the whole face.

#ifndef PELUNDRA_WINDOW_FACE_BUTTON_H_
#define PELUNDRA_WINDOW_FACE_BUTTON_H_

#include <QPushButton>

namespace pelundra {

class FaceButton : public QPushButton {
  Q_OBJECT

 public:
  FaceButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_FACE_BUTTON_H_
