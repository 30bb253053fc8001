// The godly forge: the pieces that a hero of this level can have for reputation and smelt value.
#include "config/EquipManager.h"
#include "dialogs/DecisionPage.h"
#include "equip/EquipPages.h"
#include "equip/pages/ForgePopup.h"
#include "ui/NodeHelper.h"

namespace {

// Both bounds are inclusive: a recipe with minLv 40 and maxLv 60 is offered at 40 and at 60, but
// not at 39 or 61. The filter works on a copy of the rows, so the configuration table keeps them
// all.
std::vector<GodlyEquipRow> recipesFor(Game& game, int level) {
  std::vector<GodlyEquipRow> recipes = ConfigManager::getGodlyEquipCanBuild(game).rows();
  std::erase_if(recipes, [&](const GodlyEquipRow& recipe) { return level < recipe.minLv || level > recipe.maxLv; });
  return recipes;
}

// The recipes are chosen by the hero's level on entering. A finished build renews only the two
// balances, not the list.
class GodlyEquipBuildPage final : public ForgePopup {
 public:
  explicit GodlyEquipBuildPage(Game& game)
      : ForgePopup(game, "GodlyEquipBuildPage", "RefiningCreateGodPopUp", GameConfig::HelpKey::HELP_FORGEGODLY) {
    on("onGodEquipmentFusion", [&game] { PageManager::pushPage(game, "EquipCompoundPage"); });
    on(ZQ_pb::EQUIP_SPECIAL_CREATE_S, &GodlyEquipBuildPage::showResult);
  }

 private:
  void onEnter() override {
    setText({{"mMeltingNum", text("@BuildGodlyCost")}, {"mSmeltingNum", text("@SmeltValueTip")}});
    showAmounts();
    list("mContent")
        .show("RefiningCreateGodContent", recipesFor(game(), user().level()),
              std::bind_front(&GodlyEquipBuildPage::showRecipe, this));
  }

  void showAmounts() {
    setText("mMyReputationNum", text("@MyReputation", wallet().reputationValue()));
    setText("mMySmeltingNum", text("@MySmelting", user().smeltValue()));
  }

  // The piece does not exist yet, so everything shown comes from the configuration of its kind.
  // The recipe's attrCount decides both the godly attribute text and the animation around the
  // icon.
  void showRecipe(Row& row, const GodlyEquipRow& recipe) {
    const EquipRow& kind = EquipManager::getEquipCfgById(game(), recipe.equipId);
    row.setText({{"mEquipmentName", EquipManager::getLevelName(game(), kind.id)},
                 {"mAttribute", EquipManager::getInitAttr(game(), kind.id)},
                 {"mGodAttribute", EquipManager::getGodlyAttr(game(), kind.id, recipe.attrCount)},
                 {"mEquipmentPosition", kind.partName}});
    EquipCell(row).showPlain(kind.icon, kind.quality);
    NodeHelper::showEffect(row, "mEquipmentAni", EquipManager::getGodlyAni(recipe.attrCount));
    // The recipe is captured by value here and again for the confirmation, so neither handler
    // depends on the row data still being there when the player answers.
    row.on("onCreate", [this, recipe] {
      PageManager::showConfirm(game(), text("@SpecialBuildEquip_Title"),
                               text("@SpecialBuildEquip_Msg", recipe.reputation, recipe.smeltValue),
                               onYes([this, recipe] { build(recipe); }));
    });
  }

  void build(const GodlyEquipRow& recipe) {
    // The balances are tested when the player confirms, not when the dialog opens, so a change in
    // between counts. Having exactly the price is enough. The reputation must be read first,
    // because wallet() does the sync from which the smelt value below profits.
    if (recipe.reputation > wallet().reputationValue()) return notify("@ReputationNotEnough");
    if (recipe.smeltValue > user().smeltValue()) return notify("@SmeltValueNotEnough");
    EquipOprHelper::buildGodlyEquip(game(), recipe.id);
  }

  // Runs on the server's answer to a build. MeltPage shows the smelt value as well, so it is told
  // to redraw.
  void showResult() {
    showAmounts();
    PageManager::refreshPage(game(), "ArenaPage");
    PageManager::refreshPage(game(), "MeltPage");
  }
};

}  // namespace

void addGodlyEquipBuildPage(PageCatalogue& pages) { pages.add<GodlyEquipBuildPage>("GodlyEquipBuildPage"); }
