/*
 * Lets the player mark at most one item of a given set and reports the mark on confirm. The
 * options, the initial mark and the callback arrive together before the push. A tap changes the
 * mark and rebinds the rows, so the highlight follows it. Leaving resets all three.
 */
#include "item/pages/ItemSelectPage.h"

#include <algorithm>

#include "item/ItemCell.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "ItemSelectPage";
constexpr int kDescriptionWidth = 11;

struct Choice {
  std::vector<int> optionIds;
  std::optional<int> selectedId;
  ItemSelectCallback callback;
};

class ItemSelectPage final : public Page {
 public:
  explicit ItemSelectPage(Game& game) : Page(game, kPageName, {.layoutFile = "Act_Mid-autumnPropChoicePopUp"}) {
    on("onConfirmation", &ItemSelectPage::confirm);
    on("onClose", &ItemSelectPage::close);
    on("onHelp", [] {});
    onRefresh([this] { list("mContent").rebind(); });
  }

  void setChoice(Choice choice) { choice_ = std::move(choice); }

 private:
  void onEnter() override {
    // Rows appear by ascending item id, whatever order the caller gave.
    std::ranges::sort(choice_.optionIds);
    list("mContent").show("Act_Mid-autumnPropChoiceContent", choice_.optionIds, [this](Row& row, int itemId) {
      bindOption(row, itemId);
    });
  }

  void onExit() override { choice_ = {}; }

  void bindOption(Row& row, int itemId) {
    const auto item = ItemCell::showHeld(row, itemId);
    row.setText("mGoodsTex", item ? common::stringAutoReturn(item->describe, kDescriptionWidth) : "");
    row.setVisible("mSelected", choice_.selectedId == itemId);
    row.on("onChoiceBtn", [this, itemId] { toggle(itemId); });
  }

  void toggle(int itemId) {
    // With 5 marked, a tap on 5 clears the mark and a tap on 7 moves it to 7.
    choice_.selectedId = choice_.selectedId == itemId ? std::nullopt : std::optional(itemId);
    list("mContent").rebind();
  }

  void confirm() {
    // Must run before close, since onExit empties the choice. The copy keeps the function alive
    // should the callback set new options here.
    if (const auto callback = choice_.callback) callback(choice_.selectedId);
    close();
  }

  Choice choice_;
};

}  // namespace

void ItemSelectPage_setOptions(Game& game, std::vector<int> options, std::optional<int> selectedId,
                               ItemSelectCallback callback) {
  game.use<ItemSelectPage>().setChoice({std::move(options), selectedId, std::move(callback)});
}

void addItemSelectPage(PageCatalogue& pages) { pages.add<ItemSelectPage>(kPageName); }
