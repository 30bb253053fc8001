/*
 * Loads the word list once, then checks texts against it or masks them. Words and texts are both
 * lowered before the search, and a word is also found inside a longer one.
 */
#include "host/services/RestrictedWord.h"

#include <algorithm>

#include "host/services/ContentFolder.h"
#include "host/services/GameMaths.h"
#include "host/services/TextLines.h"

namespace {

// ASCII only, so every byte keeps its place.
std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

RestrictedWord::RestrictedWord(const ContentFolder& content) {
  // Without the file the list is empty, so every text passes and none is masked.
  const std::string file = content.read("restricted-words.txt").value_or("");
  for (const TextLine& line : contentLines(file)) words_.push_back(lowerCase(trimmed(line.text)));
}

bool RestrictedWord::isStringOK(std::string_view text) const {
  const std::string lower = lowerCase(text);
  return std::ranges::none_of(words_, [&](const std::string& word) { return lower.find(word) != lower.npos; });
}

std::string RestrictedWord::filterWordSentence(std::string_view text) const {
  // All words are marked before any is masked, so one that overlaps another is still found.
  const std::string lower = lowerCase(text);
  std::vector<bool> restricted(text.size());
  for (const std::string& word : words_) {
    // Goes on one byte after each hit, so a word that overlaps itself is marked whole: "aba"
    // covers all five bytes of "ababa".
    for (size_t at = lower.find(word); at != lower.npos; at = lower.find(word, at + 1)) {
      std::fill_n(restricted.begin() + static_cast<std::ptrdiff_t>(at), word.size(), true);
    }
  }

  std::string masked;
  for (size_t at = 0, size = 0; at < text.size(); at += size) {
    size = GameMaths::firstCharacterSize(text.substr(at));
    // Marks are per byte but output is per character, so a restricted character of three bytes
    // becomes one "*".
    masked += restricted[at] ? "*" : text.substr(at, size);
  }
  return masked;
}
