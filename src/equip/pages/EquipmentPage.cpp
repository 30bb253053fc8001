/*
 * Draws the hero's name, title, avatar, role sheet and worn pieces, and opens the page that
 * belongs to a pressed slot. Role syncs, equipment syncs and refresh requests do not draw anything
 * themselves: they raise a flag, and the next onExecute answers it with one full redraw. Entering
 * the page redraws at once. A pressed slot leads to the info of the piece worn there, or to the
 * selection list for that part when it is bare.
 */
#include "equip/pages/EquipmentPage.h"

#include "equip/EquipCell.h"
#include "equip/EquipPages.h"
#include "equip/UserEquipManager.h"
#include "equip/pages/EquipInfoPage.h"
#include "equip/pages/EquipSelectPage.h"
#include "host/scene/Label.h"
#include "host/scene/Sprite.h"
#include "player/RoleAvatar.h"
#include "player/RoleSheet.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"
#include "ui/TabletWindow.h"

namespace {

// The level at which a newcomer is shown where the first weapon goes.
constexpr int kWeaponHintLevel = 2;

std::string layoutFor(Game& game) { return isTabletWindow(game) ? "EquipmentPage_ipad" : "EquipmentPage"; }

class EquipmentPage final : public Page {
 public:
  explicit EquipmentPage(Game& game) : Page(game, "EquipmentPage", {.layoutFile = layoutFor(game)}) {
    on("onMoreAttribute", [&game] { PageManager::pushPage(game, "FullAttributePage"); });
    on("onPlayerTitleBtn", [&game] { PageManager::pushPage(game, "PlayerTitlePage"); });
    for (const EquipSlot& slot : EquipPartNames) on(slot.event(), [this, slot] { showEquipDetail(slot); });
    onServerUpdate(ZQ_pb::ROLE_INFO_SYNC_S, &EquipmentPage::markStale);
    onServerUpdate(ZQ_pb::EQUIP_INFO_SYNC_S, &EquipmentPage::markStale);
    onRefresh(&EquipmentPage::markStale);
  }

 private:
  // Draws without the hasInited test that markStale makes, so the page has content even if the
  // equipment is not there yet.
  void onEnter() override { refreshPage(); }

  // A large sync asks for a refresh once for each piece; one a frame is enough.
  void markStale() { stale_ = stale_ || equips().hasInited(); }

  void onExecute() override {
    if (stale_) refreshPage();
  }

  UserEquipManager& equips() const { return game().use<UserEquipManager>(); }
  UserInfo& hero() const { return game().use<UserInfo>(); }

  void refreshPage() {
    // Lowered before the drawing, so that a request raised while it runs survives until the next
    // onExecute.
    stale_ = false;
    hero().sync();
    setText("mName", hero().name());
    showRoleSheet(*this, hero().roleInfo());
    showTitle();
    showRoleAvatar(*this, hero().roleItemId());
    for (const EquipSlot& slot : EquipPartNames) {
      EquipCell(*this, slot).showWorn(hero().getEquipByPart(slot.part));
      setVisible(slot.node("Point"), equips().isPartNeedNotice(slot.part));
    }
    const bool hasBetterWeapon = equips().isPartNeedNotice(Const_pb::WEAPON1);
    // Without a notice for the main weapon the hint is hidden at any level. With one it is
    // switched on only at level 2; at other levels the node is left as it is, so a hint shown at
    // level 2 stays after level 3 until the notice goes.
    if (!hasBetterWeapon || hero().level() == kWeaponHintLevel) setVisible("mMainHandHintNode", hasBetterWeapon);
  }

  void showTitle() {
    const TitleManager& titles = game().use<TitleManager>();
    setVisible("mPlayerTitleNode", titles.myOwnTitleIds().has_value());
    titles.setLabelTitleWithBG(&node<Label>("mPlayerTitle"), titles.myNowTitleId());
    titles.setTitleBG(&node<Sprite>("mPlayerTitleSprite"), titles.myNowTitleId());
  }

  void showEquipDetail(const EquipSlot& slot) {
    // Opening the slot is enough to settle its notice, whatever the player does next. No redraw is
    // requested here, so the point has to be hidden by hand.
    equips().cancelNotice(slot.part);
    setVisible(slot.node("Point"), false);
    if (const auto worn = hero().getEquipByPart(slot.part))
      return PageManager::showEquipInfo(game(), PieceId{worn->equipid()});
    // The part is handed over before the push, so that it is in place when the selection page
    // opens.
    EquipSelectPage_setPart(game(), slot.part);
    PageManager::pushPage(game(), "EquipSelectPage");
  }

  bool stale_ = false;
};

}  // namespace

void MainFrame_onEquipmentPageBtn(Game& game) { PageManager::changePage(game, "EquipmentPage"); }

void addEquipmentPage(PageCatalogue& pages) { pages.add<EquipmentPage>("EquipmentPage"); }
