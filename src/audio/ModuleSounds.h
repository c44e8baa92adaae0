#pragma once

#include <QStringList>
#include <memory>

#include "audio/SwitchableSounds.h"

namespace corvane {

// The game's speakers in the window: the sounds module, a library of its
// own, brings Qt Multimedia and its many libraries, so the game starts
// without it and loads it once the window has painted. Until then, and for
// good where the module is missing, nothing plays; the on/off switch holds
// the player's choice throughout and passes it on to the module.
class ModuleSounds : public SwitchableSounds {
 public:
  // The folders to look for the module in, in order.
  explicit ModuleSounds(QStringList folders);
  ~ModuleSounds() override;

  // Where the game looks: beside its executable (the build tree), then
  // where an install puts the module.
  static QStringList gameFolders();

  void load() override;
  bool isEnabled() const override { return enabled_; }
  void setEnabled(bool enabled) override;
  void play(SoundEffect effect) override;

  // The module's speakers once loaded, null before or without it.
  const SwitchableSounds* module() const { return module_.get(); }

 private:
  QStringList folders_;
  std::unique_ptr<SwitchableSounds> module_;
  bool enabled_ = true;
  bool loadTried_ = false;
};

}  // namespace corvane
