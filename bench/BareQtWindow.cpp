// The yardstick for the game's start-up: the least a Qt 6 program with a
// window and a menu bar does before it shows. tools/measure-startup.sh
// starts both and compares. With --maximized it opens as large as the
// screen allows, as the game does; otherwise at the classic 792 x 554.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <cstring>

#include "app/FirstPaintReport.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare Qt window");
  for (const char* title : {"&Game", "&Settings", "&Help"}) window.menuBar()->addMenu(title)->addAction("&Item");
  window.setCentralWidget(new QWidget);
  corvane::reportFirstPaintIfAsked(window);
  if (argc > 1 && std::strcmp(argv[1], "--maximized") == 0) {
    window.showMaximized();
  } else {
    window.centralWidget()->setFixedSize(792, 554);
    window.show();
  }
  return app.exec();
}
