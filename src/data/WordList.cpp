#include "data/WordList.h"

namespace corvane {

void filterWords(WordList& list) {
  std::erase_if(list, [](const std::string& word) {
    return word.empty() || word.size() > kLongestWord;
  });
}

}  // namespace corvane
