/*
 * Provides two self-closing popups: a grid of faces that reports the choice to the battle page by
 * refresh commands, and an animation that closes its page when it ends. The picker never touches
 * the input line itself; the chat panel reads the commands and does that.
 */
#include "chat/ChatPopups.h"

#include "chat/ChatText.h"
#include "config/GameConfig.h"
#include "runtime/Page.h"

namespace {

constexpr int ONE_LINE_COUNT = 6;

class ChatFacePage final : public Page {
 public:
  explicit ChatFacePage(Game& game) : Page(game, "ChatFacePage", {.layoutFile = "BattleSpeechChatExpressionItem"}) {
    on("onClose", &ChatFacePage::close);
  }

 private:
  void onEnter() override {
    // Cells count from 0 and faces from 1, hence the added one.
    list("mContent")
        .showRows("BattleSpeechChatExpressionContent", GameConfig::ChatFaceCount,
                  [this](Row& cell) { bindFace(cell, static_cast<int>(cell.index()) + 1); },
                  {.columns = ONE_LINE_COUNT});
  }

  // The chat panel hears of the closing however it came about, the back key included.
  void onExit() override { PageManager::refreshPage(game(), "BattlePage", "ChatFace"); }

  void bindFace(Row& cell, int number) {
    cell.setImage("mExpression", GameConfig::ChatFace(number));
    cell.on("onExpression", [this, number] {
      // The choice goes out before close, whose onExit sends the plain "ChatFace" that ends the
      // selection.
      PageManager::refreshPage(game(), "BattlePage", "ChatFace_" + chatFaceCode(number));
      close();
    });
  }
};

class SpringFestivalPopPage final : public Page {
 public:
  explicit SpringFestivalPopPage(Game& game) : Page(game, "SpringFestivalPopPage", {.layoutFile = "Act_ChatEggs"}) {
    onAnimationDone("Hatch", &SpringFestivalPopPage::close);
  }
};

}  // namespace

void addChatPopups(PageCatalogue& pages) {
  pages.add<ChatFacePage>("ChatFacePage");
  pages.add<SpringFestivalPopPage>("SpringFestivalPopPage");
}
