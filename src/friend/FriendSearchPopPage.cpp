// Opens the profile of the player whose id is typed.
#include <cmath>

#include "friend/FriendPages.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "runtime/Page.h"

namespace {

// The bound itself is refused, so 99,999,999 is the highest id that can be typed.
constexpr double kPlayerIdBound = 100'000'000;

class FriendSearchPopPage final : public Page {
 public:
  explicit FriendSearchPopPage(Game& game) : Page(game, "FriendSearchPopPage", {.layoutFile = "FriendSearchPopUp"}) {
    on("onCancel", &FriendSearchPopPage::close);
    on("onIDButton", [this] { askInput("", &FriendSearchPopPage::takeId); });
    on("onFriendSearch", &FriendSearchPopPage::search);
  }

 private:
  void onEnter() override {
    // An id from an earlier showing must not be searched while the label is back at its prompt.
    playerId_.reset();
    setText({{"mTitle", text("@FriendSearch")},
             {"mSearchTex", text("@FriendSearchExplain")},
             {"mFriendID", text("@FriendInputSearchContent")}});
  }

  void takeId(const std::string& typed) {
    // A refused text changes nothing: the id accepted before it stays, and so does the label that
    // shows it. "12.5" is refused because its floor is 12.
    const auto number = common::toNumber(typed);
    // Player ids start at 1.
    if (!number || *number < 1 || *number != std::floor(*number)) return notify("@FriendSearchNoContent");
    // This comes before the conversion to an integer, so that a huge or infinite number never
    // reaches it.
    if (*number >= kPlayerIdBound) return notify("@GuildInputSearchNumber");
    playerId_ = common::floorToInt(*number);
    setText("mFriendID", typed);
  }

  void search() {
    // Unset until a typed id has been accepted in this showing.
    if (!playerId_) return notify("@FriendSearchNoContent");
    PageManager::viewPlayerInfo(game(), *playerId_, true);
  }

  std::optional<std::int64_t> playerId_;
};

}  // namespace

void addFriendSearchPopPage(PageCatalogue& pages) { pages.add<FriendSearchPopPage>("FriendSearchPopPage"); }
