/*
 * Lists people as heads in a grid, with one tab for recent speakers and one for private partners.
 * showTab gathers the heads of the current tab, and bindHead draws a cell and ties its touch to
 * pick. From there a speaker leads to the player's info page and a partner to the private
 * conversation. m_pageIndex can be set before the page opens, and onEnter draws whichever tab it
 * names.
 */
#include "chat/BattleChatHistoryPage.h"

#include <ranges>
#include <set>

#include "chat/ChatLists.h"
#include "chat/ChatManager.h"
#include "player/RoleManager.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "runtime/Page.h"
#include "ui/CellGrid.h"

namespace {

constexpr size_t ONE_LINE_COUNT = 5;
constexpr CellGrid kHeadGrid{.rowLayout = "SpeakHistoryItem", .cellLayout = "HeadItem", .columns = ONE_LINE_COUNT};

enum class Tab { CHAT_HISTORY = 1, CHAT_MSGBOX };

struct Head {
  int playerId;
  std::string name;
  int level;
  int roleItemId;
};

// Chat lines and partners are different message types with the same four getters, so one template
// serves both.
template <class Person>
Head headOf(const Person& person) {
  return {person.playerid(), person.name(), person.level(), person.roleitemid()};
}

// Each other player once, whoever spoke last first.
std::vector<Head> recentSpeakers(Game& game) {
  std::vector<Head> heads;
  // The player's own id counts as seen from the start, which keeps the player out of the list.
  std::set<int> seen{game.use<UserInfo>().playerId()};
  for (const auto& line : std::views::reverse(game.use<ChatLists>().worldChatList)) {
    // insert reports whether the id was new. Read from the newest, lines by 7, 9 and 7 give 7 and
    // 9, and the head of 7 comes from the latest line. Ids of 0 or less are passed over.
    if (line.playerid() > 0 && seen.insert(line.playerid()).second) heads.push_back(headOf(line));
  }
  return heads;
}

std::vector<Head> partners(Game& game) {
  std::vector<Head> heads;
  for (const auto& [playerId, box] : game.use<ChatManager>().msgBoxList()) heads.push_back(headOf(box.chatUnit));
  return heads;
}

class BattleChatHistoryPage final : public Page {
 public:
  explicit BattleChatHistoryPage(Game& game)
      : Page(game, "BattleChatHistoryPage", {.layoutFile = "SpeakHistoryPopUp"}) {
    on("onClose", &BattleChatHistoryPage::close);
    on("onBattleChatTitle", [this] { chooseTab(Tab::CHAT_HISTORY); });
    on("onMessageBox", [this] { chooseTab(Tab::CHAT_MSGBOX); });
  }

  Tab m_pageIndex = Tab::CHAT_HISTORY;

 private:
  void onEnter() override {
    game().use<UserInfo>().sync();
    setText("mTitle", text("@MessageBoxTitle"));
    showTab();
  }

  void chooseTab(Tab tab) {
    // exchange stores the new tab and returns the old one, so a touch on the open tab redraws
    // nothing.
    if (std::exchange(m_pageIndex, tab) != tab) showTab();
  }

  void showTab() {
    setSelected({{"mBattleChatTitle", showsSpeakers()}, {"mMessageBox", !showsSpeakers()}});
    const auto heads = showsSpeakers() ? recentSpeakers(game()) : partners(game());
    // The heads are captured by value, since the cells may be bound after showTab has returned.
    const auto bind = [this, heads](View& cell, size_t index) { bindHead(cell, heads.at(index)); };
    showCellGrid(list("mContent"), heads.size(), bind, kHeadGrid);
  }

  void bindHead(View& cell, const Head& head) {
    cell.setText({{"mLv", numbered("Lv.", head.level)}, {"mName", head.name}});
    cell.setImage("mPic", RoleManager::getIconById(game(), head.roleItemId));
    // The red point belongs to the partners; on the speakers' tab it is hidden without asking for
    // new messages.
    cell.setVisible("mPoint", !showsSpeakers() && game().use<ChatManager>().hasNewMsgInBoxById(head.playerId));
    cell.on("onHand", [this, id = head.playerId] { pick(id); });
  }

  void pick(int playerId) {
    if (showsSpeakers()) return PageManager::viewPlayerInfo(game(), playerId, true);
    close();
    // The conversation opens with the fetched messages; until then only the red points and the title change.
    if (openPrivateChat(game(), playerId)) return PageManager::refreshPage(game(), "BattlePage");
    PageManager::showFightPage(game());
    PageManager::refreshPage(game(), "BattlePage", "PrivateChat");
  }

  bool showsSpeakers() const { return m_pageIndex == Tab::CHAT_HISTORY; }
};

}  // namespace

void BattleChatHistoryPage_setTabIsHistory(Game& game, bool isHistory) {
  // This sets the field without drawing, so it has to come before the page enters.
  game.use<BattleChatHistoryPage>().m_pageIndex = isHistory ? Tab::CHAT_HISTORY : Tab::CHAT_MSGBOX;
}

void addBattleChatHistoryPage(PageCatalogue& pages) { pages.add<BattleChatHistoryPage>("BattleChatHistoryPage"); }
