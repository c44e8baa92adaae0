// The yardstick for key-to-pixels latency: the least a Qt 6 window does to
// show a typed letter. It paints the "1" in the game's typed colour the
// moment the key comes, repainting only the letter's cell, and clears it on
// any other key. tools/measure-key-latency.sh measures it beside the game,
// with a menu bar as the game has, maximised or at the game's Zoom 1 size.
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cstring>

namespace {

const QColor kField(0, 80, 53);
const QColor kTyped(43, 241, 254);
const QRect kLetterCell(100, 100, 24, 30);

class KeyEcho : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    letter_ = event->text() == QStringLiteral("1") ? event->text() : QString();
    update(kLetterCell);
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), kField);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(24);
    painter.setFont(font);
    painter.setPen(kTyped);
    painter.drawText(kLetterCell, Qt::AlignCenter, letter_);
  }

 private:
  QString letter_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare key echo"));
  for (const char* title : {"&Game", "&Settings", "&Help"}) window.menuBar()->addMenu(title)->addAction("&Item");
  auto* echo = new KeyEcho;
  echo->setFocusPolicy(Qt::StrongFocus);
  window.setCentralWidget(echo);
  if (argc > 1 && std::strcmp(argv[1], "--maximized") == 0) {
    window.showMaximized();
  } else {
    echo->setFixedSize(792, 554);
    window.show();
  }
  echo->setFocus();
  return app.exec();
}
