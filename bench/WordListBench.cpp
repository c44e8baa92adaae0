// How long start-up takes to load a word file of a million lines.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data/WordList.h"
#include "toolkit/TextLines.h"

namespace corvane {
namespace {

constexpr int kLines = 1'000'000;

// A million-line "01.txt" in a directory of its own, written once and
// removed at exit. Every 50th line is empty and every 97th too long, so the
// filter has work to do.
class MillionLineWordFile {
 public:
  MillionLineWordFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    directory_ = pattern;
    std::ofstream out(path(), std::ios::binary);
    for (int line = 0; line < kLines; ++line) {
      if (line % 50 == 0) {
        out << "\r\n";
      } else if (line % 97 == 0) {
        out << std::string(60, 'w') << "\r\n";
      } else {
        out << "word" << line << "-" << std::string(static_cast<std::size_t>(line % 13), 'x') << "\r\n";
      }
    }
  }
  ~MillionLineWordFile() { std::filesystem::remove_all(directory_); }

  std::filesystem::path path() const { return directory_ / "01.txt"; }

 private:
  std::filesystem::path directory_;
};

void LoadMillionLineWordFile(benchmark::State& state) {
  static const MillionLineWordFile file;
  std::size_t words = 0;
  for (auto _ : state) {
    WordList list = loadTextLines(file.path()).value();
    filterWords(list);
    words = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(LoadMillionLineWordFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
