/*
 * Declares how the error, mail and help texts are loaded, each on first use through getConfig.
 * They keep the source's defaults: keyed by the first column, with the last row of an id winning.
 */
#include "config/TextTables.h"

#include "config/TableLoader.h"

namespace {

void readTextRow(Cells& cells, TextRow& row) { cells.read(row.id, row.content); }

}  // namespace

namespace ConfigManager {

const Table<TextRow>& getErrorCodeCfg(Game& game) { return getConfig(game, "ErrorCode.txt", readTextRow); }

const Table<MailContentRow>& getMailContentCfg(Game& game) {
  return getConfig<MailContentRow>(game, "MailIdConfig.txt",
                                   [](Cells& cells, MailContentRow& row) { cells.read(row.mailId, row.content); });
}

const Table<TextRow>& getHelpCfg(Game& game, std::string_view helpKey) {
  // TableSource keeps only the pointer, so this string has to live until getConfig returns.
  const std::string file = std::string(helpKey) + ".txt";
  return getConfig(game, file.c_str(), readTextRow);
}

}  // namespace ConfigManager
