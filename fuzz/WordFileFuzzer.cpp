// Whatever the bytes of "01.txt", every word the game may draw must be 1 to
// 49 bytes long and hold no line end and no NUL.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/WordFileText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  corvane::WordList words = corvane::decodeWordFile(bytes).lines;
  corvane::filterWords(words);

  for (const auto& word : words) {
    if (word.empty() || word.size() > corvane::kLongestWord) std::abort();
    if (word.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) std::abort();
  }
  return 0;
}
