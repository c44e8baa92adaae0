/*
 * Loads the sounds module at run time and forwards calls to it. load() runs at most once per
 * object and keeps the speakers from the first folder whose library exports the make function.
 * Until then, or when no folder has one, play() does nothing and setEnabled() only records the
 * choice, which is handed to the module when it arrives.
 */
#include "audio/ModuleSounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace corvane {

ModuleSounds::ModuleSounds(QStringList folders) : folders_(std::move(folders)) {}

// The module's speakers are deleted while the module is still loaded: a
// QLibrary never unloads on its own.
ModuleSounds::~ModuleSounds() = default;

QStringList ModuleSounds::gameFolders() {
  const QDir executableFolder(QCoreApplication::applicationDirPath());
  return {executableFolder.path(),
          QDir::cleanPath(executableFolder.filePath(QStringLiteral(CORVANE_INSTALLED_SOUNDS_FOLDER)))};
}

void ModuleSounds::load() {
  if (loadTried_) return;
  loadTried_ = true;
  for (const QString& folder : folders_) {
    QLibrary library(QDir(folder).filePath(QStringLiteral(CORVANE_SOUNDS_MODULE_FILE)));
    const auto make = reinterpret_cast<MakeSwitchableSounds>(library.resolve(kMakeSoundsFunction));
    // A missing library or one without the function resolves to null, and the next folder is
    // tried.
    if (make == nullptr) continue;
    module_.reset(make());
    module_->setEnabled(enabled_);
    module_->load();
    return;
  }
}

void ModuleSounds::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (module_) module_->setEnabled(enabled);
}

void ModuleSounds::play(SoundEffect effect) {
  if (module_) module_->play(effect);
}

}  // namespace corvane
