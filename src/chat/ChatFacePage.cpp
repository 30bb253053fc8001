/*
 * Shows the faces in a grid and reports to the battle page by refresh messages: "ChatFace_" with a
 * code for a picked face, and plain "ChatFace" when the page exits. A pick sends its code and then
 * closes the page, so it leads to both messages.
 */
#include "chat/ChatFacePage.h"

#include "chat/ChatText.h"
#include "config/GameConfig.h"
#include "runtime/Page.h"
#include "ui/CellGrid.h"

namespace {

constexpr size_t ONE_LINE_COUNT = 6;
constexpr CellGrid kFaceGrid{.rowLayout = "BattleSpeechChatExpressionItem2",
                             .slotStem = "mExpressionNode",
                             .cellLayout = "BattleSpeechChatExpressionContent",
                             .columns = ONE_LINE_COUNT};

class ChatFacePage final : public Page {
 public:
  explicit ChatFacePage(Game& game) : Page(game, "ChatFacePage", {.layoutFile = "BattleSpeechChatExpressionItem"}) {
    on("onClose", &ChatFacePage::close);
  }

 private:
  void onEnter() override {
    // Grid indexes start at 0 and face numbers at 1, so the first cell shows face 1.
    const auto bind = [this](View& cell, size_t index) { bindFace(cell, static_cast<int>(index) + 1); };
    showCellGrid(list("mContent"), GameConfig::ChatFaceCount, bind, kFaceGrid);
  }

  // The chat panel hears of the closing however it came about, the back key included.
  void onExit() override { PageManager::refreshPage(game(), "BattlePage", "ChatFace"); }

  void bindFace(View& cell, int number) {
    cell.setImage("mExpression", GameConfig::ChatFace(number));
    cell.on("onExpression", [this, number] {
      // The code goes out before close(), so the panel has it by the time it hears of the closing.
      PageManager::refreshPage(game(), "BattlePage", "ChatFace_" + chatFaceCode(number));
      close();
    });
  }
};

}  // namespace

void addChatFacePage(PageCatalogue& pages) { pages.add<ChatFacePage>("ChatFacePage"); }
