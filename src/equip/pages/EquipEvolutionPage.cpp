/*
 * Popup that shows a suit piece beside the piece it can become, lists the materials with what the
 * player holds of them, and sends the request to evolve. The piece is set first; entering then
 * reads its config row and fills both columns and the material group from it. Pressing the button
 * changes nothing here: the page waits for EQUIP_EVOLUTION_S, then closes and has the info and
 * equipment pages redraw.
 */
#include "equip/pages/EquipEvolutionPage.h"

#include <fmt/core.h>

#include "config/EquipManager.h"
#include "config/Templates.h"
#include "equip/EquipPages.h"
#include "equip/pages/ForgePopup.h"
#include "item/UserItemManager.h"
#include "ui/NodeHelper.h"
#include "ui/RewardSlots.h"

namespace {

// The largest group in the layout. The constructor registers a tip handler for frames 1-1 to 4-4,
// ten in all, whatever the piece needs.
constexpr int kMostMaterials = 4;

// The layout has a group of nodes for each number of materials.
std::string materialName(std::string_view stem, int group, int number) {
  // Stem "mMaterialPic", group 3 and number 2 give "mMaterialPic3-2".
  return fmt::format("{}{}-{}", stem, group, number);
}

Color getEquipEvolutionMaterialColor(bool isEnough) {
  return isEnough ? GameConfig::EquipEvolutionMaterial::Enough : GameConfig::EquipEvolutionMaterial::Short;
}

class EquipEvolutionPage final : public PiecePopup {
 public:
  explicit EquipEvolutionPage(Game& game) : PiecePopup(game, "EquipEvolutionPage", "SuitEvolutionPopUp") {
    on("onEvolution", [this, &game] {
      if (piece()) EquipOprHelper::evolveEquip(game, id());
    });
    on("onAKeyEvolution", &EquipEvolutionPage::close);
    on("onEquipmentFrame2", &EquipEvolutionPage::showTargetTip);
    for (int group = 1; group <= kMostMaterials; ++group) {
      for (int number = 1; number <= group; ++number) {
        on(materialName("onMaterialFrame", group, number), [this, group, number] { showMaterialTip(group, number); });
      }
    }
    on(ZQ_pb::EQUIP_EVOLUTION_S, &EquipEvolutionPage::finish);
  }

 private:
  void onEnter() override {
    if (!piece()) return;
    user().sync();
    const EquipRow& current = equips().rowOf(id());
    // The current piece sets the limit for both columns, so a target with more attributes shows no
    // more lines than it.
    const size_t lineCount = attributeLines(current).size();
    showStep(1, current, lineCount);
    if (current.evolutionId != 0) {
      if (const EquipRow* target = ConfigManager::getEquipCfg(game()).lookup(current.evolutionId))
        showStep(2, *target, lineCount);
    }
    showMaterials(current.evolutionStuff);
  }

  // At the enhance level that the piece has now.
  std::vector<std::string> attributeLines(const EquipRow& row) const {
    // Takes id and quality from the row but strength from the piece, so that the two columns
    // compare at one level. Needs a piece, which onEnter checks before.
    return common::split(EquipManager::getInitAttr(game(), row.id, "\n", piece()->strength, row.quality), "\n");
  }

  void showStep(int column, const EquipRow& row, size_t mostLines) {
    setImage(numbered("mEquipmentPic", column), row.icon);
    NodeHelper::setMenuItemQuality(*this, numbered("mEquipmentFrame", column), row.quality);
    std::vector<std::string> lines = attributeLines(row);
    // Shortens only: without the min, a list below the limit would be padded with empty lines.
    lines.resize(std::min(lines.size(), mostLines));
    std::string markup = row.name + "<br/>";
    for (const std::string& line : lines) markup += line + "<br/>";
    markup += text("@AdditionalAttr", row.additionalAttr);
    setRichText(numbered("mOriName", column), common::fillHtmlStr(game(), numbered("EvoMain", column), markup));
  }

  void showMaterials(const Rewards& materials) {
    const int count = static_cast<int>(materials.size());
    // Shows the one group whose size fits. With no materials, or more than four, all groups stay
    // hidden.
    for (int group = 1; group <= kMostMaterials; ++group) setVisible(numbered("mMaterialNode", group), group == count);
    if (count > kMostMaterials) return;
    for (int number = 1; number <= count; ++number) {
      const Reward& material = materials[number - 1];
      const auto name = [&](std::string_view stem) { return materialName(stem, count, number); };
      const ResourceCell cell{name("mMaterialPic"), name("mMaterialFrame"), name("mEvolutionNun"),
                              name("mEvolutionName")};
      NodeHelper::fillResource(*this, material, cell);
      setText(cell.countNode, material.count);
      setColor(cell.countNode, getEquipEvolutionMaterialColor(owned(material.itemId) >= material.count));
    }
  }

  // Four currencies come from the user's record; any other id is counted among the items.
  int64_t owned(int itemId) const {
    switch (itemId) {
      case Const_pb::GOLD:
        return user().gold();
      case Const_pb::COIN:
        return user().coin();
      case Const_pb::HONOR_VALUE:
        return user().honorValue();
      case Const_pb::REPUTATION_VALUE:
        return user().reputationValue();
      default:
        return game().use<UserItemManager>().getCountByItemId(itemId);
    }
  }

  void showMaterialTip(int group, int number) {
    const Rewards& materials = equips().rowOf(id()).evolutionStuff;
    // Handlers exist for frames beyond this piece's materials, so the number is checked before it
    // becomes an index.
    if (number > std::ssize(materials)) return;
    GameUtil::showTip(*this, materialName("mMaterialFrame", group, number), materials[number - 1]);
  }

  void showTargetTip() {
    const int target = equips().rowOf(id()).evolutionId;
    if (target == 0) return;
    GameUtil::showTip(*this, "mEquipmentFrame2", {Reward::kEquip, target, 1},
                      {.starEquip = EquipManager::hasStepStar(game(), target)});
  }

  void finish() {
    notify("@EvolutionSuccess");
    close();
    // EquipInfoPage answers this with refreshOwn, which redraws the player's own piece.
    PageManager::refreshPage(game(), "EquipInfoPage");
    PageManager::refreshPage(game(), "EquipmentPage");
  }
};

}  // namespace

void EquipEvolutionPage_setItemId(Game& game, PieceId id) { game.use<EquipEvolutionPage>().setPiece(id); }

void addEquipEvolutionPage(PageCatalogue& pages) { pages.add<EquipEvolutionPage>("EquipEvolutionPage"); }
