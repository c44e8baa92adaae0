#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class RandomSource;

// The words the player let escape or mistyped in recent games: they come
// back among the list words, about one word in three, until each has been
// typed right twice.
class ReturningWords {
 public:
  ReturningWords() = default;
  explicit ReturningWords(const std::vector<std::string>& missed);

  // A returning word for the next draw, or nothing: the caller then takes
  // a list word. Draws one random real, and a whole number when a word
  // returns.
  std::optional<std::string> draw(RandomSource& random);
  // A word was typed right; the game may have shown it with a capital first
  // letter, which counts as the word itself.
  void typedRight(std::string_view word);
  bool empty() const { return pending_.empty(); }
  std::size_t size() const { return pending_.size(); }
  // The words still returning, in the order given.
  std::vector<std::string> words() const;

 private:
  struct Pending {
    std::string word;
    std::uint32_t typedRight = 0;
  };

  std::vector<Pending> pending_;
};

}  // namespace corvane
