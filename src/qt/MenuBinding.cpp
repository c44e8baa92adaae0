/*
 * Mirrors the game's menu tree into Qt menus. buildMenuBar makes one menu per top item, then
 * bindMenu and addEntries recurse through the children. Each childless item becomes an action
 * whose enabled and checked states follow the item through onChanged callbacks. Triggering an
 * action activates its item and then re-reads the item's state. shortcutKeySequence turns the
 * packed shortcut codes into key sequences.
 */
#include "qt/MenuBinding.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "qt/QtText.h"

namespace corvane {

namespace {

// The Alt bit of a shortcut code; Ctrl and Shift come from shortcut::kCtrl and shortcut::kShift,
// and the key from the low byte.
constexpr std::uint16_t kAltFlag = 32768;
constexpr std::uint16_t kKeyMask = 0xFF;
// Virtual-key codes as the shortcut codes carry them: Pause, and F1 to F12 as one consecutive run.
constexpr int kVirtualPause = 19;
constexpr int kVirtualF1 = 112;
constexpr int kVirtualF12 = 123;

void mirrorEnabled(const MenuItem& item, QAction& action) { action.setEnabled(item.enabled()); }

// The game sets check marks itself. An entry of a group with a check mark
// (word source, level) always shows its box; any other entry shows a mark
// only while it is checked.
void mirrorCommand(const MenuItem& item, QAction& action, bool inCheckedGroup) {
  action.setEnabled(item.enabled());
  action.setCheckable(inCheckedGroup || item.checked());
  action.setChecked(item.checked());
}

// Decided once per menu: if any sibling is checked when the menu is built, every command in that
// menu gets a box.
bool hasCheckedEntry(const MenuItem& parent) {
  const auto& siblings = parent.children();
  return std::any_of(siblings.begin(), siblings.end(), [](const MenuItem* item) { return item->checked(); });
}

QList<QKeySequence> shortcutsOf(const MenuItem& item) {
  QList<QKeySequence> keys;
  // Both codes are tried, and one that maps to no key is left out, so an entry has zero, one or
  // two shortcuts.
  for (const std::uint16_t code : {item.shortcutCode(), item.alternateShortcutCode()}) {
    const QKeySequence key = shortcutKeySequence(code);
    if (!key.isEmpty()) keys.append(key);
  }
  return keys;
}

void addCommand(MenuItem& item, QMenu& menu, bool inCheckedGroup) {
  QAction* action = menu.addAction(fromGameText(item.text()));
  action->setShortcuts(shortcutsOf(item));
  mirrorCommand(item, *action, inCheckedGroup);
  // Qt flips a checkable entry on its own; the item decides, so follow it.
  QObject::connect(action, &QAction::triggered, [&item, action, inCheckedGroup] {
    item.activate();
    mirrorCommand(item, *action, inCheckedGroup);
  });
  // Keeps the action in step when the item changes for any reason other than this entry being
  // picked.
  item.onChanged([&item, action, inCheckedGroup] { mirrorCommand(item, *action, inCheckedGroup); });
}

// Declared ahead because bindMenu and addEntries call each other for nested menus.
void addEntries(MenuItem& parent, QMenu& menu);

void bindMenu(MenuItem& item, QMenu& menu) {
  QAction* action = menu.menuAction();
  mirrorEnabled(item, *action);
  // A submenu mirrors only its enabled state; its entries are bound by addEntries.
  item.onChanged([&item, action] { mirrorEnabled(item, *action); });
  addEntries(item, menu);
}

void addEntries(MenuItem& parent, QMenu& menu) {
  const bool inCheckedGroup = hasCheckedEntry(parent);
  for (MenuItem* child : parent.children()) {
    if (child->isSeparator()) {
      menu.addSeparator();
    } else if (!child->children().empty()) {
      bindMenu(*child, *menu.addMenu(fromGameText(child->text())));
    } else {
      addCommand(*child, menu, inCheckedGroup);
    }
  }
}

}  // namespace

QKeySequence shortcutKeySequence(std::uint16_t code) {
  // Only the low byte names the key. For example, 16384 + 83 ('S') is Ctrl+S, and 19 alone is
  // Pause.
  const int virtualKey = code & kKeyMask;
  Qt::Key key;
  if (virtualKey == kVirtualPause) {
    key = Qt::Key_Pause;
  } else if (virtualKey >= kVirtualF1 && virtualKey <= kVirtualF12) {
    // F1 to F12 run consecutively in both code sets, so 115 maps to F4.
    key = static_cast<Qt::Key>(Qt::Key_F1 + (virtualKey - kVirtualF1));
  } else if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
    // Letters and digits have the same values as Qt's key codes.
    key = static_cast<Qt::Key>(virtualKey);
  } else {
    // Any other key gives an empty sequence, which shortcutsOf drops.
    return QKeySequence();
  }
  Qt::KeyboardModifiers modifiers;
  if (code & shortcut::kCtrl) modifiers |= Qt::ControlModifier;
  if (code & shortcut::kShift) modifiers |= Qt::ShiftModifier;
  if (code & kAltFlag) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, key));
}

void buildMenuBar(MenuItem& root, QMenuBar& bar) {
  for (MenuItem* top : root.children()) bindMenu(*top, *bar.addMenu(fromGameText(top->text())));
}

}  // namespace corvane
