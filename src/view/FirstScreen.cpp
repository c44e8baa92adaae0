/*
 * Builds the first screen as a list of pieces in field units and paints that list. firstScreen
 * puts the title and the typing lessons in fixed rows, then the word kinds, then the ground blocks
 * with their lesson, then the menu's keys in column pairs. paintScreenPieces draws each piece as
 * text, as a filled block with a black number, or as a kind mark. It saves and restores the
 * painter around this work. The look chooses the colours and whether kind marks appear, so the
 * same lesson serves both the classic and the smooth field.
 */
#include "view/FirstScreen.h"

#include <QFontMetricsF>
#include <QKeySequence>

#include "engine/menus/HowToPlay.h"
#include "field/FieldColors.h"
#include "field/Ground.h"
#include "field/SmoothPalette.h"
#include "field/WordKind.h"
#include "qt/Fonts.h"
#include "view/KindMarks.h"
#include "qt/MenuBinding.h"
#include "qt/QtText.h"

namespace corvane {

namespace {

const QColor kTitleColor(255, 255, 255);
const QColor kTextColor(225, 225, 225);
const QColor kBlockTextColor(0, 0, 0);

// The lesson's columns and rows, in field units.
constexpr qreal kLeft = 120;
constexpr qreal kDescriptionLeft = 240;
constexpr qreal kRight = kFieldWidth - 100;
constexpr qreal kTitleTop = 22;
constexpr qreal kTypingTop = 62;
constexpr qreal kAlphabetTop = 82;
constexpr qreal kKindsTop = 100;
constexpr qreal kKindRow = 21;
constexpr qreal kGroundTop = 240;
constexpr qreal kBlockWidth = 26;
constexpr qreal kBlockHeight = 16;
constexpr qreal kKeysTop = 318;
constexpr qreal kKeyRow = 20;
// The columns come in pairs of keys and what they do, which gives two pairs for the key lessons.
constexpr qreal kKeyColumns[] = {kLeft, kLeft + 90, 370, 370 + 185};
constexpr int kKeysPerColumn = 6;

// The screen is part of the window's first picture, so it keeps to three
// faces, each loaded once, unhinted (smooth at any scale anyway) and
// without fallback fonts: its text is plain Latin.
QFont lessonFont(QFont font) {
  font.setStyleStrategy(QFont::NoFontMerging);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont textFont(int pixelSize, bool bold = false) {
  QFont font = desktopFont(QStringLiteral("DejaVu Sans"), pixelSize);
  font.setBold(bold);
  return lessonFont(font);
}

// The words' own face, as the field shows them, for everything the player
// types or reads off a key.
QFont typewriterFont() {
  QFont font;
  // The family list lets the generic monospace face take over when the first family is absent.
  font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(13);
  font.setBold(true);
  return lessonFont(font);
}

ScreenPiece text(const QString& words, const QRectF& box, const QColor& color, const QFont& font) {
  return {ScreenPiece::Type::Text, box, words, color, font};
}

ScreenPiece centred(const QString& words, qreal top, qreal height, const QColor& color, const QFont& font) {
  ScreenPiece piece = text(words, QRectF(0, top, kFieldWidth, height), color, font);
  piece.flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
  return piece;
}

// A box as tall as the text needs at this width.
QRectF wrappedBox(const QString& words, const QFont& font, qreal left, qreal top, qreal width) {
  // The 1000-unit height only bounds the measuring box. The height returned is what the wrapped
  // lines take.
  const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, words);
  return {left, top, width, needed.height()};
}

QString keysOf(const KeyLesson& lesson) {
  QStringList keys;
  for (const MenuItem* item : lesson.items) {
    // Both the main and the alternate shortcut are listed. A code with no key sequence adds
    // nothing, and the keys of all the lesson's items are joined with commas.
    for (const std::uint16_t code : {item->shortcutCode(), item->alternateShortcutCode()}) {
      const QKeySequence key = shortcutKeySequence(code);
      if (!key.isEmpty()) keys << key.toString(QKeySequence::NativeText);
    }
  }
  return keys.join(QStringLiteral(", "));
}

void addKinds(std::vector<ScreenPiece>& pieces, const FieldLook& look) {
  const QFont names = typewriterFont();
  const QFont descriptions = textFont(13);
  qreal top = kKindsTop;
  for (const KindLesson& lesson : kKindLessons) {
    const QColor color = toQColor(look.kindColor(lesson.kind));
    // The name starts one cell in, so the space for the mark stays in front of it whether or not
    // marks are shown.
    const qreal nameLeft = kLeft + kCellWidth;
    if (look.kindMarks) {
      // The mark is centred vertically in its 21-unit row.
      ScreenPiece mark{ScreenPiece::Type::KindMark, QRectF(kLeft, top + (kKindRow - kWordHeight) / 2, kCellWidth,
                                                           kWordHeight),
                       QString(), color, QFont()};
      mark.kind = lesson.kind;
      pieces.push_back(mark);
    }
    pieces.push_back(text(fromGameText(lesson.name), QRectF(nameLeft, top, kDescriptionLeft - nameLeft, kKindRow),
                          color, names));
    pieces.push_back(text(fromGameText(lesson.does), QRectF(kDescriptionLeft, top, kRight - kDescriptionLeft, kKindRow),
                          kTextColor, descriptions));
    top += kKindRow;
  }
}

void addGround(std::vector<ScreenPiece>& pieces) {
  const QFont numbers = typewriterFont();
  for (std::uint8_t level = 1; level <= Ground::kTopLevel; ++level) {
    // The blocks step 30 units: level 1 starts at x 120 and level 2 at 150, each 26 wide with a
    // 4-unit gap.
    const QRectF box(kLeft + (level - 1) * (kBlockWidth + 4), kGroundTop, kBlockWidth, kBlockHeight);
    pieces.push_back({ScreenPiece::Type::GroundBlock, box, QString::number(level), toQColor(groundLevelColor(level)),
                      numbers, Qt::AlignCenter});
  }
  const QFont font = textFont(13);
  const QString lesson = fromGameText(kGroundLesson);
  // The ground lesson sits 8 units under the blocks and wraps across the lesson's width, in a box
  // as tall as the wrapped lines.
  pieces.push_back(text(lesson, wrappedBox(lesson, font, kLeft, kGroundTop + kBlockHeight + 8, kRight - kLeft),
                        kTextColor, font));
}

void addKeys(std::vector<ScreenPiece>& pieces, const MainMenu& menu) {
  const QFont keys = typewriterFont();
  const QFont does = textFont(13);
  const std::vector<KeyLesson> lessons = keyLessons(menu);
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    // Every six lessons start a new column pair. Lesson 7 (i = 6) gets column 2, with its keys at
    // x 370, its text at 555 and its top at 318.
    const std::size_t column = 2 * (i / kKeysPerColumn);
    const qreal top = kKeysTop + static_cast<qreal>(i % kKeysPerColumn) * kKeyRow;
    const qreal keysLeft = kKeyColumns[column];
    const qreal doesLeft = kKeyColumns[column + 1];
    // The last pair's text reaches to the right margin, because no column follows it.
    const qreal doesRight = column + 2 < std::size(kKeyColumns) ? kKeyColumns[column + 2] : kRight;
    pieces.push_back(text(keysOf(lessons[i]), QRectF(keysLeft, top, doesLeft - keysLeft, kKeyRow), kTitleColor, keys));
    pieces.push_back(text(fromGameText(lessons[i].does), QRectF(doesLeft, top, doesRight - doesLeft, kKeyRow),
                          kTextColor, does));
  }
}

}  // namespace

