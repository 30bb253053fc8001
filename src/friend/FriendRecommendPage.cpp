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

namespace {

using FriendRecommend_pb::FriendRecommendItem;

std::string shortened(const std::string& name) {
  constexpr int limit = GameConfig::FriendNameLenLimit::strLen;
  if (GameMaths::calculateStringCharacters(name) <= limit) return name;
  return GameMaths::getStringSubCharacters(name, 0, limit) + "...";
}

class FriendRecommendPage final : public Page {
 public:
  explicit FriendRecommendPage(Game& game) : Page(game, "FriendRecommendPage", {.layoutFile = "FriendRecommendPopUp"}) {
    on("onClose", &FriendRecommendPage::close);
    on("onRefresh", &FriendRecommendPage::requestPlayers);
    on(ZQ_pb::RECOMMEND_FRIEND_LIST_S, &FriendRecommendPage::showPlayers);
    on(ZQ_pb::FRIEND_ADD_S, &FriendRecommendPage::markAdded);
  }

 private:
  void onEnter() override { requestPlayers(); }
  void onExit() override { PageManager::refreshPage(game(), "FriendPage"); }
  void requestPlayers() { send(ZQ_pb::RECOMMEND_FRIEND_LIST_C); }

  void showPlayers(const FriendRecommend_pb::ZQFriendRecommendRet& reply) {
    isOutdated_ = reply.friendrecommenditem().empty();
    if (isOutdated_) return notify("@FriendRecommendNoPlayer");
    addedIds_.clear();
    list("mContent")
        .show("FriendRecommendContent", copyOf(reply.friendrecommenditem()),
              [this](Row& cell, const FriendRecommendItem& player) { bindCell(cell, player); }, {.columns = 2});
  }

  void bindCell(Row& cell, const FriendRecommendItem& player) {
    cell.setText({{"mLevel", "Lv." + std::to_string(player.level())},
                  {"mName", shortened(player.name())},
                  {"mFightValue", player.fightvalue()},
                  {"mPlayerTitle", ""}});
    game().use<TitleManager>().setLabelTitle(&cell.node<Label>("mPlayerTitle"), player.titleid());
    cell.setImage("mPic", RoleManager::getIconById(game(), player.roleid()));
    cell.setVisible("mAddFriendNode", !addedIds_.contains(player.playerid()));
    cell.on("onAddFriend", [this, id = player.playerid()] { add(id); });
    cell.on("onHand", [this, id = player.playerid()] {
      if (!isOutdated_) PageManager::viewPlayerInfo(game(), id, true);
    });
  }

  void add(int playerId) {
    if (isOutdated_) return notify("@FriendRecommendNoAddPlayer");
    Friend_pb::ZQFriendAdd request;
    request.set_targetid(playerId);
    send(ZQ_pb::FRIEND_ADD_C, request);
  }

  void markAdded(const Friend_pb::ZQFriendAddRet& reply) {
    notify("@AddFriendSuccess");
    if (reply.has_targetid()) addedIds_.insert(reply.targetid());
    list("mContent").rebind();
  }

  std::set<std::int64_t> addedIds_;
  // The last reply was empty, and the cells still show the one before it.
  bool isOutdated_ = false;
};

}  // namespace

void addFriendRecommendPage(PageCatalogue& pages) { pages.add<FriendRecommendPage>("FriendRecommendPage"); }
