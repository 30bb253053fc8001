/*
 * Popup that shows one piece in full, either the player's own or one of a player or mercenary
 * being viewed. The holder chosen with the piece decides where its record comes from and whether
 * the buttons appear. Own pieces are redrawn after enhancing, on a refresh and when another page
 * is popped; viewed ones are drawn on entering. Seven of the buttons pass the id on to another
 * page and push it, while taking off and selling are sent from here.
 */
#include "equip/pages/EquipInfoPage.h"

#include "config/EquipManager.h"
#include "equip/EquipDescription.h"
#include "equip/EquipPages.h"
#include "equip/pages/EquipBaptizePage.h"
#include "equip/pages/EquipCompoundPage.h"
#include "equip/pages/EquipEmbedPage.h"
#include "equip/pages/EquipEnhancePage.h"
#include "equip/pages/EquipEvolutionPage.h"
#include "equip/pages/EquipExtendPage.h"
#include "equip/pages/EquipSwallowPage.h"
#include "equip/pages/ForgePopup.h"
#include "equip/pages/ScrollText.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "item/ItemManager.h"
#include "mercenary/MercenaryPage.h"
#include "mercenary/ViewMercenaryInfo.h"
#include "player/ViewPlayerInfo.h"
#include "ui/NodeHelper.h"

namespace {

constexpr const char* kPageName = "EquipInfoPage";
constexpr Point kGemListPlace{-5, 0};
constexpr float kButtonGap = 8;

// Own pieces come from the player's equipment, the others from the records of whoever is being
// viewed.
enum class Holder { player, viewedPlayer, viewedMercenary };

// The punched sockets side by side, without gaps.
std::shared_ptr<Layout> makeGemList(Game& game, const UserEquip& piece) {
  const auto layout = game.host().scene().createLayout("GemEquipmentItem");
  layout->setTag(GameConfig::Tag::GemList);
  layout->setPosition(kGemListPlace);
  const auto view = View::of(game, *layout);
  int cell = 0;
  for (const std::optional<int> gem : piece.gems) {
    // cell counts just the sockets that have a value, apart from their place in gems: if the first
    // is unset and the next two are set, those fill cells 1 and 2.
    if (!gem) continue;
    ++cell;
    const std::string icon = ItemManager::getIconById(game, *gem);
    // The last two digits of the id are the level: id 1205 would give 5.
    const int level = *gem % 100;
    view->setVisible(numbered("mGemNode", cell), true);
    view->setImage(numbered("mGemPic", cell), icon.empty() ? GameConfig::Image::Empty : icon);
    NodeHelper::addStoneAni(*view, numbered("mGem", cell) + "AniNode", level >= GameConfig::StoneAndEquipSpeLevel);
  }
  return layout;
}

class EquipInfoPage final : public PiecePopup {
 public:
  explicit EquipInfoPage(Game& game) : PiecePopup(game, kPageName, "EquipmentInfoPopUp") {
    opens("onEnhance", "EquipEnhancePage", EquipEnhancePage_setEquipId);
    opens("onRefinement", "EquipBaptizePage", EquipBaptizePage_setEquipId);
    opens("onCameoIncrustation", "EquipEmbedPage", EquipEmbedPage_setEquipId);
    opens("onInherit", "EquipExtendPage", EquipExtendPage_setEquipId);
    opens("onGodEquipmentFusion", "EquipCompoundPage", EquipCompoundPage_setEquipId);
    opens("onEvolution", "EquipEvolutionPage", EquipEvolutionPage_setItemId);
    on("onGobbleUp", &EquipInfoPage::onSwallow);
    on("onSuitDecomposition", &EquipInfoPage::onSuitDecomposition);
    on("onTakeOff", &EquipInfoPage::onTakeOff);
    on("onChange", &EquipInfoPage::onChange);
    on(ZQ_pb::EQUIP_ENHANCE_S, &EquipInfoPage::refreshOwn);
    onRefresh(&EquipInfoPage::refreshOwn);
    on(ZQ_pb::EQUIP_DRESS_S, [this] {
      if (isOwn()) close();
    });
    // The page that was on top may have changed the piece. This page's own pop needs no redraw.
    onMessage<MsgMainFramePopPage>([this](const MsgMainFramePopPage& pop) {
      if (pop.pageName != name()) refreshOwn();
    });
  }

  // Call before the page is pushed, as entering draws from these fields. Without a role the hero
  // is taken; a viewed piece has no use for it.
  void setPiece(PieceId id, Holder holder, std::optional<int64_t> roleId = {}) {
    PiecePopup::setPiece(id);
    holder_ = holder;
    roleId_ = roleId.value_or(user().roleId());
  }

 private:
  using Setter = void (*)(Game&, PieceId);

  bool isOwn() const { return holder_ == Holder::player; }

  void onEnter() override {
    // Read once per visit. It can't go stale on a change of dress, since the page closes on
    // EQUIP_DRESS_S. A viewed piece counts as not worn.
    isDressed_ = isOwn() && equips().isEquipDressed(id());
    refreshPage();
  }

  void refreshOwn() {
    if (isOwn()) refreshPage();
  }

  void refreshPage() {
    if (isOwn()) {
      // A piece that is gone leaves the page as last drawn.
      if (!piece()) return;
      // A role other than the hero's takes its record from the mercenary selected on
      // MercenaryPage.
      showPiece(*piece(), roleId_ == user().roleId() ? nullptr : &MercenaryPage_getCurSelectMerRoleInfo(game()));
      showButtons(*piece());
    } else if (holder_ == Holder::viewedPlayer) {
      showViewed(game().use<ViewPlayerInfo>());
    } else {
      showViewed(game().use<ViewMercenaryInfo>());
    }
  }

