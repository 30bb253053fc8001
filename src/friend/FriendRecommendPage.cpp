// The players whom the server suggests as friends.
#include <set>

#include "config/GameConfig.h"
#include "friend/FriendPages.h"
#include "host/scene/Label.h"
#include "host/services/GameMaths.h"
#include "player/RoleManager.h"
#include "player/TitleManager.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/Friend.pb.h"
#include "protobuf/FriendRecommend.pb.h"
#include "runtime/Page.h"
#include "ui/CellGrid.h"

namespace {

using FriendRecommend_pb::FriendRecommendItem;

// A name of exactly the limit stays whole. A longer one is cut to the limit before the dots are
// added, so the result can be three characters longer than the limit.
std::string shortened(const std::string& name) {
  constexpr int limit = GameConfig::FriendNameLenLimit::strLen;
  if (GameMaths::calculateStringCharacters(name) <= limit) return name;
  return GameMaths::getStringSubCharacters(name, 0, limit) + "...";
}

// The cells are drawn from the last suggestions, and their buttons find a player by index in the
// same list. Ids added since then are kept apart, so that a redraw hides their add button without
// changing the positions.
class FriendRecommendPage final : public Page {
 public:
  explicit FriendRecommendPage(Game& game) : Page(game, "FriendRecommendPage", {.layoutFile = "FriendRecommendPopUp"}) {
    on("onClose", &FriendRecommendPage::close);
    on("onRefresh", &FriendRecommendPage::requestPlayers);
    on(ZQ_pb::RECOMMEND_FRIEND_LIST_S, &FriendRecommendPage::takePlayers);
    on(ZQ_pb::FRIEND_ADD_S, &FriendRecommendPage::markAdded);
  }

 private:
  void onEnter() override {
    // Emptied before the request, so that until the answer comes the buttons of cells from an
    // earlier visit find nobody.
    players_.clear();
    addedIds_.clear();
    requestPlayers();
  }

  // FriendPage answers a refresh by requesting its list again, which brings in the friends added
  // here.
  void onExit() override { PageManager::refreshPage(game(), "FriendPage"); }
  void requestPlayers() { send(ZQ_pb::RECOMMEND_FRIEND_LIST_C); }

  void takePlayers(const FriendRecommend_pb::ZQFriendRecommendRet& reply) {
    players_ = copyOf(reply.friendrecommenditem());
    // The marks belong to the former suggestions and would serve no purpose for the new ones.
    addedIds_.clear();
    showPlayers();
  }

  // Without any players the cells stay as they were, and their buttons find nobody.
  void showPlayers(ListOptions options = {}) {
    if (players_.empty()) return notify("@FriendRecommendNoPlayer");
    const CellGrid grid{.rowLayout = "FriendRecommendContentItem",
                        .slotStem = "mPeopleNode",
                        .digits = 2,
                        .cellLayout = "FriendRecommendContent",
                        .columns = 2,
                        .list = options};
    // The drawing uses its own copy of the players, so a cell drawn later still matches the list
    // for which the grid was made. The buttons look into players_ at the moment they are pressed,
    // which is why add and view test the index.
    const auto bind = [this, players = players_](View& cell, size_t index) {
      drawCell(cell, players.at(index));
      cell.on("onAddFriend", [this, index] { add(index); });
      cell.on("onHand", [this, index] { view(index); });
    };
    showCellGrid(list("mContent"), players_.size(), bind, grid);
  }

  void drawCell(View& cell, const FriendRecommendItem& player) {
    cell.setText({{"mLevel", numbered("Lv.", player.level())},
                  {"mName", shortened(player.name())},
                  {"mFightValue", player.fightvalue()},
                  {"mPlayerTitle", ""}});
    // The label was emptied just before, so no earlier title remains if this call sets none.
    game().use<TitleManager>().setLabelTitle(&cell.node<Label>("mPlayerTitle"), player.titleid());
    cell.setImage("mPic", RoleManager::getIconById(game(), player.roleid()));
    cell.setVisible("mAddFriendNode", !addedIds_.contains(player.playerid()));
  }

  void view(size_t index) {
    // An index without a player is ignored silently here, while add() tells the player about it.
    if (index < players_.size()) PageManager::viewPlayerInfo(game(), players_[index].playerid(), true);
  }

  void add(size_t index) {
    if (index >= players_.size()) return notify("@FriendRecommendNoAddPlayer");
    Friend_pb::ZQFriendAdd request;
    request.set_targetid(players_[index].playerid());
    // Nothing is marked yet: the add button disappears only when the server confirms.
    send(ZQ_pb::FRIEND_ADD_C, request);
  }

  void markAdded(const Friend_pb::ZQFriendAddRet& reply) {
    notify("@AddFriendSuccess");
    // The id comes from the reply, not from the pressed cell, so answers may arrive in any order.
    // A reply without an id still gives the notice but hides no button.
    if (reply.has_targetid()) addedIds_.insert(reply.targetid());
    // Keeps the scroll position, so the list does not jump to the top after each added friend.
    showPlayers({.keepOffset = true});
  }

  std::vector<FriendRecommendItem> players_;
  std::set<std::int64_t> addedIds_;
};

}  // namespace

void addFriendRecommendPage(PageCatalogue& pages) { pages.add<FriendRecommendPage>("FriendRecommendPage"); }
