// The words that names and chat may not hold, from content/restricted-words.txt. Letter case doesn't matter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ContentFolder;

class RestrictedWord {
 public:
  explicit RestrictedWord(const ContentFolder& content);

  bool isStringOK(std::string_view text) const;

  // The text with a "*" for each character of a restricted word.
  std::string filterWordSentence(std::string_view text) const;

 private:
  std::vector<std::string> words_;
};
