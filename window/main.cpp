#include <QApplication>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  pelundra::PrepareApplication();
  pelundra::Form1 form;
  form.show();
  return app.exec();
}
