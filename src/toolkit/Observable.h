#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace corvane {

// A toolkit object whose backend wants to hear about every change of state,
// so the real widget can follow the plain object the game writes to. More
// than one part of the backend may follow the same object.
class Observable {
 public:
  // Adds a listener; every listener hears every change.
  void onChanged(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

 protected:
  void changed() const {
    for (const auto& listener : listeners_) listener();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace corvane
