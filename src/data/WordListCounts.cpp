/*
 * Counts practice words on one background thread fed from a queue, with every shared member
 * guarded by lock_. count queues each path that has no count or was changed since its count, then
 * starts the thread unless one is running. countQueued counts the front path outside the lock and
 * stores the result before popping it. countOf reads the stored counts, and the destructor sets
 * stop_ and joins the thread.
 */
#include "data/WordListCounts.h"

#include <algorithm>
#include <system_error>

#include "data/SystemWordLists.h"

namespace corvane {

WordListCounts::~WordListCounts() {
  stop_ = true;
  if (counter_.joinable()) counter_.join();
}

void WordListCounts::count(const std::vector<std::filesystem::path>& lists) {
  const std::lock_guard<std::mutex> hold(lock_);
  for (const std::filesystem::path& list : lists) {
    const auto counted = counted_.find(list);
    if (counted != counted_.end()) {
      // A changed file loses its old count, so countOf reports it as unknown until the new count
      // lands.
      if (counted->second.stamp == stampOf(list)) continue;
      counted_.erase(counted);
    }
    // The path being counted stays at the queue's front until its count is stored, so this test
    // also stops it from being queued twice.
    if (std::find(queued_.begin(), queued_.end(), list) == queued_.end()) queued_.push_back(list);
  }
  if (counting_ || queued_.empty()) return;
  // A counter that has run out of lists has left its loop: joining is at once.
  if (counter_.joinable()) counter_.join();
  counting_ = true;
  counter_ = std::thread([this] { countQueued(); });
}

WordListCounts::Count WordListCounts::countOf(const std::filesystem::path& list) const {
  const std::lock_guard<std::mutex> hold(lock_);
  const auto counted = counted_.find(list);
  if (counted == counted_.end()) return {};
  return {true, counted->second.words};
}

WordListCounts::Stamp WordListCounts::stampOf(const std::filesystem::path& list) {
  std::error_code unknown;
  Stamp stamp;
  // When a call fails, its field holds the library's error value, for example size (uintmax_t)-1.
  // A missing file therefore gets a stamp that compares equal from one call to the next.
  stamp.size = std::filesystem::file_size(list, unknown);
  stamp.written = std::filesystem::last_write_time(list, unknown);
  return stamp;
}

void WordListCounts::countQueued() {
  for (;;) {
    std::filesystem::path list;
    {
      const std::lock_guard<std::mutex> hold(lock_);
      if (stop_ || queued_.empty()) {
        // The thread clears counting_ under the lock that count takes, so a later count sees no
        // running thread and starts a new one.
        counting_ = false;
        return;
      }
      list = queued_.front();
    }
    const Stamp stamp = stampOf(list);
    // Passing stop_ lets the destructor interrupt a long file partway through.
    const std::optional<std::size_t> words = countPracticeWords(list, stop_);
    const std::lock_guard<std::mutex> hold(lock_);
    // A count cut short by stopping is no count.
    if (!stop_) counted_[list] = {stamp, words};
    queued_.pop_front();
  }
}

}  // namespace corvane
