// Up to three players whom a room's host may hire.
#include "runtime/Page.h"
#include "stage/dungeon/DungeonPlayerCard.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace {

using namespace MultiElite_pb;

// Matches the numbered row nodes in the layout; players beyond the third aren't drawn.
constexpr int kRows = 3;
// The values of `isHiredState`.
constexpr int kForHire = 0;
constexpr int kHired = 1;

// The page draws from its own copy of the players. It starts with the list in the store, a refresh
// replaces it whole, and a successful hire changes one entry. After each of these refreshPage
// draws all rows anew.
class MultiEliteHireInfoPage final : public Page {
 public:
  explicit MultiEliteHireInfoPage(Game& game)
      : Page(game, "MultiEliteHireInfoPage", {.layoutFile = "ManyPeopleMapRoomHirePayerPopUp"}) {
    on("onClose", &MultiEliteHireInfoPage::close);
    on("onReturn", &MultiEliteHireInfoPage::close);
    on("onRefresh", &MultiEliteHireInfoPage::requestOthers);
    // hire gets the number of the button, which is the row counted from 1.
    onNumbered("onHire", &MultiEliteHireInfoPage::hire);
    on(ZQ_pb::MULTIELITE_HIRE_LIST_S, [this](const ZQMultiEliteHireListRet& reply) {
      playersInfo = copyOf(reply.hiremembers());
      refreshPage();
    });
    on(ZQ_pb::MULTIELITE_HIRE_S, &MultiEliteHireInfoPage::markHired);
  }

 private:
  void onEnter() override {
    playersInfo = game().use<MultiEliteDataManger>().getHireList();
    setText("mTitle", text("@MultiEliteHireTitle"));
    refreshPage();
  }

  void onExit() override { playersInfo.clear(); }

  // Rows count from 1 and the vector from 0, so row 3 reads entry 2. A row without a player gives
  // null, which both the drawing and the tap rely on. The pointer is good only until `playersInfo`
  // is next changed.
  const RoomMember* playerIn(int row) const {
    return row >= 1 && row <= std::ssize(playersInfo) ? &playersInfo[row - 1] : nullptr;
  }

  void refreshPage() {
    for (int row = 1; row <= kRows; ++row) {
      const RoomMember* player = playerIn(row);
      setVisible(numbered("mContentNode", row), player != nullptr);
      if (!player) continue;
      showDungeonPlayer(*this, *player, {.suffix = numbered("", row, 2)});
      // The button and the label are tested separately, so a state that is neither 0 nor 1 shows
      // neither of them.
      setVisible(numbered("mHireNode", row), player->ishiredstate() == kForHire);
      setVisible(numbered("mHireLabel", row), player->ishiredstate() == kHired);
    }
  }

  // The answer comes back as MULTIELITE_HIRE_LIST_S, whose handler replaces the rows.
  void requestOthers() {
    ZQMultiEliteHireList request;
    request.set_state(1);
    send(ZQ_pb::MULTIELITE_HIRE_LIST_C, request);
  }

  // Nothing changes on screen here: the row turns to hired once the server's reply reaches
  // markHired.
  void hire(int row) {
    const RoomMember* player = playerIn(row);
    if (!player) return;
    ZQMultiEliteHire request;
    request.set_playerid(player->playerid());
    send(ZQ_pb::MULTIELITE_HIRE_C, request);
  }

  // Finds the player by id and not by row, since a refresh may have replaced the list after the
  // request went out. An id that is no longer listed changes nothing.
  void markHired(const ZQMultiEliteHireRet& reply) {
    for (RoomMember& player : playersInfo) {
      if (player.playerid() == reply.playerid()) player.set_ishiredstate(kHired);
    }
    refreshPage();
  }

  std::vector<RoomMember> playersInfo;
};

}  // namespace

void addMultiEliteHireInfoPage(PageCatalogue& pages) { pages.add<MultiEliteHireInfoPage>("MultiEliteHireInfoPage"); }
