/*
 * Shows one of three mercenaries at a time and opens the pages that train, equip and improve it.
 * The page works on selected_, a copy of the host's record for currentSlot_, so a server reply has
 * to read the record again before drawing. Slot buttons and swipes end in the same method, which
 * changes the slot and the copy together. Each popup is given its mercenary first and pushed
 * second. A small poster page and the level check in front of the tab are here too.
 */
#include "mercenary/MercenaryPage.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "config/GameConfig.h"
#include "config/Templates.h"
#include "dialogs/HelpPage.h"
#include "equip/UserEquipManager.h"
#include "equip/pages/EquipInfoPage.h"
#include "equip/pages/EquipSelectPage.h"
#include "mercenary/MercenaryEnhancePage.h"
#include "mercenary/MercenaryHaloManager.h"
#include "mercenary/MercenaryHaloPages.h"
#include "mercenary/MercenaryKind.h"
#include "mercenary/MercenarySheet.h"
#include "mercenary/MercenaryUpStepPage.h"
#include "mercenary/UserMercenaryManager.h"
#include "player/RoleManager.h"
#include "player/RoleRecord.h"
#include "player/RoleSheet.h"
#include "player/UserInfo.h"
#include "protobuf/RoleOpr.pb.h"
#include "runtime/Page.h"
#include "skill/MercenarySkillPage.h"
#include "skill/SkillManager.h"
#include "skill/SkillSlots.h"
#include "ui/GameUtil.h"
#include "ui/Swipe.h"
#include "ui/TabletWindow.h"

namespace {

constexpr const char* kPageName = "MercenaryPage";
constexpr const char* kPosterPage = "MercenaryPopPage";

constexpr int COUNT_MERCENARY = 3;
// Player levels, indexed by slot minus one. At level 20 slots 1 and 2 are open and slot 3 is
// closed.
constexpr std::array<int, COUNT_MERCENARY> kSlotOpenLevels{15, 20, 25};
constexpr float kSwipeDistance = 200;
constexpr int kHaloFeedingStars = 10;
constexpr int kRestTemplate = 14;
constexpr int kFightTemplate = 15;
constexpr std::array<std::string_view, 3> kHaloDotPages{"MercenaryHaloPage", "MercenaryHaloEnhancePage",
                                                        "MercenaryUpStepPage"};

class MercenaryPage final : public Page {
 public:
  explicit MercenaryPage(Game& game) : Page(game, kPageName, {}) {
    onNumbered("onHand", &MercenaryPage::changeMercenaryPageByIndex);
    on("onAttributeOpen", [this] { setAttributesOpen(!attributeOpenState_); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_MERCENARY); });
    onMercenary("onCulture", [this] { openTraining(); });
    onMercenary("onUpgradeState", [this] { openStarUp(); });
    onMercenary("onHalo", [this] { openHalos(); });
    onMercenary("onState", [this] { onJoinBattle(); });
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
      onMercenary(numbered("onSkillHand", slot), [this] { openSkills(); });
    }
    for (const EquipSlot& slot : MercenaryEquipNames) onMercenary(slot.event(), [this, slot] { openPart(slot); });

