/*
 * Shows the outcome of one fight in a box that goes away by itself. The setters put the fight and
 * the opponent's name in KeptResult; on enter, reportOf turns them into lines, showLines stacks
 * them and fitBoxTo sizes the box to the height they took. The end of the animation, a
 * confirmation and a close lead to dismiss, which clears KeptResult.
 */
#include "battle/report/BattleResultPopPage.h"

#include "battle/playback/BattleDropLines.h"
#include "battle/playback/BattleFighters.h"
#include "battle/playback/BattleLines.h"
#include "battle/report/BattleReportPage.h"
#include "config/GameConfig.h"
#include "host/Log.h"
#include "host/scene/ScrollView.h"

namespace {

// As wide as a popup, with the text as far inside it as in one.
constexpr float kBoxWidth = 580;
constexpr float kInset = 20;
constexpr float kBoxPadding = 20;
constexpr float kGap = GameConfig::BattleResultGap;

struct KeptResult {
  Battle_pb::BattleInfo fight;
  std::string opponent;
};

BattleLines reportOf(Game& game, const KeptResult& result) {
  BattleLines report(game);
  // A cleared KeptResult has no award either, so it gives an empty report.
  if (!result.fight.has_award()) {
    logInfo("Error in award , is nil");
    return report;
  }
  report.add("BattleResultTitle");
  if (isBattleWon(result.fight)) {
    const Battle_pb::BattleAward& award = result.fight.award();
    report.add("FightBossResultReport", common::checkStringLegal(result.opponent));
    if (award.has_exp() && award.has_coin()) report.add("FightBossResultExpCoin", award.exp(), award.coin());
    BattleDropLines::addNamedDrops(report, award.drop());
    BattleDropLines::addTreasures(report, award.drop());
  } else {
    report.add("Lose");
  }
  report.centre();
  return report;
}

class BattleResultPopPage final : public BattleReportPage {
 public:
  // The lines are 580 - 2 * 20 = 540 wide and start at (640 - 580) / 2 + 20 = 50.
  explicit BattleResultPopPage(Game& game)
      : BattleReportPage(game, "BattleResultPopPage", "SystemMessageBox01",
                         {.lineWidth = kBoxWidth - 2 * kInset,
                          .gap = kGap,
                          .left = (kContentWidth - kBoxWidth) / 2 + kInset,
                          .bottom = kGap}) {
    on("onConfirmation", &BattleResultPopPage::dismiss);
    on("onClose", &BattleResultPopPage::dismiss);
    onAnimationDone("fadeOut", &BattleResultPopPage::dismiss);
  }

 private:
  void showReport() override {
    // A report that comes while the popup is open starts the animation again, and its end closes
    // the popup.
    runAnimation("fadeOut");
    fitBoxTo(showLines(reportOf(game(), game().use<KeptResult>())));
  }

  // The box grows with its text, about its middle.
  void fitBoxTo(float height) {
    Node& background = node("mMsgBg");
    background.setContentSize({kBoxWidth, height + kBoxPadding});
    auto& view = node<ScrollView>("mContent");
    view.setViewSize({view.viewSize().width, height});
    // For a height of 200 the box is 220 high and the view starts 100 below the box's middle,
    // which leaves 10 free at both ends.
    view.setPositionY(background.position().y - height / 2);
    view.setTouchEnabled(false);
    // showLines scrolled while the view still had its former size.
    view.scrollToTop();
  }

  void dismiss() {
    close();
    BattleResultPopPage_reset(game());
  }
};

}  // namespace

void BattleResultPopPage_setBossResult(Game& game, const Battle_pb::BattleInfo& fight) {
  game.use<KeptResult>().fight = fight;
}

void BattleResultPopPage_setBossName(Game& game, std::string name) {
  game.use<KeptResult>().opponent = std::move(name);
}

void BattleResultPopPage_reset(Game& game) { game.use<KeptResult>() = {}; }

void addBattleResultPopPage(PageCatalogue& pages) { pages.add<BattleResultPopPage>("BattleResultPopPage"); }
