/*
 * Turns button presses into analytics events. The constructor subscribes to the host's press
 * messages and then loads the button table into a map. Each press is compared with the rows in
 * that map, and a row whose layout name and function both match logs its description, with or
 * without a tag.
 */
#include "runtime/AnalyticsManager.h"

#include "host/Log.h"
#include "host/frame/MessageManager.h"
#include "host/services/TableReaderManager.h"
#include "host/services/libOS.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

AnalyticsManager::AnalyticsManager(Game& game) : game_(game) {
  game.host().messages().regisiterMessageHandler(
      MSG_BUTTON_PRESSED, std::make_shared<MessageScriptHandler>(
                              [this](const GameMessage& message) { report(std::get<MsgButtonPressed>(message)); }));
  init();
}

void AnalyticsManager::init() {
  const TableReader* table = game_.host().tables().getTableReader("AnalyticsButtonConfig.txt");
  // Row 0 is skipped, and without a table the map stays empty, so presses log nothing.
  for (int row = 1; table && row < table->getLineCount(); ++row) {
    const auto cell = [&](int column) { return table->getData(row, column); };
    if (const auto index = common::toInteger(cell(0))) {
      button_.try_emplace(*index, Button{cell(1), cell(2), cell(3), cell(4)});
    } else {
      game_.reportError(fmt::format("{}: column 0 is not a whole number", table->where(row)));
    }
  }
}

// The rows count from 1 up to the first gap.
void AnalyticsManager::report(const MsgButtonPressed& press) const {
  for (int64_t index = 1; button_.contains(index); ++index) {
    const Button& button = button_.at(index);
    // A match doesn't end the search: two rows for the same button log two events.
    if (button.layoutName != press.layoutName || button.func != press.func) continue;
    if (button.tag == "0") {
      game_.host().os().analyticsLogEvent(button.description);
    } else {
      // The tag logged is the pressed button's: description "Shop" and tag 3 give "Shop_tag:3".
      AnalyticsByDescriptionAndTag(game_, button.description, press.tag);
    }
  }
}

void AnalyticsByDescriptionAndTag(Game& game, std::string_view description, int tag) {
  game.host().os().analyticsLogEvent(fmt::format("{}_tag:{}", description, tag));
}
