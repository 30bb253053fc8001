// The gem workshop's picker.
#include "host/Log.h"
#include "item/GemCompoundManager.h"
#include "item/ItemCell.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "ItemListPage";

// Shows the gems that GemCompoundManager offers and records the tapped one there. The tap itself
// is the choice: the confirm button merely closes, like the close button, and leaves an earlier
// selection as it was.
class ItemListPage final : public Page {
 public:
  explicit ItemListPage(Game& game) : Page(game, kPageName, {.layoutFile = "Act_GemworkShopPopUp"}) {
    on("onClose", &ItemListPage::close);
    on("onConfirmation", &ItemListPage::close);
    on("onHelp", [] {});
  }

 private:
  void onEnter() override {
    const std::vector<int> gems = game().use<GemCompoundManager>().getLevelThrToNineGem();
    ItemCell::showGrid(list("mContent"), gems.size(), [this, gems](View& cell, size_t index) {
      ItemCell::showHeld(cell, gems[index]);
      ItemCell::markOwn(cell);
      cell.on("onHand", [this, gem = gems[index]] { pick(gem); });
    });
  }

  void pick(int gemItemId) {
    // Stored before the refresh, so that a redraw of GemCompoundPage that reads the manager finds
    // the new gem and not the previous one.
    game().use<GemCompoundManager>().nowSelectGem = gemItemId;
    logInfo("***************** gem itemId is {}", gemItemId);
    PageManager::refreshPage(game(), "GemCompoundPage");
    close();
  }
};

}  // namespace

void addItemListPage(PageCatalogue& pages) { pages.add<ItemListPage>(kPageName); }
