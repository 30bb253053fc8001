/*
 * Shows help as rich-text paragraphs in popups that share one page class and differ only in a
 * small description. The setter finds the page by its name in the catalogue and stores the
 * paragraphs and title; the push then draws them on entry. On exit the paragraphs are cleared, so
 * a popup that is pushed without being set falls back to the default topic.
 */
#include "dialogs/HelpPage.h"

#include "config/GameConfig.h"
#include "config/TextTables.h"
#include "host/scene/HostHTMLLabel.h"
#include "runtime/Page.h"
#include "ui/NodeHelper.h"

namespace {

using Paragraphs = std::vector<std::string>;

constexpr HelpPopup kStandardHelp{"HelpPage", "GeneralHelpPopUp1", "@HelpTitle", 575};
constexpr HelpPopup kSpecialHelp{"HelpPageSpecial", "GeneralHelpPopUp2", "@HelpTitle", 600};
constexpr float kTextHeight = 200;
constexpr float kParagraphGap = 14;

// Copies the texts out of the topic's table, which is loaded on first use. A key without a file
// ends in the loader's ConfigError.
Paragraphs topic(Game& game, std::string_view key) {
  Paragraphs paragraphs;
  for (const TextRow& row : ConfigManager::getHelpCfg(game, key)) paragraphs.push_back(row.content);
  return paragraphs;
}

class HelpPage final : public Page {
 public:
  HelpPage(Game& game, const HelpPopup& popup)
      : Page(game, popup.pageName, {.layoutFile = popup.layoutFile}), popup_(popup) {
    on("onClose", &HelpPage::close);
  }

  void setHelp(Paragraphs paragraphs, std::string title) {
    paragraphs_ = std::move(paragraphs);
    title_ = std::move(title);
  }

 private:
  void onEnter() override {
    setText("mTitle", title_.empty() ? text(popup_.defaultTitleKey) : title_);
    if (has("mMailPromptTex")) setText("mMailPromptTex", text("@MailNotice", ""));
    // Reached when nothing was set since the last exit, or when the topic has no rows. A single
    // empty paragraph does not count as empty here.
    if (paragraphs_.empty()) paragraphs_ = topic(game(), GameConfig::HelpKey::HELP_DEFAULT);
    list("mContent")
        .show("GeneralHelpContent", paragraphs_, std::bind_front(&HelpPage::drawParagraph, this),
              {.gap = kParagraphGap, .plain = true});
  }

  void onExit() override { paragraphs_.clear(); }

  void drawParagraph(Row& row, const std::string& markup) const {
    const Size box{popup_.textWidth, kTextHeight};
    // The row takes the height of the laid-out markup, so a long paragraph pushes the next one
    // down instead of running into it.
    row.setHeight(NodeHelper::setHostHTMLLabelAutoFixPosition(row.node("mLabel"), box, markup).contentSize().height);
  }

  HelpPopup popup_;
  Paragraphs paragraphs_;
  std::string title_;
};

}  // namespace

void PageManager::showHelp(Game& game, std::string_view key, std::string title, bool special, std::string content) {
  if (special) {
    // The content is not passed on: this popup is filled by key.
    Help_SetHelpConfigSpecial(game, key, std::move(title));
  } else {
    Help_SetHelpConfig(game, key, std::move(title), std::move(content));
  }
  pushPage(game, (special ? kSpecialHelp : kStandardHelp).pageName);
}

void Help_SetHelpConfig(Game& game, std::string_view key, std::string title, std::string content) {
  setHelpConfig(game, kStandardHelp, key, std::move(title), std::move(content));
}

void Help_SetHelpConfigSpecial(Game& game, std::string_view key, std::string title) {
  setHelpConfig(game, kSpecialHelp, key, std::move(title), "");
}

void setHelpConfig(Game& game, const HelpPopup& popup, std::string_view key, std::string title, std::string content) {
  // Looked up by page name, because the popups share the type HelpPage and the type alone would
  // not tell them apart. A given key wins over the content.
  game.use<PageCatalogue>()
      .page<HelpPage>(popup.pageName)
      .setHelp(key.empty() ? Paragraphs{std::move(content)} : topic(game, key), std::move(title));
}

void addHelpPopup(PageCatalogue& pages, const HelpPopup& popup) {
  // The popup is captured by value, as the factory is used after this call. That copies only the
  // pointers, so a feature has to pass names that live on, such as literals.
  pages.add(popup.pageName, [popup](Game& game) { return std::make_shared<HelpPage>(game, popup); });
}

void addHelpPages(PageCatalogue& pages) {
  addHelpPopup(pages, kStandardHelp);
  addHelpPopup(pages, kSpecialHelp);
}
