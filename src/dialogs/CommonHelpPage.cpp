/*
 * Shows a list of ready-made paragraphs under a title that is given as a text key. The setter only
 * stores them, and entering the page draws them, so it has to run before the push. The entries are
 * kept after closing, so a push without a new call shows the last ones again.
 */
#include "dialogs/CommonHelpPage.h"

#include <algorithm>

#include "host/scene/Layout.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "CommonHelpPage";
constexpr int kCharactersPerLine = 23;
constexpr float kParagraphGap = 14;

void drawEntry(Row& row, const HelpEntry& entry) {
  row.setText("mRefineHelpTex", common::stringAutoReturn(entry.content, kCharactersPerLine));
  // The row grows with its text but never gets lower than its layout, so the text has to be set
  // before the height is measured.
  row.setHeight(std::max(row.layout().contentSize().height, row.node("mRefineHelpTex").boundingBox().height));
}

class CommonHelpPage final : public Page {
 public:
  explicit CommonHelpPage(Game& game) : Page(game, kPageName, {.layoutFile = "CommonHelpPopUp"}) {
    on("onClose", &CommonHelpPage::close);
  }

  void setHelp(std::vector<HelpEntry> entries, std::string_view titleKey) {
    entries_ = std::move(entries);
    // Copied into a string, because the caller's view may be gone by the time the page opens.
    titleKey_ = titleKey;
  }

 private:
  void onEnter() override {
    setText("mExplanation", text(titleKey_));
    list("mContent").show("CommonHelpPopUpC", entries_, drawEntry, {.gap = kParagraphGap, .plain = true});
  }

  std::vector<HelpEntry> entries_;
  std::string titleKey_ = "@Explanation";
};

}  // namespace

void CommonHelpPageVar::set(Game& game, std::vector<HelpEntry> entries, std::string_view titleKey) {
  game.use<CommonHelpPage>().setHelp(std::move(entries), titleKey);
}

void addCommonHelpPage(PageCatalogue& pages) { pages.add<CommonHelpPage>(kPageName); }
