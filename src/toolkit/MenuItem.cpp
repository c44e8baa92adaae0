/*
 * Links menu items into a tree by raw pointers and runs an item's handler on a click or a
 * shortcut; checked and enabled changes notify listeners only when the value actually differs.
 */
#include "toolkit/MenuItem.h"

#include <utility>

namespace corvane {

MenuItem::MenuItem(std::string text, std::uint16_t shortcutCode, std::uint16_t alternateShortcutCode)
    : text_(std::move(text)),
      shortcutCode_(shortcutCode),
      alternateShortcutCode_(alternateShortcutCode) {}

void MenuItem::add(MenuItem& child) {
  child.parent_ = this;
  // Only the address is kept, so the child must outlive this item.
  children_.push_back(&child);
}

void MenuItem::addSeparator() {
  // Held by unique_ptr so each separator's address stays fixed while the vector grows.
  separators_.push_back(std::make_unique<MenuItem>("-"));
  add(*separators_.back());
}

void MenuItem::setChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  changed();
}

void MenuItem::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  changed();
}

bool MenuItem::reachable() const {
  for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
    if (!item->enabled_) return false;
  }
  return true;
}

void MenuItem::click() {
  if (enabled_ && handler_) handler_();
}

void MenuItem::activate() {
  if (reachable() && handler_) handler_();
}

}  // namespace corvane
