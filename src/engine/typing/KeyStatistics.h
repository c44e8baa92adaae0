#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace corvane {

// How one expected character went in a game: typed as expected, or another
// key came instead (and which), and the time from the key before it within
// the same word.
struct KeyCounts {
  std::uint32_t hits = 0;
  std::uint32_t misses = 0;
  std::map<char32_t, std::uint32_t> wrongKeys;
  std::uint64_t intervalMsSum = 0;
  std::uint32_t intervalCount = 0;

  // The keys typed most often instead, commonest first, ties in character
  // order: at most `count` of them.
  std::vector<std::pair<char32_t, std::uint32_t>> commonestWrongKeys(std::size_t count = 3) const;
};

// Every character of a game, by Unicode code point. Counted in memory while
// the game runs; whoever keeps the history reads it when the game ends.
class KeyStatistics {
 public:
  // The expected character was typed; intervalMs is the time since the key
  // before it in the same word, if there was one.
  void hit(char32_t expected, std::optional<std::uint32_t> intervalMs);
  // Another key came where `expected` was due.
  void miss(char32_t expected, char32_t typed);
  void clear() { keys_.clear(); }

  const std::map<char32_t, KeyCounts>& keys() const { return keys_; }

 private:
  std::map<char32_t, KeyCounts> keys_;
};

}  // namespace corvane
