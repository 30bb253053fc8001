#include "chat/ChatFacePage.h"

#include "chat/ChatText.h"
#include "config/GameConfig.h"
#include "runtime/Page.h"
#include "ui/CellRows.h"

namespace {

constexpr size_t ONE_LINE_COUNT = 6;

class ChatFacePage final : public Page {
 public:
  explicit ChatFacePage(Game& game) : Page(game, "ChatFacePage", {.layoutFile = "BattleSpeechChatExpressionItem"}) {
    on("onClose", &ChatFacePage::close);
  }

 private:
  void onEnter() override {
    const CellRows rows{.rowLayout = "BattleSpeechChatExpressionItem2",
                        .placeStem = "mExpressionNode",
                        .placesPerRow = ONE_LINE_COUNT,
                        .cellLayout = "BattleSpeechChatExpressionContent"};
    showCellRows(list("mContent"), rows, GameConfig::ChatFaceCount,
                 [this](View& cell, size_t index) { bindFace(cell, static_cast<int>(index) + 1); });
  }

  // The chat panel hears of the closing however it came about, the back key included.
  void onExit() override { PageManager::refreshPage(game(), "BattlePage", "ChatFace"); }

  void bindFace(View& cell, int number) {
    cell.setImage("mExpression", GameConfig::ChatFace(number));
    cell.on("onExpression", [this, number] {
      PageManager::refreshPage(game(), "BattlePage", "ChatFace_" + chatFaceCode(number));
      close();
    });
  }
};

}  // namespace

void addChatFacePage(PageCatalogue& pages) { pages.add<ChatFacePage>("ChatFacePage"); }
