/*
 * Prunes a word list in place. The cheaper byte length is tested first, since a UTF-8 word never
 * has more characters than bytes.
 */
#include "data/WordList.h"

#include "toolkit/text/Utf8Text.h"

namespace corvane {

void filterWords(WordList& list) {
  std::erase_if(list, [](const std::string& word) {
    return word.empty() || (word.size() > kLongestWord && characterCount(word) > kLongestWord);
  });
}

}  // namespace corvane
