/*
 * Draws a piece's gem sockets and turns a press on one into the step that its state calls for:
 * punch it, choose a gem or take the gem out. `refreshPage` copies the sockets into `shown_`, and
 * the presses and the unload-all button decide by that copy, so they match what the player sees.
 * The punch, dress and undress replies redraw the page and renew the copy.
 */
#include "equip/pages/EquipEmbedPage.h"

#include <algorithm>

#include "config/EquipManager.h"
#include "config/ResManagerForScript.h"
#include "dialogs/DecisionPage.h"
#include "dialogs/NoticePage.h"
#include "equip/EquipPages.h"
#include "equip/pages/ForgePopup.h"
#include "item/ItemManager.h"
#include "item/pages/GemSelectPage.h"
#include "player/ConsumeChecks.h"
#include "ui/NodeHelper.h"

namespace {

class EquipEmbedPage final : public PiecePopup {
 public:
  explicit EquipEmbedPage(Game& game)
      : PiecePopup(game, "EquipEmbedPage", "EquipmentCameoIncrustationPopUp", GameConfig::HelpKey::HELP_EMBED) {
    onNumbered("onGemHand", &EquipEmbedPage::pressSocket);
    on("onFastUnload", &EquipEmbedPage::unloadAll);
    on(ZQ_pb::EQUIP_PUNCH_S, &EquipEmbedPage::refreshPage);
    on(ZQ_pb::EQUIP_STONE_DRESS_S, &EquipEmbedPage::refreshPage);
    on(ZQ_pb::EQUIP_STONE_UNDRESS_S, &EquipEmbedPage::refreshPage);
  }

 private:
  void onEnter() override {
    setText("mExplain", text("@EmbedGemMsg", GameConfig::OpenLevel::GemPunch));
    // Without this, a piece that can't be found would leave the sockets of the previous one in
    // `shown_`, as `refreshPage` returns early.
    shown_ = {};
    refreshPage();
  }

  void refreshPage() {
    if (!piece()) return;
    EquipCell(*this).show(*piece());
    setText("mEquipmentIName", EquipManager::getLevelName(game(), piece()->equipId));
    shown_ = piece()->gems;
    for (int pos = 1; pos <= kGemSocketCount; ++pos) {
      // A socket has three states: no value is still closed, 0 is punched but empty, and a
      // positive number is the item id of its gem. Positions count from 1 in node names and
      // requests, but from 0 in the array.
      const std::optional<int> gem = shown_[pos - 1];
      if (!gem) {
        showSocket(pos, GameConfig::Image::PunchSlot, text("@ClickToPunch"), "");
      } else if (*gem == 0) {
        showSocket(pos, GameConfig::Image::ClickToSelect, "", "");
      } else {
        const ItemRow& item = ItemManager::getItemCfgById(game(), *gem);
        showSocket(pos, item.icon, item.name, ItemManager::getGemAttrString(game(), *gem));
      }
    }
  }

  void showSocket(int pos, std::string_view icon, std::string_view name, std::string_view effect) {
    setText({{numbered("mGemName", pos), name}, {numbered("mGemNum", pos), effect}});
    setImage(numbered("mGemPic", pos), icon);
    NodeHelper::setMenuItemQuality(*this, numbered("mGemHand", pos), GameConfig::Default::Quality);
  }

  // A press acts on the sockets as they were last drawn: a sync alone doesn't redraw them.
  void pressSocket(int pos) {
    if (!piece()) return;
    const std::optional<int> gem = shown_.at(pos - 1);
    // An empty optional compares less than any number, so this is false for a closed socket as
    // well as for an empty one. The next branch then takes the punched, empty ones, and only
    // closed sockets reach the level check.
    if (gem > 0) {
      EquipOprHelper::unloadGem(game(), id(), pos);
    } else if (gem) {
      chooseGem(*piece(), pos);
    } else if (user().level() < GameConfig::OpenLevel::GemPunch) {
      notify("@EmbedGemMsg", GameConfig::OpenLevel::GemPunch);
    } else {
      punch(*piece(), pos);
    }
  }

  // The qualities of the gems already set go to the selection page along with the piece and the
  // socket. All of it is handed over before the page is pushed, so that it is there when the page
  // opens.
  void chooseGem(const UserEquip& piece, int pos) {
    std::vector<int> qualities;
    for (const std::optional<int> gem : shown_) {
      if (gem > 0) qualities.push_back(ItemManager::getQualityById(game(), *gem));
    }
    GemSelectPage_setEquipIdAndPos(game(), piece.id, pos, std::move(qualities));
    PageManager::pushPage(game(), "GemSelectPage");
  }

  // Sockets open in order, and a closed one beyond the first closed is refused. The price is asked
  // for only if the catalogue names one.
  void punch(const UserEquip& piece, int pos) {
    const std::string title = text("@PunchSlot_Title");
    // The position of the first closed socket, counted from 1. With sockets 1 and 2 open the
    // offset is 2 and the result 3: a press on 4 is refused with a notice naming 3, while 3 itself
    // goes on. The pressed socket is closed, so the search always finds one.
    const auto firstClosed = std::ranges::find_if_not(shown_, &std::optional<int>::has_value) - shown_.begin() + 1;
    if (pos > firstClosed) return PageManager::showNotice(game(), title, text("@PlzPunchPreSlot", firstClosed));

    const std::optional<Reward> cost = EquipManager::getPunchConsume(game(), piece.equipId, pos);
    // No cost means a free punch, which goes out without a confirmation.
    if (!cost) return EquipOprHelper::punchEquip(game(), piece.id, pos);
    const auto resource = ResManagerForScript::getResInfoByTypeAndId(game(), *cost);
    // The answer comes after `punch` has returned, when `piece` may no longer be valid, so the id,
    // position and cost are copied. Whether the player can pay is checked only then.
    const auto payAndPunch = [&game = game(), id = piece.id, pos, cost = *cost] {
      if (ResManagerForScript::checkConsume(game, cost.type, cost.itemId, cost.count))
        EquipOprHelper::punchEquip(game, id, pos);
    };
    PageManager::showConfirm(game(), title, text("@PunchSlot_Msg", resource ? resource->name : "", cost->count),
                             onYes(payAndPunch));
  }

  void unloadAll() {
    // Closed and empty sockets both fail the comparison, so only a set gem lets the request go
    // out. A page without a piece has an empty `shown_` and ends here too.
    if (std::ranges::none_of(shown_, [](std::optional<int> gem) { return gem > 0; })) return notify("@NoneEmbeded");
    EquipOprHelper::unloadAllGem(game(), id());
  }

  GemSockets shown_;
};

}  // namespace

void EquipEmbedPage_setEquipId(Game& game, PieceId id) { game.use<EquipEmbedPage>().setPiece(id); }

void addEquipEmbedPage(PageCatalogue& pages) { pages.add<EquipEmbedPage>("EquipEmbedPage"); }
