/*
 * Finds face codes in chat text and builds on that both the rich text for display and the length
 * allowance for typing. Both walk the text by cutting off everything up to the end of the face
 * just found, so positions are relative to what is left.
 */
#include "chat/ChatText.h"

#include <algorithm>
#include <optional>
#include <set>

#include "config/GameConfig.h"
#include "config/Templates.h"
#include "host/services/RestrictedWord.h"
#include "runtime/Game.h"

namespace {

constexpr int kChatLineLength = 20;
constexpr int kFaceTemplate = 700;

struct Face {
  int number;
  size_t start;
  // One past the closing slash.
  size_t end;
};

// The first code that has an image. One that has none still uses up both its slashes.
std::optional<Face> findFace(std::string_view text) {
  for (size_t start = text.find('/'); start != text.npos; start = text.find('/', start + 1)) {
    const size_t closing = text.find_first_not_of("0123456789", start + 1);
    if (closing == text.npos || closing == start + 1 || text[closing] != '/') continue;
    // A number that can't be read becomes 0, which no face has.
    const auto number = common::stringToInt(text.substr(start + 1, closing - start - 1)).value_or(0);
    if (number >= 1 && number <= GameConfig::ChatFaceCount) return Face{static_cast<int>(number), start, closing + 1};
    // In "/0/5/" the search resumes after the second slash, so "/5/" isn't taken for a face.
    start = closing;
  }
  return std::nullopt;
}

}  // namespace

std::string chatFaceCode(int number) { return "/" + std::to_string(number) + "/"; }

std::string handlerChatFace(Game& game, std::string_view text) {
  std::string markup;
  while (const auto face = findFace(text)) {
    // Only the text around a face is cleaned; cleaning the finished markup would spoil the image
    // tags.
    markup += common::checkStringLegal(text.substr(0, face->start));
    markup += common::fillHtmlStr(game, kFaceTemplate, GameConfig::ChatFace(face->number));
    text.remove_prefix(face->end);
  }
  return markup + common::checkStringLegal(text);
}

int chatLengthLimit(std::string_view text) {
  int limit = kChatLineLength;
  std::set<int> counted;
  while (const auto face = findFace(text)) {
    // "/5/" is three characters and adds 1, "/12/" is four and adds 2. "/5//12//5/" thus gets 20 +
    // 1 + 2 = 23, the repeat adding nothing.
    if (counted.insert(face->number).second) limit += face->number < 10 ? 1 : 2;
    text.remove_prefix(face->end);
  }
  return limit;
}

std::string filterChatText(Game& game, std::string_view text) {
  return common::checkStringLegal(game.host().restrictedWords().filterWordSentence(text));
}