    // A change of fighting state touches the attributes and the battle label, so the rest of the
    // page is not redrawn. The record is read again first, as the label depends on its status.
    on(ZQ_pb::ROLE_FIGHT_S, [this] {
      readCurrent();
      showAttributes();
    });
    on(ZQ_pb::EQUIP_DRESS_S, &MercenaryPage::reload);
    // Only noted here. The drawing waits until MercenaryEnhancePage is popped, and is skipped if a
    // full drawing has cleared the flag by then.
    on(ZQ_pb::ROLE_REPLACE_S, [this] { needRefresh_ = true; });
    onMessage<MsgMainFramePopPage>([this](const MsgMainFramePopPage& pop) {
      if (needRefresh_ && pop.pageName == "MercenaryEnhancePage") reload();
      // Stars and activations change what the dot says without redrawing the mercenary.
      if (std::ranges::find(kHaloDotPages, pop.pageName) != kHaloDotPages.end()) showHaloDot();
    });
    onServerUpdate(ZQ_pb::ROLE_INFO_SYNC_S, &MercenaryPage::reload);
    onRefresh(&MercenaryPage::reload);
    onRefresh("MercenaryPage_RefreshSkill", &MercenaryPage::showSkills);
  }

  const Player_pb::RoleInfo& selectedMercenary() const { return selected_; }

 private:
  // A button that does nothing while no mercenary is shown.
  void onMercenary(std::string_view event, std::function<void()> action) {
    on(event, [this, action = std::move(action)] {
      // Tested at each press, not at registration, because the page is built before any record has
      // been read.
      if (selected_.has_roleid()) action();
    });
  }

  void onLoad() override { loadLayoutFile(isTabletWindow(game()) ? "MercenaryPage_ipad" : "MercenaryPage"); }

  void onEnter() override {
    setAttributesOpen(true);
    // The slot comes before readCurrent, which uses it to pick the record. Each visit thus starts
    // at the index reported for the fighting mercenary, not at the slot last viewed.
    currentSlot_ = UserMercenaryManager::getFightMercenaryIndex(game());
    readCurrent();
    onSwipe(*this, "mScale9Sprite", kSwipeDistance, [this](int step) {
      // Wraps around in both directions. From slot 3 a step of 1 gives (2 + 1 + 3) % 3 + 1 = 1,
      // and from slot 1 a step of -1 gives (0 - 1 + 3) % 3 + 1 = 3. Adding the count keeps the
      // remainder from going negative.
      changeMercenaryPageByIndex((currentSlot_ - 1 + step + COUNT_MERCENARY) % COUNT_MERCENARY + 1);
    });
    showAll();
  }

  void onExit() override { GameUtil::purgeCachedData(game()); }

  int roleItemId() const { return static_cast<int>(selected_.itemid()); }
  // Slots run from 1 to 3; at() throws for anything else.
  bool isOpen(int slot) const { return game().use<UserInfo>().roleInfo().level() >= kSlotOpenLevels.at(slot - 1); }

  // Keeps the last record when the host has none.
  void readCurrent() {
    if (auto record = UserMercenaryManager::getUserMercenaryByIndex(game(), currentSlot_ - 1)) selected_ = *record;
  }

  void reload() {
    readCurrent();
    showMercenary();
  }

  void changeMercenaryPageByIndex(int slot) {
    // Pressing the slot that is already shown opens its poster instead of selecting it again.
    if (slot == currentSlot_) return openPoster();
    // A closed slot and a slot without a record end in the same notice. Nothing has been changed
    // by then, so the current mercenary stays on screen.
    const auto record = isOpen(slot) ? UserMercenaryManager::getUserMercenaryByIndex(game(), slot - 1) : std::nullopt;
    if (!record) return notify("@LevelForMercenaryNotOpen");
    selected_ = *record;
    currentSlot_ = slot;
    showAll();
  }

  void showAll() {
    showSlots();
    showMercenary();
  }

  void showSlots() {
    // isOpen reads the player's level, so the user data is synced before the slots are tested.
    game().use<UserInfo>().sync();
    for (int slot = 1; slot <= COUNT_MERCENARY; ++slot) {
      const bool open = isOpen(slot);
      setVisible(numbered("mHand", slot) + "BG", slot == currentSlot_);
      setEnabled(numbered("mHand", slot), open);
      setText(numbered("mOpenLevel", slot), open ? "" : text("@OpenLevel", kSlotOpenLevels.at(slot - 1)));
      // Slots follow the order of the kinds: slot 1 is row 7, slot 2 row 8 and slot 3 row 9. A
      // closed slot keeps the picture that it has.
      if (open) setImage(numbered("mPic", slot), RoleManager::getIconById(game(), MercenaryKind::kWarrior + slot - 1));
    }
  }

  void showMercenary() {
    showInfo();
    showAttributes();
    showEquipment();
    showSkills();
    showHaloDot();
    // The record has now been drawn in full, so a pending training result needs no second drawing.
    needRefresh_ = false;
  }

  // A halo that the mercenary's stars allow and that is not active yet.
  void showHaloDot() {
    setVisible("mHintNode", game().use<MercenaryHaloManager>().checkHasActivedHaloByMercenary(selected_));
  }

  void showInfo() {
    if (!selected_.has_roleid()) return;
    setImage("mMervenaryPic", GameConfig::MercenaryBackgroundPic(roleItemId()));
    setText("mLV", MercenarySheet::levelText(selected_));
    setText({{"mName", text("@MercenaryLvName", selected_.level(), RoleManager::getOccupationById(game(), roleItemId()),
                            MercenarySheet::professionText(game(), roleItemId()))},
             {"mFightingNum", text("@FightingNum", selected_.fight())}});
    MercenarySheet::showStars(*this, selected_.starlevel());
  }

  void showAttributes() {
    if (!selected_.has_roleid()) return;
    const auto attribute = [this](int attrId) { return RoleRecord::attribute(selected_, attrId); };
    const bool isFighting = selected_.status() == Const_pb::FIGHTING;
    showRoleAttributes(*this, selected_);
    // The label names what the button will do, not the present state: a fighting mercenary gets
    // the rest template.
    setText({{"mDamageNum", fmt::format("{}~{}", attribute(Const_pb::MINDMG), attribute(Const_pb::MAXDMG))},
             {"mPhysicsResistanceNum", attribute(Const_pb::PHYDEF)},
             {"mJointBattleLabel", common::htmlTemplate(game(), isFighting ? kRestTemplate : kFightTemplate)}});
  }

  void showEquipment() {
    for (const EquipSlot& slot : MercenaryEquipNames) {
      EquipCell(*this, slot).showWorn(RoleRecord::equipAt(selected_, slot.part));
      setVisible(slot.node("Point"), game().use<UserEquipManager>().isPartNeedNotice(slot.part, selected_.roleid()));
    }
  }

  void showSkills() {
    const auto& skills = game().use<SkillManager>();
    const SkillBag bag = skills.getMerEquipSkillListByMerId(selected_.roleid());
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
      // The size of the bag is the number of open slots. With a bag of two, slots 1 and 2 are
      // enabled and the later ones show the forbidden icon.
      const bool open = slot <= std::ssize(bag);
      std::string icon = open ? GameConfig::MercenarySkillState::canSelect : GameConfig::MercenarySkillState::forbidden;
      // An open slot that holds 0 has no skill to look up and keeps the canSelect icon.
      if (open && bag[slot - 1] > 0) icon = skills.getSkillInfoBySkillId(bag[slot - 1]).icon;
      setImage(numbered("mSkillHandPic", slot), icon);
      setEnabled(numbered("mSkillHand", slot), open);
    }
  }

  // Flag, button and animation change together here. Entry calls this with true, so the panel
  // starts open whatever the last visit left.
  void setAttributesOpen(bool open) {
    attributeOpenState_ = open;
    setSelected("mAttributeBtn", open);
    runAnimation(open ? "Open" : "Close");
  }

  // The server toggles between fighting and resting.
  void onJoinBattle() {
    RoleOpr_pb::ZQRoleFight request;
    // The request names the mercenary but no wanted state. The page learns the result by reading
    // the record again on ROLE_FIGHT_S.
    request.set_roleid(static_cast<int32_t>(selected_.roleid()));
    send(ZQ_pb::ROLE_FIGHT_C, request, Wait::no);
  }

  void openPart(const EquipSlot& slot) {
    const int64_t roleId = selected_.roleid();
    // Cancelled in the manager as well as hidden on the page, because the next showEquipment asks
    // the manager again.
    game().use<UserEquipManager>().cancelNotice(slot.part, roleId);
    setVisible(slot.node("Point"), false);
    // A worn piece opens its own information; an empty part goes on to the selection of a piece
    // for it.
    if (const auto worn = UserMercenaryManager::getEquipByPart(game(), roleId, slot.part)) {
      return PageManager::showEquipInfo(game(), PieceId{worn->equipid()}, roleId);
    }
    EquipSelectPage_setPart(game(), slot.part, roleId);
    PageManager::pushPage(game(), "EquipSelectPage");
  }

  void openPoster() {
    // The poster reads its role on entry, so the role is set before the page is pushed.
    MercenaryPop_SetRoleId(game(), roleItemId());
    PageManager::pushPage(game(), kPosterPage);
  }

  void openTraining() {
    MercenaryEnhancePage_setRoleId(game(), selected_.roleid());
    PageManager::pushPage(game(), "MercenaryEnhancePage");
  }

  void openStarUp() {
    // The star page counts mercenaries from 0, so slot 3 is passed as 2.
    MercenaryUpStepPage_SetMercenary(game(), currentSlot_ - 1);
    PageManager::pushPage(game(), "MercenaryUpStepPage");
  }

  void openHalos() {
    // At 9 stars the halos can only be activated; from 10 on the page that also feeds them opens.
    if (selected_.starlevel() < kHaloFeedingStars) {
      MercenaryHaloPage_setSelectedMer(game(), selected_);
      PageManager::pushPage(game(), "MercenaryHaloPage");
    } else {
      MercenaryHaloEnhancePage_setSelectedMer(game(), selected_);
      PageManager::pushPage(game(), "MercenaryHaloEnhancePage");
    }
  }

  void openSkills() {
    MercenarySkillPage_SetInfo(game(), selected_.roleid(), currentSlot_ - 1);
    PageManager::pushPage(game(), "MercenarySkillPage");
  }

  // From 1, as the buttons are numbered. The manager's index is one less.
  int currentSlot_ = 1;
  Player_pb::RoleInfo selected_;
  // A training roll has been kept since the last drawing.
  bool needRefresh_ = false;
  bool attributeOpenState_ = true;
};

