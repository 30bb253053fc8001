/*
 * Shows the mercenary held in the ViewMercenaryInfo store, which the page reads and empties but
 * doesn't fill. viewMercenaryInfo registers the page and sends the request. The page draws itself
 * on entering and again when a reply comes while it is open, each time from the whole snapshot.
 */
#include "mercenary/ViewMercenaryInfoPage.h"

#include "config/GameConfig.h"
#include "equip/pages/EquipInfoPage.h"
#include "mercenary/MercenarySheet.h"
#include "mercenary/ViewMercenaryInfo.h"
#include "player/RoleSheet.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"
#include "ui/GameUtil.h"

namespace {

constexpr const char* kPageName = "ViewMercenaryInfoPage";

class ViewMercenaryInfoPage final : public Page {
 public:
  explicit ViewMercenaryInfoPage(Game& game) : Page(game, kPageName, {.layoutFile = "ArenaViewMercenaryPopUp"}) {
    on("onClose", &ViewMercenaryInfoPage::close);
    // The slot is captured by value, so the handler doesn't depend on the loop's reference.
    for (const EquipSlot& slot : MercenaryEquipNames) on(slot.event(), [this, slot] { openPart(slot.part); });
    // What can be done with a player means nothing for a mercenary.
    for (const char* event : {"onShieldMessage", "onSendMessage", "onAddFriend"}) on(event, [] {});
    // A reply that comes while the page is open only raises it.
    on(ZQ_pb::SEE_MERCENARY_INFO_S, &ViewMercenaryInfoPage::refreshPage);
  }

 private:
  ViewMercenaryInfo& viewed() const { return game().use<ViewMercenaryInfo>(); }

  void onEnter() override {
    game().use<UserInfo>().sync();
    refreshPage();
  }

  void onExit() override {
    // The store belongs to the game and outlives the page, so the snapshot would otherwise stay in
    // it until the next reply.
    viewed().clearInfo();
    GameUtil::purgeCachedData(game());
  }

  void refreshPage() {
    const Player_pb::RoleInfo& mercenary = viewed().getRoleInfo();
    showRoleSheet(*this, mercenary);
    setText("mMercenaryName", MercenarySheet::levelText(mercenary) + " " + mercenary.name());
    setImage("mMercenaryPic", GameConfig::MercenaryBackgroundPic(static_cast<int>(mercenary.itemid())));
    showEquipment();
    MercenarySheet::showStars(*this, viewed().getStarLevel());
    // Active halos are looked up in the reply's own list, not in the player's data.
    MercenarySheet::showHalos(*this, mercenary, {}, [this](int ringId) { return viewed().checkRingActive(ringId); });
  }

  void showEquipment() {
    for (const EquipSlot& slot : MercenaryEquipNames) {
      const EquipCell cell(*this, slot);
      // This takes two lookups: the role record tells which piece is on the part, and the reply's
      // piece list holds its details. The second may find nothing, so showViewed is handed an
      // optional.
      if (const auto worn = viewed().getRoleEquipByPart(slot.part)) {
        cell.showViewed(*worn, viewed().getEquipById(worn->equipid()));
      } else {
        // Empty parts are drawn as well, so that a refresh wipes a piece that is no longer worn.
        cell.showPlain(GameConfig::Image::FullEmpty, GameConfig::Default::Quality);
      }
    }
  }

  void openPart(int part) {
    // A tap on an empty part does nothing.
    if (const auto worn = viewed().getRoleEquipByPart(part)) {
      PageManager::viewEquipInfo(game(), PieceId{worn->equipid()}, /*isMercenary=*/true);
    }
  }
};

}  // namespace

void PageManager::viewMercenaryInfo(Game& game, int64_t playerId, int64_t mercenaryId) {
  // Registered before the request goes out, so that the page is known by the time the reply comes.
  RegisterPage(game, kPageName);
  game.use<ViewMercenaryInfo>().getInfo(playerId, mercenaryId);
}

void addViewMercenaryInfoPage(PageCatalogue& pages) { pages.add<ViewMercenaryInfoPage>(kPageName); }
