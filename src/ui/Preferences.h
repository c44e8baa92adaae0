#pragma once

#include <QSettings>
#include <QString>

namespace corvane {

// What the player chose that outlasts a run, kept by QSettings in the
// desktop's usual place for organisation "QEL", application "corvane". A
// file that cannot be read gives the defaults and one that cannot be
// written keeps the choice for this run only; neither stops the game.
class Preferences {
 public:
  // The player's own settings.
  Preferences();
  // Settings in a file of their own.
  explicit Preferences(const QString& fileName);

  // The field as the classic 792 x 500 picture at a whole-number zoom,
  // rather than drawn sharp at any size.
  bool classicPixels() const;
  void setClassicPixels(bool classic);

 private:
  QSettings settings_;
};

}  // namespace corvane
