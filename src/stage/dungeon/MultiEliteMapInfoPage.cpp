// The bosses and drops of the team dungeon that the player has chosen to look at.
#include "runtime/Page.h"
#include "stage/BossPreview.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace {

// Takes no argument for the dungeon: whoever opens the page must call chooseMap on the store
// first. The content is drawn on enter only.
class MultiEliteMapInfoPage final : public Page {
 public:
  explicit MultiEliteMapInfoPage(Game& game)
      : Page(game, "MultiEliteMapInfoPage", {.layoutFile = "ManyPeopleMapRewardPopUp"}) {
    on("onClose", &MultiEliteMapInfoPage::close);
    on("onDetermine", &MultiEliteMapInfoPage::close);
  }

 private:
  void onEnter() override {
    const auto& store = game().use<MultiEliteDataManger>();
    // With nothing chosen the nodes stay as they are. A chosen id whose row is gone isn't covered
    // by this test and makes getChooseMap throw.
    if (!store.hasChosenMap()) return;
    setText("mTitle", text("@ManyPeopleMapRewardTitle", store.getChooseMap().name));
    showBossLineUp(*this, store.getChooseMapBossInfo());
    showDropSlots(*this, store.getChooseMap().reward);
  }
};

}  // namespace

void addMultiEliteMapInfoPage(PageCatalogue& pages) { pages.add<MultiEliteMapInfoPage>("MultiEliteMapInfoPage"); }
