/*
 * Splits an image path into lower-case words, a number and a hash, and tests those words against
 * lists separated by spaces. The constructor fills every field once, and the two queries then only
 * read them.
 */
#include "host/window/art/ImageName.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr std::string_view kDigits = "0123456789";

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  unsigned char previous = ' ';
  for (const char c : text) {
    const auto letter = static_cast<unsigned char>(c);
    if (std::isalpha(letter)) {
      // A word starts after a non-letter or where a small letter meets a capital, so "ironSword"
      // splits but "UIButton" stays "uibutton".
      if (!std::isalpha(previous) || (std::isupper(letter) && std::islower(previous))) words.emplace_back();
      words.back() += static_cast<char>(std::tolower(letter));
    }
    previous = letter;
  }
  std::erase(words, "u");  // the prefix of every interface picture
  return words;
}

int lastNumberOf(std::string_view text) {
  text = text.substr(0, text.find_last_of(kDigits) + 1);
  // "lv10_03b" leaves "03" and gives 3. Without digits, or with a number too large for int,
  // from_chars leaves 0.
  text.remove_prefix(text.find_last_not_of(kDigits) + 1);
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::uint32_t hashOf(std::string_view text) {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  // Folds high bits into the low ones, which matter most when a caller takes a small remainder.
  return hash ^ (hash >> 15);
}

bool listsAny(std::string_view list, const std::vector<std::string>& words) {
  return std::ranges::any_of(words, [&](const std::string& word) { return listsWord(list, word); });
}

}  // namespace

ImageName::ImageName(std::string_view path) : hash(hashOf(path)) {
  const std::size_t fileStart = path.rfind('/') + 1;
  std::string_view file = path.substr(fileStart);
  file = file.substr(0, file.rfind('.'));
  words = wordsOf(file);
  folders = wordsOf(path.substr(0, fileStart));
  number = lastNumberOf(file);
  for (const std::string& word : words) stem += (stem.empty() ? "" : "-") + word;
}

bool ImageName::has(std::string_view anyOf) const { return listsAny(anyOf, words); }

bool ImageName::isIn(std::string_view anyOf) const { return listsAny(anyOf, folders); }

bool listsWord(std::string_view list, std::string_view word) {
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(' '), list.size());
    if (list.substr(0, end) == word) return true;
    // The last word has no space after it, so end + 1 would pass the end of the list.
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return false;
}
