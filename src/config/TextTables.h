// The tables of help topics, error texts and mail texts.
#pragma once

#include <string>
#include <string_view>

#include "config/Table.h"

struct TextRow {
  int id = 0;
  std::string content;
};

struct MailContentRow {
  int mailId = 0;
  std::string content;
};

namespace ConfigManager {

const Table<TextRow>& getErrorCodeCfg(Game& game);
const Table<MailContentRow>& getMailContentCfg(Game& game);

// The paragraphs of a topic of GameConfig::HelpKey.
const Table<TextRow>& getHelpCfg(Game& game, std::string_view helpKey);

}  // namespace ConfigManager
