/*
 * Lists a piece's main attributes in rows that can be locked, and sends either the coin refine or
 * the gold one. Each refresh rebuilds the rows from the piece and carries over only the locks. The
 * number of locks sets the gold price, and the locked attribute ids go out with the super refine.
 * The server's replies and equipment syncs lead back to the same refresh, so the rows follow the
 * stored piece.
 */
#include "equip/pages/EquipBaptizePage.h"

#include <algorithm>

#include "config/EquipManager.h"
#include "equip/EquipDescription.h"
#include "equip/EquipPages.h"
#include "equip/pages/ForgePopup.h"
#include "ui/NodeHelper.h"

namespace {

constexpr int kRowCount = 4;
// A roll shares the points out anew, which takes at least two attributes.
constexpr size_t kLeastUnlocked = 2;

class EquipBaptizePage final : public PiecePopup {
 public:
  explicit EquipBaptizePage(Game& game)
      : PiecePopup(game, "EquipBaptizePage", "EquipmentRefinementPopUp", GameConfig::HelpKey::HELP_BAPTIZE) {
    on("onRefinement", &EquipBaptizePage::refine);
    on("onSeniorRefinement", &EquipBaptizePage::superRefine);
    onNumbered("onChoiceBtn", &EquipBaptizePage::toggleLock);
    on(ZQ_pb::EQUIP_BAPTIZE_S, &EquipBaptizePage::refreshPage);
    // The super refine has no reply of its own.
    onServerUpdate(ZQ_pb::EQUIP_INFO_SYNC_S, &EquipBaptizePage::refreshPage);
  }

 private:
  struct AttributeRow {
    int attrId = 0;
    bool locked = false;
  };

  // Dropping the rows first keeps the locks of an earlier visit from passing to the piece shown
  // now.
  void onEnter() override {
    rows_.clear();
    setText("mExplain", text("@SecondAttrInclude"));
    if (!piece()) return;
    EquipCell(*this).show(*piece());
    showEquipName(*this, piece()->equipId);
    setRichText("mEquipmentTex", EquipDescription::getEquipInfoBaptizeString(game(), *piece()));
    refreshPage();
  }

  void refreshPage() {
    if (!piece()) return;
    showRows(*piece());
    showCost("mOrdinarySuccinct", coinCost(), wallet().coin(), text("@NormalRefinementCost"));
    showCost("mSeniorSuccinct", goldCost(), user().gold(), text("@SurperRefinementCost"));
  }

  // Locks are carried over by row position, not by attribute: if row 2 was locked, the new row 2
  // is locked too. This holds as long as a roll leaves the same attributes in the same order.
  void showRows(const UserEquip& piece) {
    const std::vector<AttributeRow> before = std::exchange(rows_, {});
    for (int attrId = Const_pb::STRENGHT; attrId <= Const_pb::STAMINA; ++attrId) {
      const std::string line = EquipDescription::getEquipInfoMainString(game(), piece, attrId);
      // An attribute that the piece lacks takes no row, so a row's number says nothing about its
      // attribute id; `attrId` keeps the link.
      if (line.empty()) continue;
      // `rows_.size()` is read before the push, so it is the index of the row being added.
      rows_.push_back({attrId, rows_.size() < before.size() && before[rows_.size()].locked});
      const std::string label = numbered("mAttribute", std::ssize(rows_));
      setText(label, line);
      NodeHelper::setQualityBMFontLabels(*this, {{label, equips().getQuality(id())}});
    }
    // Rows beyond the piece's attributes are hidden, or they would still show those of a piece
    // with more.
    for (int row = 1; row <= kRowCount; ++row) {
      const bool used = row <= std::ssize(rows_);
      for (const char* stem : {"mChoiceBtnNode", "mAttribute", "mMenu"}) setVisible(numbered(stem, row), used);
      setVisible(numbered("mLock", row), used && rows_[row - 1].locked);
    }
  }

  // Unlocking always works, but a lock needs more than two unlocked rows beforehand. Of four rows
  // the first two locks succeed (4 > 2, 3 > 2) and a third is refused (2 > 2 fails); with two rows
  // nothing can be locked. `at` throws for a row that isn't in use.
  void toggleLock(int number) {
    AttributeRow& row = rows_.at(number - 1);
    row.locked = !row.locked && rows_.size() - lockedAttributes().size() > kLeastUnlocked;
    refreshPage();
  }

  // The coin refine can't keep locks. With any set, a press only clears them and redraws, sending
  // nothing; emptying `rows_` first leaves `showRows` no locks to carry over. The next press
  // refines.
  void refine() {
    if (!lockedAttributes().empty()) {
      rows_.clear();
      refreshPage();
    } else if (piece() && canPayCoins(coinCost())) {
      EquipOprHelper::baptizeEquip(game(), id());
    }
  }

  void superRefine() {
    if (piece() && user().isGoldEnough(goldCost())) EquipOprHelper::SuperbaptizeEquip(game(), id(), lockedAttributes());
  }

  std::vector<int> lockedAttributes() const {
    std::vector<int> attrIds;
    for (const AttributeRow& row : rows_) {
      if (row.locked) attrIds.push_back(row.attrId);
    }
    return attrIds;
  }

  double coinCost() const { return static_cast<double>(EquipManager::getBaptizeCost(game(), equips().rowOf(id()).id)); }
  // The index is the number of locks, starting at 0 for none. `at` throws past the table's end, so
  // allowing more locks in `toggleLock` calls for more prices here.
  int goldCost() const { return GameConfig::GoldCostForBaptize.at(lockedAttributes().size()); }

  std::vector<AttributeRow> rows_;
};

}  // namespace

void EquipBaptizePage_setEquipId(Game& game, PieceId id) { game.use<EquipBaptizePage>().setPiece(id); }

void addEquipBaptizePage(PageCatalogue& pages) { pages.add<EquipBaptizePage>("EquipBaptizePage"); }
