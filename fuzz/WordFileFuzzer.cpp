// Whatever the bytes of a word file, in whatever encoding, every word the
// game may draw must be 1 to 49 characters of well-formed UTF-8, each
// character one cell, with no line end and no NUL; the dictionary filter
// keeps only such words too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/DictionaryFilter.h"
#include "data/WordFileText.h"
#include "toolkit/text/Utf8Text.h"

namespace {

void checkWords(const corvane::WordList& words) {
  for (const auto& word : words) {
    const auto cells = corvane::cellText(word);
    if (!cells || *cells != word) std::abort();
    const std::size_t length = corvane::characterCount(word);
    if (length == 0 || length > corvane::kLongestWord) std::abort();
    if (word.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  corvane::WordList words = corvane::decodeWordFile(bytes).lines;
  corvane::filterWords(words);
  checkWords(words);
  corvane::keepPracticeWords(words);
  checkWords(words);
  return 0;
}
