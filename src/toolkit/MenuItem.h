#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Observable.h"

namespace corvane {

// Shortcut codes as the game stores them: the key's virtual-key code, plus
// kShift for the Shift key and kCtrl for the Control key. 0 means no
// shortcut.
namespace shortcut {
inline constexpr std::uint16_t kNone = 0;
inline constexpr std::uint16_t kShift = 8192;
inline constexpr std::uint16_t kCtrl = 16384;
inline constexpr std::uint16_t kF1 = 112;
inline constexpr std::uint16_t kF2 = 113;
inline constexpr std::uint16_t kF3 = 114;
inline constexpr std::uint16_t kF4 = 115;
inline constexpr std::uint16_t kF11 = 122;
inline constexpr std::uint16_t kPause = 19;
inline constexpr std::uint16_t ctrl(char letter) { return static_cast<std::uint16_t>(kCtrl + letter); }
}  // namespace shortcut

// One entry of a menu bar: a command, a submenu or a separator ("-").
// Texts carry "&" before the access letter.
class MenuItem : public Observable {
 public:
  explicit MenuItem(std::string text, std::uint16_t shortcutCode = shortcut::kNone,
                    std::uint16_t alternateShortcutCode = shortcut::kNone);

  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  void add(MenuItem& child);
  // A separator line after the entries added so far; the item keeps it.
  void addSeparator();
  const std::vector<MenuItem*>& children() const { return children_; }
  const MenuItem* parent() const { return parent_; }

  const std::string& text() const { return text_; }
  std::uint16_t shortcutCode() const { return shortcutCode_; }
  // A second key for the same command, or kNone.
  std::uint16_t alternateShortcutCode() const { return alternateShortcutCode_; }
  bool isSeparator() const { return text_ == "-"; }

  bool checked() const { return checked_; }
  void setChecked(bool checked);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled itself and in every menu above it: what a shortcut needs to act.
  bool reachable() const;

  void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
  // The command performed in code or by the user: runs the handler only
  // while the item is enabled.
  void click();
  // A shortcut or a pick from the open menu: also needs every menu above the
  // item to be enabled.
  void activate();

 private:
  std::string text_;
  std::vector<MenuItem*> children_;
  std::vector<std::unique_ptr<MenuItem>> separators_;
  std::function<void()> handler_;
  MenuItem* parent_ = nullptr;
  std::uint16_t shortcutCode_;
  std::uint16_t alternateShortcutCode_;
  bool checked_ = false;
  bool enabled_ = true;
};

}  // namespace corvane
