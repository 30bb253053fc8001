// What holds for every page and all content. A page is covered by joining the catalogue.
#include "config/SkillTables.h"
#include "host/frame/MainFrame.h"
#include "host/net/SampleServer.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/Sprite.h"
#include "host/scene/Words.h"
#include "support/ClientTest.h"

namespace {

// The shown panels of that image under the node.
void collectPanels(const Node& node, std::string_view image, std::vector<Rect>& frames) {
  if (!node.isVisible()) return;
  if (node.kind() == NodeKind::Scale9Sprite && static_cast<const Sprite&>(node).texture() == image) {
    frames.push_back(node.worldBounds());
  }
  for (const auto& child : node.children()) collectPanels(*child, image, frames);
}

class CatalogueTest : public ClientTest {
 protected:
  void visitEveryPage() {
    for (const std::string& page : driver().pageNames()) {
      driver().open(page);
      wait(0.05);
      driver().close(page);
      host().mainFrame().showFightPage();
      wait();
      EXPECT_THAT(errors(), IsEmpty()) << page;
      EXPECT_FALSE(host().scene().isTouchBlocked()) << page;
    }
  }

  // A popup leaves a margin at both sides of the screen and ends above the bottom bar.
  void expectPopupsClear(std::string_view page) {
    constexpr float kSideMargin = 10;
    const float width = host().scene().windowSize().width;
    const Node* bar = host().mainFrame().layout().getVarNode("mBottomBar");
    ASSERT_NE(bar, nullptr);
    std::vector<Rect> popups;
    collectPanels(host().mainFrame().layout(), "theme/popup", popups);
    for (const Rect& popup : popups) {
      EXPECT_GE(popup.x, kSideMargin) << page;
      EXPECT_LE(popup.right(), width - kSideMargin) << page;
      EXPECT_GE(popup.y, bar->worldBounds().top()) << page;
    }
  }
};

TEST_F(CatalogueTest, EveryPageOpensAndClosesWithSampleData) { visitEveryPage(); }

TEST_F(CatalogueTest, EveryPageOpensAndClosesWithEmptyStores) {
  options.noSample = true;
  visitEveryPage();
}

TEST_F(CatalogueTest, EveryPopupStandsClearOfTheScreenSidesAndTheBottomBar) {
  for (const std::string& page : driver().pageNames()) {
    driver().open(page);
    wait(0.05);
    expectPopupsClear(page);
    driver().close(page);
    host().mainFrame().showFightPage();
    wait();
  }
}

// Popups whose box grows with what they show, reached as a player meets them.
TEST_F(CatalogueTest, APopupThatGrowsWithItsContentStandsClearWhenFilled) {
  const std::pair<std::string_view, std::string_view> filled[] = {
      {"BattleResultPopPage",
       "push NEXT_BATTLE_TYPE_S battleType: 2 name: 'The Burnt Gardener' waitTime: 0\n"
       "push BATTLE_INFO_SYNC_S battleType: 2 fightResult: 1 award { coin: 12600 exp: 8400 drop { detailEquip { "
       "itemId: 601054 count: 1 } } } battleData { character { pos: 0 type: 1 itemId: 1 name: 'Aldric' level: 60 "
       "hp: 18650 playerId: 10001 } character { pos: 1 type: 3 itemId: 1209 name: 'The Burnt Gardener' level: 60 hp: "
       "9000 } actions { round: 1 type: 3 costTime: 900 active { pos: 0 hp: 18650 } passive { pos: 1 status: 2 "
       "effect { effectType: 1 effectValue: 9400 } } } }\n"
       "tap onBackpackPageBtn\nwait 2.5"},
  };
  for (const auto& [page, script] : filled) {
    play(script);
    ASSERT_EQ(topPage(), page);
    expectPopupsClear(page);
    driver().close(std::string(page));
    host().mainFrame().showFightPage();
    wait();
  }
}

TEST_F(CatalogueTest, EverySampleAnswerFitsItsSchema) { EXPECT_TRUE(host().sampleServer()->checkAll()); }

// The badge over a fighter who casts a skill shows each name of the tables whole: it breaks only between words.
TEST_F(CatalogueTest, EverySkillNameFitsTheBadgeWithoutBreakingAWord) {
  Strings names;
  for (const SkillNameRow& row : ConfigManager::getSkillNameCfg(game())) names.push_back(row.skillName);
  for (const SkillRow& row : ConfigManager::getSkillCfg(game())) names.push_back(row.name);
  ASSERT_THAT(names, Not(IsEmpty()));

  const auto badge = host().scene().createLayout("BattleSkillNameAni");
  Label& label = *badge->getVar<Label>("mWordText");
  for (const std::string& name : names) {
    label.setString(name);
    std::vector<std::string_view> shown;
    for (const Label::Line& line : label.lines()) std::ranges::copy(splitWords(line.text), std::back_inserter(shown));
    EXPECT_EQ(shown, splitWords(name)) << name;
  }
  label.setString("Earthbreaker");  // the one name a little wider than the badge
  EXPECT_EQ(label.drawnFontSize(), 13);
}

TEST_F(CatalogueTest, EveryLayoutBuildsWithAllItsTexts) {
  for (const std::string& name : host().scene().layoutNames()) EXPECT_NO_THROW(host().scene().createLayout(name));
}

}  // namespace
