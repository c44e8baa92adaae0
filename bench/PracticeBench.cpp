// Drawing a practice word from a 100,000-word list (at most 20 µs a draw),
// and weighing the list once for a practice.
#include <benchmark/benchmark.h>

#include "practice/PracticeTable.h"
#include "toolkit/Random.h"

namespace corvane {
namespace {

constexpr int kWords = 100'000;

// Words of 3 to 12 letters a to z, so that about one in ten holds a q.
WordList hundredThousandWords() {
  Random random(42);
  WordList words;
  words.reserve(kWords);
  for (int i = 0; i < kWords; ++i) {
    std::string word(random.below(10) + 3, ' ');
    for (char& letter : word) letter = static_cast<char>('a' + random.below(26));
    words.push_back(std::move(word));
  }
  return words;
}

// The focus of a player weak at q, z and x.
const PracticeFocus kFocus = {{U'q', 5.0}, {U'z', 3.0}, {U'x', 2.0}};

void practiceDraw(benchmark::State& state) {
  const WordList words = hundredThousandWords();
  const PracticeTable table(words, kFocus);
  Random random(7);
  for (auto _ : state) benchmark::DoNotOptimize(words[table.draw(random)]);
}
BENCHMARK(practiceDraw)->Unit(benchmark::kMicrosecond);

void practiceTableBuild(benchmark::State& state) {
  const WordList words = hundredThousandWords();
  for (auto _ : state) benchmark::DoNotOptimize(PracticeTable(words, kFocus).trainsAnything());
}
BENCHMARK(practiceTableBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
