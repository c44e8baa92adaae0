#pragma once

#include <string>

#include "toolkit/Color.h"
#include "toolkit/Observable.h"

namespace corvane {

// A status text. The game writes its text, visibility and colour; a backend
// shows them.
class Label : public Observable {
 public:
  explicit Label(Color fontColor = rgb(0, 0, 0), bool visible = true)
      : fontColor_(fontColor), visible_(visible) {}

  const std::string& text() const { return text_; }
  void setText(std::string text);

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  Color fontColor() const { return fontColor_; }
  void setFontColor(Color color);

 private:
  std::string text_;
  Color fontColor_;
  bool visible_;
};

}  // namespace corvane
