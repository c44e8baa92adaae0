// How long start-up takes to load a word file of a million lines, and a
// system dictionary of 100,000 words with its filter; how much memory a
// list of accented words takes as UTF-8 beside the old 8-bit code page.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data/DictionaryFilter.h"
#include "data/WordFileText.h"
#include "data/WordList.h"
#include "toolkit/text/Cp1252.h"
#include "toolkit/text/TextLines.h"

namespace corvane {
namespace {

constexpr int kLines = 1'000'000;

// A million-line "01.txt" in a directory of its own, written once and
// removed at exit. Every 50th line is empty and every 97th too long, so the
// filter has work to do.
class BenchFile {
 public:
  explicit BenchFile(const std::function<void(std::ostream&)>& write) {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    directory_ = pattern;
    std::ofstream out(path(), std::ios::binary);
    write(out);
  }
  ~BenchFile() { std::filesystem::remove_all(directory_); }

  std::filesystem::path path() const { return directory_ / "01.txt"; }

 private:
  std::filesystem::path directory_;
};

void writeMillionLines(std::ostream& out) {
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

// French, German and Spanish words of every length in UTF-8, all of which
// the old code page could hold.
void writeMillionAccentedLines(std::ostream& out) {
  const char* stems[] = {"été", "straße", "façade", "élève", "grüßen", "señor", "naïveté", "Ärger"};
  for (int line = 0; line < kLines; ++line) out << stems[line % 8] << std::string(static_cast<std::size_t>(line % 9), 'e') << "\n";
}

// A dictionary as Debian ships them: mostly words, with proper names,
// possessives and abbreviations among them.
void writeDictionary(std::ostream& out) {
  const char* entries[] = {"кіт", "Київ", "п'ять", "собака", "Anna", "anna's", "mother-in-law", "r2d2", "żółw", "ψυχή"};
  const char* endings[] = {"", "a", "ів", "ami", "ος", "ого", "en"};
  for (int line = 0; line < 100'000; ++line) out << entries[line % 10] << endings[line % 7] << "\n";
}

// The list's bytes: each string's own buffer beyond the small-string one.
std::size_t listBytes(const WordList& list) {
  std::size_t bytes = list.capacity() * sizeof(std::string);
  for (const std::string& word : list) {
    if (word.capacity() > 15) bytes += word.capacity() + 1;
  }
  return bytes;
}

void LoadMillionLineWordFile(benchmark::State& state) {
  static const BenchFile file(writeMillionLines);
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

// As the game reads a word file: any encoding, composed form, one cell a
// character.
void LoadMillionLineWordFileAsTheGameReadsIt(benchmark::State& state) {
  static const BenchFile file(writeMillionLines);
  std::size_t words = 0;
  for (auto _ : state) {
    WordList list = decodeWordFile(readWordFileBytes(file.path()).value()).lines;
    filterWords(list);
    words = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(LoadMillionLineWordFileAsTheGameReadsIt)->Unit(benchmark::kMillisecond);

// The counters compare the list's memory in UTF-8 with the same words in
// the old code page.
void LoadMillionAccentedWords(benchmark::State& state) {
  static const BenchFile file(writeMillionAccentedLines);
  WordList list;
  for (auto _ : state) {
    list = decodeWordFile(readWordFileBytes(file.path()).value()).lines;
    filterWords(list);
    benchmark::DoNotOptimize(list);
  }
  WordList codePage;
  codePage.reserve(list.size());
  for (const std::string& word : list) codePage.push_back(cp1252FromUtf8(word).value());
  state.counters["utf8Bytes"] = static_cast<double>(listBytes(list));
  state.counters["cp1252Bytes"] = static_cast<double>(listBytes(codePage));
}
BENCHMARK(LoadMillionAccentedWords)->Unit(benchmark::kMillisecond);

void LoadDictionaryWithItsFilter(benchmark::State& state) {
  static const BenchFile file(writeDictionary);
  std::size_t words = 0;
  for (auto _ : state) {
    WordList list = decodeWordFile(readWordFileBytes(file.path()).value()).lines;
    keepPracticeWords(list);
    filterWords(list);
    words = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(LoadDictionaryWithItsFilter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
