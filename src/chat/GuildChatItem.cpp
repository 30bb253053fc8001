/*
 * Converts a guild chat sender to and from one line of eight fields joined by "_".
 */
#include "chat/GuildChatItem.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/Common.h"
#include "runtime/Narrow.h"

namespace {

constexpr size_t kSenderFields = 8;

// The format has no escaping.
std::string withoutSeparators(std::string text) {
  std::ranges::replace(text, '_', '-');
  return text;
}

// Text that is no number, or one too large for an int, gives 0.
int numberOf(std::string_view field) { return asInt(common::toInteger(field).value_or(0)).value_or(0); }

}  // namespace

GuildChatSender GuildChatSender::parse(std::string_view senderInfo) {
  auto fields = common::split(senderInfo, "_");
  // Another client may have left the separators in a name.
  while (fields.size() > kSenderFields) {
    // Surplus fields are all put down to the name: "1001_Ro_ok_12_3___0_0" has nine, and joining
    // the second and third restores "Ro_ok".
    fields[1] += "_" + fields[2];
    fields.erase(fields.begin() + 2);
  }
  // A short line is padded with empty fields, which read as 0 or empty text.
  fields.resize(kSenderFields);
  return {numberOf(fields[0]), fields[1], numberOf(fields[2]), numberOf(fields[3]),
          fields[4],           fields[5], numberOf(fields[6]), numberOf(fields[7])};
}

std::string GuildChatSender::toString() const {
  return fmt::format("{}_{}_{}_{}_{}_{}_{}_{}", playerId, withoutSeparators(name), level, roleItemId,
                     withoutSeparators(chatMsg), withoutSeparators(area), titleId, playerType);
}
