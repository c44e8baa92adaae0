/*
 * Each setter stores its value and then notifies every listener, even when the value did not
 * change.
 */
#include "toolkit/Label.h"

#include <utility>

namespace corvane {

void Label::setText(std::string text) {
  text_ = std::move(text);
  changed();
}

void Label::setVisible(bool visible) {
  visible_ = visible;
  changed();
}

void Label::setFontColor(Color color) {
  fontColor_ = color;
  changed();
}

}  // namespace corvane
