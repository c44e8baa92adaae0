#pragma once

#include <functional>
#include <utility>

namespace corvane {

// A toolkit object whose backend wants to hear about every change of state,
// so the real widget can follow the plain object the game writes to.
class Observable {
 public:
  void onChanged(std::function<void()> listener) { listener_ = std::move(listener); }

 protected:
  void changed() const {
    if (listener_) listener_();
  }

 private:
  std::function<void()> listener_;
};

}  // namespace corvane
