// Where a player waits for the camp war, chooses skills and enters the battlefield.
#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/services/GameMaths.h"
#include "player/UserInfo.h"
#include "pvp/campwar/CampWarManager.h"
#include "runtime/Page.h"
#include "skill/ReplaceSkillPage.h"
#include "skill/SkillManager.h"

namespace {

using namespace CampWar_pb;

// Runs while the fight is still awaited and counts down to its start.
constexpr const char* closeLeftTimeKey = "CampLeftCDForClose";
// Runs during the fight and counts down to its end.
constexpr const char* openLeftTimeKey = "CampLeftCDForOpen";
constexpr int kSkillSlots = 4;

// Shows the phase of the war, its countdown and the arena skills. On entry it asks for the state;
// the manager stores each state push and sends this page a refresh with kSyncState, which redraws
// everything. Entering the battlefield is a request too, and the page changes on the server's
// reply.
class CampMainPage final : public Page {
 public:
  explicit CampMainPage(Game& game) : Page(game, "CampMainPage", {.layoutFile = "CampWarPage"}) {
    on("onEnterFightBtn", [this] { send(ZQ_pb::ENTER_BATTLEFIELD_C, Wait::no); });
    on("onRanking", &CampMainPage::onRanking);
    on("onSkillHand", &CampMainPage::onSkillHand);
    on("onAutomatic", &CampMainPage::onAutomatic);
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_CAMP); });
    on("onReturnButton", [&game] { PageManager::changePage(game, "PVPActivityPage"); });
    on(ZQ_pb::ROLE_CARRY_SKILL_S, &CampMainPage::refreshPage);
    on(ZQ_pb::ENTER_BATTLEFIELD_S, [&game] { PageManager::changePage(game, "CampFightPage"); });
    // Any other command redraws only the skills, so the countdown goes on undisturbed.
    onRefresh([this](const std::string& command) {
      command == CampWarManager::kSyncState ? refreshPage() : refreshSkillPage();
    });
  }

 private:
  const CampWarManager& war() const { return game().use<CampWarManager>(); }
  bool isFighting() const { return war().state == CAMP_WAR_FIGHT; }
  bool isAwaited() const { return war().state == CAMP_WAR_CLOSED || war().state == CAMP_WAR_PREPARE; }

  void onEnter() override {
    // Hidden until a state has come in, since refreshPage is what checks the VIP level.
    setVisible("mAutomaticNode", false);
    send(ZQ_pb::GET_CAMPWAR_STATE_C);
  }

  void onExecute() override {
    // A timer that isn't there shows as zero, as in the phase that shows the result.
    const auto seconds = timeLeft(isFighting() ? openLeftTimeKey : closeLeftTimeKey);
    setText("mCD", GameMaths::formatSecondsToTime(seconds.value_or(0)));
  }

  void refreshPage() {
    refreshSkillPage();
    restartCountdown();
    const bool automatic = war().isAuto == 1;
    setVisible({{"mAutomaticNode", game().use<UserInfo>().vipLevel() >= GameConfig::CampAutoRegisterVip},
                {"mChoice02", automatic},
                {"mPersonalChoice", automatic},
                {"mSkillNode", !automatic},
                {"mAutoOpenNode", automatic && !isFighting()},
                {"mAutoCloseNode", automatic && isFighting()}});
    // Automatic players can't enter by hand. For the others the button works in every state but
    // the closed one.
    setEnabled("mEnterFightBtn", !automatic && war().state != CAMP_WAR_CLOSED);
  }

  // Both timers are stopped first, because the phase may have changed and a new leftTime replaces
  // the old count. In a phase that is neither fought nor awaited no timer starts, and the label
  // keeps its text.
  void restartCountdown() {
    stopTimer(closeLeftTimeKey);
    stopTimer(openLeftTimeKey);
    if (!isFighting() && !isAwaited()) return;
    setText("mBeforeOrStartLabel", text(isFighting() ? "@BeforeCampFightEnd" : "@BeforeCampFightStart"));
    if (war().leftTime > 0) startTimer(isFighting() ? openLeftTimeKey : closeLeftTimeKey, war().leftTime);
  }

  void refreshSkillPage() {
    const auto& skills = game().use<SkillManager>();
    const SkillBag bag = skills.getArenaSkillList();
    for (int slot = 0; slot < kSkillSlots; ++slot) {
      std::string image = GameConfig::Image::SkillDisable;
      // A bag of {101, 0} gives the icon of skill 101, then the invitation to choose, and the
      // disabled picture for slots 3 and 4, which it doesn't reach.
      if (slot < std::ssize(bag)) {
        image = bag[slot] == 0 ? GameConfig::Image::ClickToSelect : skills.getSkillInfoBySkillIdEx(bag[slot]).icon;
      }
      // Slots count from 0 and the pictures from 1, so slot 0 is mSkillPic01.
      setImage(numbered("mSkillPic0", slot + 1), image);
    }
  }

  void onSkillHand() {
    // The bag is set before the page is pushed, so that it is known when the page opens.
    ReplaceSkillPage_setBagId(game(), SkillManager::kArenaBag);
    PageManager::pushPage(game(), "ReplaceSkillPage");
  }

  // The request carries no value: the server turns the switch over.
  void onAutomatic() {
    // During the fight a tap does nothing, and no notice is given.
    if (!isFighting()) send(ZQ_pb::UPDATE_AUTO_CAMPWAR_STATE_C, Wait::no);
  }

  void onRanking() {
    // The ranking page draws only what is stored, so an empty ranking gets a notice instead.
    if (war().m_lastCampWarInfo.rankinfo().empty()) return notify("@CampHasNoLastRank");
    PageManager::pushPage(game(), "CampWarRankPage");
  }
};

}  // namespace

void addCampMainPage(PageCatalogue& pages) { pages.add<CampMainPage>("CampMainPage"); }
