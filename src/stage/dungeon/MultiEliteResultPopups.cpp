// The popups that end a team dungeon fight. They show the store's last result, and confirm it to the server.
#include <set>

#include "config/GameConfig.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/Friend.pb.h"
#include "runtime/Page.h"
#include "stage/dungeon/DungeonPlayerCard.h"
#include "stage/dungeon/MultiEliteDataManger.h"
#include "ui/RewardSlots.h"

namespace {

using namespace MultiElite_pb;

// How many award slots the win popup passes to fillRewardItem.
constexpr int kRewardSlots = 5;
constexpr int64_t kThousand = 1000;

// What both show: the player's companions, each of whom may be asked to be a friend.
class MultiEliteResultPopup : public Page {
 public:
  // The outcome picks the page's name, and the subclass gives the layout and the title. Both
  // buttons only close the popup, since the server is told of the result as soon as the popup
  // opens.
  MultiEliteResultPopup(Game& game, bool won, std::string layoutFile, const char* titleKey)
      : Page(game, MultiEliteDataManger::resultPopupName(won), {.layoutFile = std::move(layoutFile)}),
        titleKey_(titleKey) {
    on("onClose", &MultiEliteResultPopup::close);
    on("onConfirmation", &MultiEliteResultPopup::close);
    on(ZQ_pb::FRIEND_ADD_S, &MultiEliteResultPopup::onFriendAsked);
  }

 protected:
  const MultiEliteBattleResult& pageInfo() const { return store_.getBattleData(); }

  void onEnter() override {
    setText("mTitle", text(titleKey_));
    // Or closing any later replay would open this popup again.
    store_.setMultiEliteEnd(false);
    send(ZQ_pb::BATTLE_END_RESULT_CONFIRM_C, Wait::no);
    // Has to be emptied before the list is shown, because drawMember reads it to decide which
    // buttons can be tapped.
    addedPlayerIds.clear();

    // Works on a copy, so taking the player out of the list leaves the stored result whole. With
    // members 7, 8 and 9 and own id 8, rows are made for 7 and 9.
    std::vector<RoomMember> memberInofs = copyOf(pageInfo().roommember());
    const int ownId = game().use<UserInfo>().playerId();
    std::erase_if(memberInofs, [ownId](const RoomMember& member) { return member.playerid() == ownId; });
    ListView& members = list("mContent");
    members.show("ManyPeopleMapBattleWinContent", std::move(memberInofs),
                 [this](Row& row, const RoomMember& member) { drawMember(row, member); });
    members.shrinkToRows(node("mBox"));
  }

 private:
  void drawMember(Row& row, const RoomMember& member) {
    showDungeonPlayer(row, member, {.withGuildId = true});
    row.setText("mKick", text("@MultiEliteAddFriend"));
    // Derived from the set on each drawing, so a button stays disabled when its row is bound
    // again.
    row.setEnabled("mKickOutTeamMenu", !addedPlayerIds.contains(member.playerid()));
    row.on("onKickOutTeam", [this, member] { askToBeFriend(member); });
    row.on("onHand", [this, id = member.playerid()] { PageManager::viewPlayerInfo(game(), id, true); });
  }

  void askToBeFriend(const RoomMember& member) {
    // Without an id the request would have no target, so the player gets a notice and nothing is
    // sent.
    if (!member.has_playerid()) return notify("@FriendRecommendNoAddPlayer");
    Friend_pb::ZQFriendAdd request;
    request.set_targetid(member.playerid());
    send(ZQ_pb::FRIEND_ADD_C, request);
  }

  // The button is disabled here and not at the tap, so a request that gets no reply can be
  // repeated. The reply's own target id tells which companion it concerns; without one, only the
  // notice is shown.
  void onFriendAsked(const Friend_pb::ZQFriendAddRet& reply) {
    notify("@AddFriendSuccess");
    if (!reply.has_targetid()) return;
    addedPlayerIds.insert(reply.targetid());
    // Binds the rows again so that drawMember sees the id just added.
    list("mContent").rebind();
  }

  MultiEliteDataManger& store_ = game().use<MultiEliteDataManger>();
  const char* titleKey_;
  // The companions for whom the server has answered a request since the popup was last entered.
  std::set<int64_t> addedPlayerIds;
};

class MultiEliteWinPopUpPage final : public MultiEliteResultPopup {
 public:
  explicit MultiEliteWinPopUpPage(Game& game)
      : MultiEliteResultPopup(game, true, "ManyPeopleBattleWinPopUp", "@MultiEliteResultWinPop") {}

 private:
  // The shared part runs first and fills the title and the companions; this adds the figures that
  // only a won fight shows.
  void onEnter() override {
    MultiEliteResultPopup::onEnter();
    const MultiEliteBattleResult& result = pageInfo();
    // Above 1000 the number is cut to whole thousands, not rounded: 1000 stays "1000", 1001 and
    // 1999 both give "1k", and 25600 gives "25k".
    const int64_t exp = result.addexp();
    setText({{"mBattleRoundNum", result.battleround()},
             {"mGetExperienceNum", exp > kThousand ? std::to_string(exp / kThousand) + "k" : std::to_string(exp)},
             {"mTeamBloodNum", std::to_string(result.leftbloodrate()) + "%"},
             {"mGetIntegralNum", result.addscore()},
             {"mTotalScoreNum", result.battlescore()}});
    // A result without a level leaves the image untouched.
    if (result.has_level())
      setImage("mEnglishAlphabet", GameConfig::MultiEliteResult(static_cast<int>(result.level())));
    NodeHelper::fillRewardItem(*this, common::parseItemWithComma(result.awards()), kRewardSlots);
  }
};

class MultiEliteLosePopUpPage final : public MultiEliteResultPopup {
 public:
  explicit MultiEliteLosePopUpPage(Game& game)
      : MultiEliteResultPopup(game, false, "ManyPeopleBattleLosePopUp", "@BattleLose") {
    // A change of page closes every popup, so these three handlers need no close of their own.
    on("onEquipmentStrengthen", [&game] { PageManager::changePage(game, "EquipmentPage"); });
    on("onSkillAdjustment", [&game] { PageManager::changePage(game, "SkillPage"); });
    on("onInviteFriends", [&game] { PageManager::changePage(game, "FriendPage"); });
  }
};

}  // namespace

void addMultiEliteResultPopups(PageCatalogue& pages) {
  pages.add<MultiEliteWinPopUpPage>("MultiEliteWinPopUpPage");
  pages.add<MultiEliteLosePopUpPage>("MultiEliteLosePopUpPage");
}