class MercenaryPopPage final : public Page {
 public:
  explicit MercenaryPopPage(Game& game) : Page(game, kPosterPage, {.layoutFile = "MercenaryPopUp"}) {
    on("onClose", &MercenaryPopPage::close);
  }

  int roldId = 0;

 private:
  void onEnter() override {
    setImage("mMercenary", RoleManager::getPosterById(game(), roldId));
    setText("mMercenaryName", RoleManager::getOccupationById(game(), roldId));
  }
};

}  // namespace

void MainFrame_onMercenaryPageBtn(Game& game) {
  auto& user = game.use<UserInfo>();
  // The level test below needs the current level, so the sync comes first. Under the limit a
  // message appears and the page is not changed.
  user.sync();
  if (user.roleInfo().level() < GameConfig::LevelLimit::MecenaryLvLimit) {
    return MessageBoxPage::Msg_Box(game, "@MercenaryLevelNotEnough");
  }
  PageManager::changePage(game, kPageName);
}

// Refers to the page's own record, which changes with the next selection. Copy it to hold on to
// one mercenary.
const Player_pb::RoleInfo& MercenaryPage_getCurSelectMerRoleInfo(Game& game) {
  return game.use<MercenaryPage>().selectedMercenary();
}

void MercenaryPop_SetRoleId(Game& game, int roleItemId) { game.use<MercenaryPopPage>().roldId = roleItemId; }

void addMercenaryPage(PageCatalogue& pages) {
  pages.add<MercenaryPage>(kPageName);
  pages.add<MercenaryPopPage>(kPosterPage);
}
