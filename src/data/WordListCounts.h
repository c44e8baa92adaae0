#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace corvane {

// The practice words of the system's word lists, counted one list after
// another on a thread of their own and kept for the session: the chooser
// shows a count as soon as it is known, closes without waiting for one, and
// opens again with every count it had. A list changed since its count is
// counted again.
class WordListCounts {
 public:
  struct Count {
    bool known = false;
    // Nothing when the list cannot be read.
    std::optional<std::size_t> words;
  };

  WordListCounts() = default;
  WordListCounts(const WordListCounts&) = delete;
  WordListCounts& operator=(const WordListCounts&) = delete;
  // Stops counting; waits only for the list in hand to be put down.
  ~WordListCounts();

  // Asks for these lists to be counted, in this order, behind the caller.
  void count(const std::vector<std::filesystem::path>& lists);
  Count countOf(const std::filesystem::path& list) const;

 private:
  // What tells a changed list from the one counted.
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const Stamp&) const = default;
  };
  struct Counted {
    Stamp stamp;
    std::optional<std::size_t> words;
  };

  static Stamp stampOf(const std::filesystem::path& list);
  void countQueued();

  mutable std::mutex lock_;
  std::map<std::filesystem::path, Counted> counted_;
  std::deque<std::filesystem::path> queued_;
  bool counting_ = false;
  std::atomic<bool> stop_{false};
  std::thread counter_;
};

}  // namespace corvane