  template <class Viewed>
  void showViewed(const Viewed& viewed) {
    const auto record = viewed.getEquipById(wireId(id()));
    if (!record) return;
    const Player_pb::RoleInfo& wearer = viewed.getRoleInfo();
    showPiece(UserEquip::from(*record), &wearer);
  }

  // `wearer` is null for the hero.
  void showPiece(const UserEquip& piece, const Player_pb::RoleInfo* wearer) {
    EquipCell(*this).show(piece);
    showLevelAndPart(*this, piece.equipId);
    showEquipName(*this, piece.equipId, StarGap::wideAfterLongName);
    setVisible({{"mLeftBtnNode", isOwn()}, {"mRightBtnNode", isOwn()}});

    const float width = isOwn() ? GameConfig::LineWidth::EquipInfo : GameConfig::LineWidth::EquipInfoFull;
    auto& view = node<ScrollView>("mContent");
    view.setViewSize({width, view.viewSize().height});
    showScrollText(view,
                   EquipDescription::getDesciptionWithEquipInfo(game(), piece, EquipForm::full, {!isOwn(), wearer}),
                   width, piece.hasSocket() ? makeGemList(game(), piece) : nullptr);
  }

  void showButtons(const UserEquip& piece) {
    // Only a worn piece can be changed for another. The other button takes off or sells, and
    // onTakeOff tests the same flag.
    setVisible("mChangeNode", isDressed_);
    setText("mUnloadTex", text(isDressed_ ? "@TakeOff" : "@SellOut"));
    const EquipRow& row = equips().rowOf(piece.id);
    // Listed from top to bottom, in the order they are stacked.
    stackBelow("mEnhanceNode", {{"mRefinementNode", EquipManager::canBeBaptized(game(), row.id)},
                                {"mCameoIncrustationNode", EquipManager::canBeEmbed(game(), row.id)},
                                {"mGodEquipmentGobbleUpNode", piece.isGodly()},
                                {"mGodEquipmentInheritNode", piece.isGodly()},
                                {"mGodEquipmentFusionNode", piece.canCompound().has_value()},
                                {"mEvolutionNode", !row.evolutionStuff.empty()},
                                {"mSuitDecompositionNode", row.suitId > 0}});
  }

  // Shows or hides each button, and closes the ranks.
  void stackBelow(std::string_view first, NodeValues<bool> buttons) {
    // The first button is a fixed mark and isn't moved. If it stands at 300 and two shown buttons
    // are 40 high, they go to 252 and 204; a hidden one between them takes no room.
    float y = node(first).position().y;
    for (const auto& [name, shown] : buttons) {
      Node& button = node(name);
      button.setVisible(shown);
      if (!shown) continue;
      y -= button.contentSize().height + kButtonGap;
      button.setPositionY(y);
    }
  }

  void opens(std::string_view event, const char* pageName, Setter setter) {
    on(event, [this, pageName, setter] { open(pageName, setter); });
  }

  void open(const char* pageName, Setter setter) {
    // The page reads its piece on entering, so the id goes in before the push.
    setter(game(), id());
    PageManager::pushPage(game(), pageName);
  }

  void onSwallow() {
    if (!equips().canSwallow(id())) return notify("@EquipmentStarLevelHighest");
    open("EquipSwallowPage", EquipSwallowPage_setEquipId);
  }

  void onSuitDecomposition() {
    // No id is passed: that page starts with empty slots, to be filled there.
    PageManager::pushPage(game(), "EquipSuitDecompose");
    close();
  }

  void onTakeOff() {
    // The page stays open until the reply to this closes it, whereas a sale below closes it at
    // once.
    if (isDressed_) return EquipOprHelper::dressEquip(game(), id(), roleId_, GameConfig::DressEquipType::Off);
    if (equips().isGodly(id())) return notify("@CanNotSellGodly");
    if (equips().hasGem(id())) return notify("@SelectedEquipHasGem");
    EquipOprHelper::sellEquip(game(), id());
    close();
  }

  void onChange() {
    if (!isDressed_) return;
    // The list looks up what roleId_ wears in this part, so both go in before the push.
    EquipSelectPage_setPart(game(), equips().rowOf(id()).part, roleId_);
    PageManager::pushPage(game(), "EquipSelectPage");
  }

  Holder holder_ = Holder::player;
  int64_t roleId_ = 0;
  bool isDressed_ = false;
};

}  // namespace

// One page object serves own and viewed pieces, so each of these two setters replaces holder and
// role as well as the id.
void EquipInfoPage_setEquipId(Game& game, PieceId id, std::optional<int64_t> roleId) {
  game.use<EquipInfoPage>().setPiece(id, Holder::player, roleId);
}

void EquipInfoPage_viewEquipId(Game& game, PieceId id, bool isMercenary) {
  game.use<EquipInfoPage>().setPiece(id, isMercenary ? Holder::viewedMercenary : Holder::viewedPlayer);
}

void PageManager::showEquipInfo(Game& game, PieceId id, std::optional<int64_t> roleId) {
  EquipInfoPage_setEquipId(game, id, roleId);
  pushPage(game, kPageName);
}

void PageManager::viewEquipInfo(Game& game, PieceId id, bool isMercenary) {
  EquipInfoPage_viewEquipId(game, id, isMercenary);
  pushPage(game, kPageName);
}

void addEquipInfoPage(PageCatalogue& pages) { pages.add<EquipInfoPage>(kPageName); }
