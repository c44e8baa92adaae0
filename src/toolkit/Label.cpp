#include "toolkit/Label.h"

#include <utility>

namespace corvane {

void Label::setCaption(std::string caption) {
  caption_ = std::move(caption);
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