// The classic look uses the field's own kind colours and shows no marks.
FieldLook classicFieldLook() { return {kFieldBackground, kindColor, false}; }

FieldLook smoothFieldLook(bool kindMarks) {
  // visualKind's result is dereferenced, so every kind that reaches this function must give a
  // value.
  return {kSmoothFieldBackground, [](std::uint8_t kind) { return smoothKindColor(*visualKind(kind)); }, kindMarks};
}

std::vector<ScreenPiece> firstScreen(const MainMenu& menu, const FieldLook& look) {
  std::vector<ScreenPiece> pieces;
  pieces.push_back(centred(fromGameText(kPressToPlay), kTitleTop, 36, kTitleColor, textFont(28, true)));
  pieces.push_back(centred(fromGameText(kTypingLesson), kTypingTop, 20, kTextColor, textFont(13)));
  pieces.push_back(centred(fromGameText(kAlphabetLesson), kAlphabetTop, 16, kTextColor, textFont(11)));
  addKinds(pieces, look);
  addGround(pieces);
  addKeys(pieces, menu);
  return pieces;
}

void paintScreenPieces(QPainter& painter, const std::vector<ScreenPiece>& pieces) {
  // Saving and restoring the painter keeps the render hints, font and pen from carrying over into
  // the caller's later painting.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const ScreenPiece& piece : pieces) {
    switch (piece.type) {
      case ScreenPiece::Type::Text:
        painter.setFont(piece.font);
        painter.setPen(piece.color);
        painter.drawText(piece.box, piece.flags, piece.text);
        break;
      case ScreenPiece::Type::GroundBlock:
        painter.fillRect(piece.box, piece.color);
        painter.setFont(piece.font);
        painter.setPen(kBlockTextColor);
        painter.drawText(piece.box, piece.flags, piece.text);
        break;
      case ScreenPiece::Type::KindMark:
        // The mark is anchored at the box's top-right corner, where the kind's name begins.
        paintKindMark(painter, piece.kind, piece.box.topRight(), piece.color);
        break;
    }
  }
  painter.restore();
}

}  // namespace corvane
