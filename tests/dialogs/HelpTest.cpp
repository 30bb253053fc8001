/*
 * Checks the help pages, whose content is handed over before the page opens: a topic key or a
 * given text through PageManager::showHelp, or a list of entries through CommonHelpPageVar. The
 * helpers read the paragraphs back from the scene and compare them with the configured topic,
 * along with the geometry of their rows.
 */
#include "config/GameConfig.h"
#include "config/TextTables.h"
#include "dialogs/CommonHelpPage.h"
#include "dialogs/HelpPage.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Layout.h"
#include "runtime/PageManager.h"
#include "support/ClientTest.h"

namespace {

using namespace GameConfig::HelpKey;

class HelpTest : public ClientTest {
 protected:
  HelpTest() { options.noSample = true; }

  Strings topic(const char* key) {
    Strings rows;
    for (const TextRow& row : ConfigManager::getHelpCfg(game(), key)) rows.push_back(row.content);
    return rows;
  }

  // From the top. Each must lie within its row.
  Strings paragraphs() {
    wait();
    Strings markups;
    for (int nth = 1; nth <= rowCount("GeneralHelpContent"); ++nth) {
      const Layout& row = driver().findLayout("GeneralHelpContent", nth);
      // The rendered label is the last child beside the mLabel node. A child of another type makes
      // the reference cast throw, which fails the test.
      const auto& label = dynamic_cast<HostHTMLLabel&>(*row.getVarNode("mLabel")->parent()->children().back());
      EXPECT_NEAR(label.worldBounds().top(), row.worldBounds().top(), 0.01);
      EXPECT_NEAR(label.worldBounds().y, row.worldBounds().y, 0.01);
      markups.push_back(label.markup());
    }
    return markups;
  }
};

TEST_F(HelpTest, ShowsEveryParagraphOfATopicInARowOfItsOwnHeight) {
  // With a single paragraph the test could not show that rows are separate.
  ASSERT_GT(topic(HELP_DEFAULT).size(), 1u);
  PageManager::showHelp(game(), HELP_DEFAULT);
  EXPECT_EQ(paragraphs(), topic(HELP_DEFAULT));
  EXPECT_EQ(textOf("mTitle"), language("@HelpTitle"));
  tap("onClose");

  PageManager::showHelp(game(), HELP_DEFAULT, "Basics", true);
  EXPECT_EQ(paragraphs(), topic(HELP_DEFAULT));
  EXPECT_EQ(topPage(), "HelpPageSpecial");
  EXPECT_EQ(textOf("mTitle"), "Basics");
}

TEST_F(HelpTest, ShowsAGivenTextAndFallsBackToTheDefaultTopicAfterIt) {
  PageManager::showHelp(game(), "", "Rules", false, "One<br/>Two");
  EXPECT_THAT(paragraphs(), ElementsAre("One<br/>Two"));
  tap("onClose");

  play("open HelpPage");
  // The given text serves one opening and is then forgotten, while the title "Rules" remains.
  EXPECT_EQ(paragraphs(), topic(HELP_DEFAULT));
  EXPECT_EQ(textOf("mTitle"), "Rules");
}

TEST_F(HelpTest, ALongPlainParagraphPushesTheNextOneDown) {
  CommonHelpPageVar::set(game(), {{"A", std::string(100, 'a')}, {"B", "two"}});
  play("open CommonHelpPage");
  EXPECT_EQ(textOf("mExplanation"), language("@Explanation"));
  // The 100 letters wrap after 23, which makes four full lines and one of eight letters. Hence the
  // box is more than four times as tall as a one-line box.
  EXPECT_THAT(column("mRefineHelpTex", "CommonHelpPopUpC"),
              ElementsAre(StartsWith(std::string(23, 'a') + "\n"), "two"));

  const auto textBox = [&](int nth) {
    return driver().findLayout("CommonHelpPopUpC", nth).getVarNode("mRefineHelpTex")->worldBounds();
  };
  EXPECT_GT(textBox(1).height, 4 * textBox(2).height);
  EXPECT_GE(textBox(1).y, textBox(2).top());
}

}  // namespace
