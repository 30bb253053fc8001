/*
 * Decodes the first character of a text, whatever its bytes.
 */
#include "host/Utf8.h"

#include <utf8.h>

Utf8Character firstCharacter(std::string_view text) {
  constexpr size_t kLongestCharacter = 4;
  constexpr char32_t kReplacementCharacter = 0xfffd;

  const std::string_view head = text.substr(0, kLongestCharacter);
  if (head.empty()) return {0, 0};
  // Only an error at the very start counts; one further on belongs to a later character.
  if (utf8::find_invalid(head.begin(), head.end()) == head.begin()) return {kReplacementCharacter, 1};
  auto end = head.begin();
  const char32_t code = utf8::unchecked::next(end);
  return {code, static_cast<size_t>(end - head.begin())};
}
