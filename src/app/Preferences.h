#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <optional>
#include <string>

#include "data/WordListChoice.h"
#include "engine/GameSettings.h"

namespace corvane {

// What the player chose that outlasts a run, kept by QSettings in the
// desktop's usual place for organisation "QEL", application "corvane". A
// file that cannot be read, or a value out of range, gives the default; a
// file that cannot be written keeps the choice for this run only; neither
// stops the game.
class Preferences {
 public:
  // The player's own settings.
  Preferences();
  // Settings in a file of their own.
  explicit Preferences(const QString& fileName);

  WordOrigin wordOrigin() const;
  void setWordOrigin(WordOrigin origin);
  Level level() const;
  void setLevel(Level level);
  // The stage selection's choice, 1 to 6.
  int stageChoice() const;
  void setStageChoice(int choice);
  // The word list chosen in the chooser.
  WordListChoice wordList() const;
  void setWordList(const WordListChoice& choice);
  // The last player's name; empty for none.
  std::string playerName() const;
  void setPlayerName(const std::string& name);

  // The field as the classic 792 x 500 picture at a whole-number zoom,
  // rather than drawn sharp at any size.
  bool classicPixels() const;
  void setClassicPixels(bool classic);
  // A whole-number zoom, or none for a field that fits the window.
  std::optional<int> zoom() const;
  void setZoom(std::optional<int> zoom);
  // The window's place and size as QWidget::saveGeometry gives them.
  QByteArray windowGeometry() const;
  void setWindowGeometry(const QByteArray& geometry);
  // The smooth view's shapes before the words, and its status line.
  bool kindMarks() const;
  void setKindMarks(bool marks);
  bool statusLine() const;
  void setStatusLine(bool shown);
  // The status line's race against the player's best game; off at first.
  bool paceAgainstBest() const;
  void setPaceAgainstBest(bool on);
  bool sound() const;
  void setSound(bool on);

 private:
  void store(const QString& key, const QVariant& value);
  bool holds(const QString& key, const QVariant& value) const;

  QSettings settings_;
};

}  // namespace corvane
