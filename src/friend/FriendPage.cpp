// The friend list, which ranks the player among the friends.
#include <algorithm>
#include <tuple>

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "friend/FriendPages.h"
#include "player/RoleManager.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/Friend.pb.h"
#include "runtime/Page.h"

namespace {

using Friend_pb::FriendItem;

constexpr int kFriendLimit = 30;  // only shown: the server enforces it
constexpr size_t kFriendsForVerdict = 10;

// By arena rank with the unranked last, then by falling fight value.
auto standing(const FriendItem& entry) {
  // A rank of zero or less means unranked. Rank 3 with fight value 500 gives (false, 3, -500), and
  // an unranked 900 gives (true, 0, -900), so false sorts first and the negation puts the stronger
  // first.
  const bool isUnranked = entry.arenarank() <= 0;
  return std::tuple(isUnranked, isUnranked ? 0 : entry.arenarank(), -std::int64_t{entry.fightvalue()});
}

// The best fifth is high, and the two fifths after it are the middle.
std::string_view verdictKey(size_t rank, size_t friendCount) {
  // Multiplying instead of dividing avoids rounding. With 10 friends ranks 1 and 2 are high, 3 to
  // 6 are the middle, and the rest are low; the last rank is 11, since the player is ranked too.
  if (rank * 5 <= friendCount) return "@MyRankInFriendBattleHigh";
  return rank * 5 <= friendCount * 3 ? "@MyRankInFriendBattleMiddle" : "@MyRankInFriendBattleLow";
}

class FriendPage final : public Page {
 public:
  explicit FriendPage(Game& game) : Page(game, "FriendPage", {.layoutFile = "FriendPage"}) {
    on("onSearchFriend", [&game] { PageManager::pushPage(game, "FriendSearchPopPage"); });
    on("onFriendRecommend", [&game] { PageManager::pushPage(game, "FriendRecommendPage"); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_FRIEND); });
    on(ZQ_pb::FRIEND_LIST_S,
       [this](const Friend_pb::ZQFriendListRet& reply) { redraw("friends", [this, reply] { showFriends(reply); }); });
    onRefresh(&FriendPage::requestFriends);
  }

 private:
  void onEnter() override { requestFriends(); }
  // Serves both entering and refreshing; the page is drawn only when the answer comes in.
  void requestFriends() { send(ZQ_pb::FRIEND_LIST_C); }

  // The player is one of the entries.
  void showFriends(const Friend_pb::ZQFriendListRet& reply) {
    auto entries = copyOf(reply.frienditem());
    // A single entry is the player alone, so the list is emptied and the header shows the prompt
    // to add friends.
    if (entries.size() == 1) entries.clear();
    // Entries of equal standing keep the order in which the server sent them.
    std::ranges::stable_sort(entries, {}, standing);
    // Must come before the list is shown, because the entries are moved away there, and after the
    // sort, because the rank is a position in it.
    showHeader(entries);
    list("mContent").show("FriendContent", std::move(entries), [this](Row& row, const FriendItem& entry) {
      bindRow(row, entry);
    });
  }

  void bindRow(Row& row, const FriendItem& entry) {
    using namespace GameConfig::ColorMap;
    row.setText({{"mId", row.index() + 1},
                 {"mName", entry.name()},
                 {"mLevelNum", entry.level()},
                 {"mOccupation", RoleManager::getOccupationById(game(), entry.roleid())},
                 {"mFightingNum", entry.fightvalue()}});
    for (const char* label : {"mId", "mName", "mLevelNum", "mOccupation", "mFightingNum"}) {
      // Sets a colour in either case, so the player's own row stands out and the others get the
      // common one.
      row.setColor(label, entry.playerid() == ownId() ? COLOR_FRIEND_OWN : COLOR_FRIEND_OTHER);
    }
    row.on("onViewDetail", [this, id = entry.playerid()] { PageManager::viewPlayerInfo(game(), id, true); });
  }

  void showHeader(const std::vector<FriendItem>& entries) {
    // The player does not count as a friend. The test for an empty list is needed because 0 - 1
    // would wrap round to a huge size_t.
    const size_t friendCount = entries.empty() ? 0 : entries.size() - 1;
    setVisible("mFriendAddPromptNode", friendCount == 0);
    setText("mFriendLimitNum", text("@FriendUpperLimit", friendCount, kFriendLimit));
    if (friendCount == 0) return setText("mDescriptionLabel", "");

    const auto own = std::ranges::find(entries, ownId(), &FriendItem::playerid);
    // If the player is not among the entries there is no rank, and the description keeps its
    // former text.
    if (own == entries.end()) return;
    // The position counts from 0, so the third entry has rank 3.
    const auto rank = static_cast<size_t>(own - entries.begin()) + 1;
    std::string description = text("@MyRankInFriendBattle", rank);
    // With fewer than ten friends the rank is shown without a verdict.
    if (friendCount >= kFriendsForVerdict) description += text(verdictKey(rank, friendCount));
    const auto width = common::toInteger(common::getSettingVar(game(), "friendDescriptionReturnSize"));
    // A setting that is not a number is passed on as -1.
    setText("mDescriptionLabel", common::stringAutoReturn(description, static_cast<int>(width.value_or(-1))));
  }

  int ownId() const { return game().use<UserInfo>().playerId(); }
};

}  // namespace

void addFriendPage(PageCatalogue& pages) { pages.add<FriendPage>("FriendPage"); }
