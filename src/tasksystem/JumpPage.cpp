/*
 * Takes the player from a task to the page named in its table row, and runs the guide that the row
 * names.
 */
#include "tasksystem/JumpPage.h"

#include "config/GameConfig.h"
#include "guide/NewbieGuideManager.h"
#include "host/frame/MainFrame.h"
#include "player/UserInfo.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "tasksystem/TaskTables.h"

namespace {

constexpr int kJumpByPush = 2;

struct GuideFunc {
  std::string_view name;
  const char* guideKey;
};

constexpr GuideFunc GuideFuncs[] = {
    {"guideFight", GameConfig::NewbieGuide::FirstFight},
    {"guideBoss", GameConfig::NewbieGuide::FirstFightBoss},
};

}  // namespace

// A level equal to the condition is enough. On refusal nothing has been opened or closed yet.
bool jumpPage(Game& game, const TaskSystemRow& task) {
  if (game.use<UserInfo>().level() < task.taskJumpCondition) {
    MessageBoxPage::Msg_Box(game, task.taskJumpFailedStr);
    return false;
  }
  if (task.taskJumpType == kJumpByPush) {
    PageManager::pushPage(game, task.taskJumpPage);
  } else {
    // A change to the page that is already below would leave the popups standing.
    PageManager::popAllPage(game);
    task.taskJumpPage == MainFrame::kBasePage ? PageManager::showFightPage(game)
                                              : PageManager::changePage(game, task.taskJumpPage);
  }
  // Comes after the page is opened, so that the sub tab reaches the page now showing.
  if (!task.taskJumSubTabId.empty()) PageManager::refreshPage(game, task.taskJumpPage, task.taskJumSubTabId);
  return true;
}

// A name that matches no entry, an empty one included, starts no guide.
void runTaskGuide(Game& game, const TaskSystemRow& task) {
  for (const GuideFunc& function : GuideFuncs) {
    if (function.name == task.taskGuideFunc) NewbieGuideManager::guide(game, function.guideKey);
  }
}
