/*
 * Tells the player that the connection was lost or the login refused, and offers only the way back
 * to loading. The reason is asked of the host each time the page is entered.
 */
#include "dialogs/ConnectFailedPage.h"

#include "host/net/GamePrecedure.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "ConnectFailedPage";

class ConnectFailedPage final : public Page {
 public:
  explicit ConnectFailedPage(Game& game) : Page(game, kPageName, {.layoutFile = "ConnectionFailedPopUp"}) {
    on("onDetermine", [&game] { game.host().procedure().reEnterLoading(); });
    // There is no game to go back to without a link.
    on("onClose", [] {});
  }

 private:
  void onEnter() override {
    // Both texts are optional: a layout without the node is left as it is.
    if (has("mTitle")) setText("mTitle", text("@LeaguePrompt"));
    const bool isRefused = game().host().procedure().wasRefused();
    if (has("mPromptTex")) setText("mPromptTex", text(isRefused ? "@LoginRefused" : "@ConnectionLost"));
  }
};

}  // namespace

void addConnectFailedPage(PageCatalogue& pages) { pages.add<ConnectFailedPage>(kPageName); }
