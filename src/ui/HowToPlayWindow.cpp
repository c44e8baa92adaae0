/*
 * Builds the how-to-play page as Qt rich text from the engine's lessons, word kinds, ground levels
 * and the menu's current shortcuts, and shows it in a non-modal dialog sized to fit. Lesson
 * strings are code-page text, converted through fromCp1252 and HTML-escaped before they go into
 * markup.
 */
#include "ui/HowToPlayWindow.h"

#include <QKeySequence>
#include <QPalette>
#include <QVBoxLayout>

#include "engine/HowToPlay.h"
#include "field/FieldColors.h"
#include "field/Ground.h"
#include "ui/MenuBinding.h"
#include "ui/QtText.h"

namespace corvane {

namespace {

const QColor kTextColor(255, 255, 255);
const QColor kNoteColor(215, 215, 215);

QString colored(const QString& text, Color color) {
  // The text is escaped here, so callers pass plain, unescaped text.
  return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(toQColor(color).name(), text.toHtmlEscaped());
}

QString text(const char* lesson) { return fromCp1252(lesson).toHtmlEscaped(); }

QString keysOf(const KeyLesson& lesson) {
  QStringList keys;
  for (const MenuItem* item : lesson.items) {
    // Both the main and the alternate shortcut are listed; a code giving an empty sequence is left
    // out.
    for (const std::uint16_t code : {item->shortcutCode(), item->alternateShortcutCode()}) {
      const QKeySequence key = shortcutKeySequence(code);
      if (!key.isEmpty()) keys << key.toString(QKeySequence::NativeText);
    }
  }
  // Escaped as a whole because the key names go straight into markup.
  return keys.join(QStringLiteral(", ")).toHtmlEscaped();
}

QString kindRows() {
  QString rows;
  for (const KindLesson& lesson : kKindLessons) {
    rows += QStringLiteral("<tr><td><b><tt>%1</tt></b></td><td>%2</td></tr>")
                .arg(colored(fromCp1252(lesson.name), kindColor(lesson.kind)), text(lesson.does));
  }
  return rows;
}

// One block a level, in its colour, with the level written in it.
QString groundBlocks() {
  QString blocks;
  // Levels run from 1 to Ground::kTopLevel inclusive; level 0 gets no block.
  for (std::uint8_t level = 1; level <= Ground::kTopLevel; ++level) {
    blocks += QStringLiteral("<td style=\"background-color:%1; color:#000000\" align=\"center\">&nbsp;%2&nbsp;</td>")
                  .arg(toQColor(groundLevelColor(level)).name())
                  .arg(level);
  }
  return QStringLiteral("<table cellspacing=\"3\"><tr>%1</tr></table>").arg(blocks);
}

QString keyRows(const MainMenu& menu) {
  QString rows;
  for (const KeyLesson& lesson : keyLessons(menu)) {
    rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(keysOf(lesson), text(lesson.does));
  }
  return rows;
}

}  // namespace

QString howToPlayText(const MainMenu& menu) {
  // One multi-argument arg fills all six markers in a single pass, so a % inside substituted text
  // is not taken for another marker.
  return QStringLiteral("<p style=\"font-size:x-large\"><b>%1</b></p>"
                        "<p>%2</p>"
                        "<table cellspacing=\"4\">%3</table>"
                        "<p>%4</p>%5"
                        "<table cellspacing=\"4\">%6</table>")
      .arg(text(kPressToPlay), text(kTypingLesson), kindRows(), text(kGroundLesson), groundBlocks(), keyRows(menu));
}

HowToPlayWindow::HowToPlayWindow(const MainMenu& menu, QWidget* parent)
    : QDialog(parent), lesson_(new QLabel(howToPlayText(menu), this)) {
  setWindowTitle(QStringLiteral("How to play"));
  // Non-modal, so the game window stays usable while the page is open.
  setModal(false);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(kFieldBackground));
  palette.setColor(QPalette::WindowText, kTextColor);
  setPalette(palette);
  setAutoFillBackground(true);
  lesson_->setTextFormat(Qt::RichText);
  lesson_->setWordWrap(true);
  // The label overrides the dialog's text colour with the note colour for plain text; coloured
  // spans keep their own colour.
  QPalette notes = lesson_->palette();
  notes.setColor(QPalette::WindowText, kNoteColor);
  lesson_->setPalette(notes);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lesson_);
  // The fixed size constraint makes the dialog take the label's size hint and keeps it from being
  // resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void HowToPlayWindow::showOrRaise() {
  // Calling this again raises and focuses the one existing window instead of opening another.
  show();
  raise();
  activateWindow();
}

}  // namespace corvane
