// The yardstick for the game's start-up: the least a Qt 6 program with a
// window and a menu bar does before it shows. tools/measure-startup.sh
// starts both and compares.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare Qt window");
  for (const char* title : {"&Game", "&Settings", "&Help"}) window.menuBar()->addMenu(title)->addAction("&Item");
  window.setCentralWidget(new QWidget);
  window.centralWidget()->setFixedSize(792, 554);
  window.show();
  return app.exec();
}
