// A second way into the elite stages: the three careers, of which only the hero's own lets the player through.
#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"
#include "stage/elite/EliteCareers.h"

namespace {

// Offers all three careers as buttons and decides on the press whether the player may go on.
class EliteMapPage final : public Page {
 public:
  explicit EliteMapPage(Game& game) : Page(game, "EliteMapPage", {.layoutFile = "EliteMapPage"}) {
    on("onReturn", [&game] { PageManager::showFightPage(game); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_ELITEMAP); });
    // Registers "onWarriorCareer", "onHunterCareer" and "onMasterCareer", each handler holding its
    // own copy of the career.
    for (const EliteCareer& career : kEliteCareers)
      on(career.between("on", "Career"), [this, career] { enter(career); });
  }

 private:
  void onEnter() override {
    showOwnCareer(*this);
    showOwnCareer(*this, "m", "CareerSurplusNode");
    // The prompt appears on the two foreign careers. Only the hero's own gets a number, the elite
    // fight times from the state info.
    for (const EliteCareer& career : kEliteCareers) {
      const bool isOwn = career.prof == user_.prof();
      setVisible(career.between("m", "CareerPromptNode"), !isOwn);
      if (isOwn) setText(career.between("m", "CareerSurplusNum"), user_.stateInfo().elitefighttimes());
    }
  }

  // A foreign career leads to a notice, such as the key "@EliteMapOnlyHunterAllow" for the Hunter,
  // and the page stays as it is.
  void enter(const EliteCareer& career) {
    if (career.prof != user_.prof()) return notify(career.between("@EliteMapOnly", "Allow"));
    EliteMapManager::enterEliteMapInfoByProfId(game());
  }

  UserInfo& user_ = game().use<UserInfo>();
};

}  // namespace

void addEliteMapPage(PageCatalogue& pages) { pages.add<EliteMapPage>("EliteMapPage"); }
