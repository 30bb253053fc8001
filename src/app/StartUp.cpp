/*
 * Brings the game up on its host in a fixed order: page catalogue, page loader, listening modules,
 * main pages, and at last the entry functions, buttons and shortage remedies. Modules and pages
 * are loaded one at a time through runStep, which logs a failure and then either goes on or throws
 * it again. A failure thrown again leaves startUp before the entry functions are set, and so ends
 * the construction of the Client.
 */
#include "app/StartUp.h"

#include "activity/ActivityHandlers.h"
#include "app/EntryPoints.h"
#include "app/ListenMessage.h"
#include "app/MainFrameButtons.h"
#include "app/PackageLogicForScript.h"
#include "app/Pages.h"
#include "battle/BattleDataHelper.h"
#include "chat/VoiceChatManager.h"
#include "dialogs/ShortageRemedies.h"
#include "host/Log.h"
#include "host/frame/MainFrame.h"
#include "host/services/VaribleManager.h"
#include "host/services/libOS.h"
#include "recharge/RechargePages.h"
#include "runtime/AnalyticsManager.h"
#include "runtime/PageCatalogue.h"
#include "runtime/ScriptDebug.h"
#include "shop/MarketPage.h"

namespace {

// The name serves the failure log; `load` is what creates the module.
struct Module {
  std::string_view name;
  void (*load)(Game&);
};

// The result of `use` is dropped on purpose: making the module is what sets up its handlers.
template <class Kind>
void load(Game& game) {
  game.use<Kind>();
}

// Those that listen to the host from the start. Every other module is made on first use.
constexpr Module pageRequire[] = {
    {"PackageLogicForScript", load<PackageLogicForScript>},
    {"ListenMessage", load<ListenMessage>},
    {"ActivityInfo", load<ActivityHandlers>},
    {"BattleDataHelper", load<BattleDataHelper>},
    {"AnalyticsManager", load<AnalyticsManager>},
    {"VoiceChatManager", load<VoiceChatManager>},
};

// The order matters, because the low-end list is cut from the front. An entry inserted among the
// first twelve pushes "RegimentWarPage" out of that list.
constexpr std::string_view pageRegisterAll[] = {
    "MainScenePage", "BattlePage",   "PromptPage",         "ChooseRolePage", "EquipmentPage",   "PackagePage",
    "SkillPage",     "MarketPage",   "MercenaryPage",      "PlayerInfoPage", "EquipSelectPage", "RegimentWarPage",
    "ArenaPage",     "GiftPage",     "MailPage",           "RechargePage",   "HelpPage",        "MeltPage",
    "GuildPage",     "ActivityPage", "MercenaryUpStepPage"};
constexpr std::span<const std::string_view> pageRegisterIphone = std::span(pageRegisterAll).first(12);

constexpr std::string_view kLowEndModels[] = {"iPhone3,1", "iPhone3,2", "iPhone3,3", "iPhone4,1"};

bool isOn(Game& game, std::string_view setting) { return game.host().settings().getNumber(setting) == 1; }

// Takes the text before the first '#' as the model and compares it whole: "iPhone4,1#x" matches,
// "iPhone4,10#x" doesn't. Without a '#' the answer is no. A listed model still needs the setting
// to be on.
bool wantsLowEndPages(Game& game) {
  const std::string info = game.host().os().getPlatformInfo();
  const size_t modelEnd = info.find('#');
  return modelEnd != std::string::npos && std::ranges::count(kLowEndModels, info.substr(0, modelEnd)) > 0 &&
         isOn(game, "OpenForIphone");
}

// A failure is always reported. It ends only this step when `contained`, else the whole start-up.
void runStep(Game& game, std::string_view name, bool contained, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    ScriptLog(game, fmt::format("start-up of {}: {}", name, failure.what()));
    // A bare `throw` passes on the original exception with its type intact.
    if (!contained) throw;
  }
}

void requirePagesRun(Game& game, bool stepwise) {
  for (const Module& module : pageRequire) runStep(game, module.name, stepwise, [&] { module.load(game); });
}

void registerPagesRun(Game& game, bool stepwise) {
  const bool lowEnd = wantsLowEndPages(game);
  for (const std::string_view page : lowEnd ? pageRegisterIphone : pageRegisterAll) {
    // With the low-end list a failing page is contained even when the stepwise setting is off.
    runStep(game, page, stepwise || lowEnd, [&] { RegisterPage(game, page); });
  }
}

}  // namespace

void startUp(Game& game) {
  addAllPages(game.use<PageCatalogue>());
  // Pages outside the start-up list can still be registered later, when the frame asks for them by
  // name.
  game.host().mainFrame().setPageLoader([&game](std::string_view pageName) { RegisterPage(game, pageName); });

  // This setting decides whether one failed module or page is survived or stops the start-up.
  const bool stepwise = isOn(game, "OpenCoroutine");
  requirePagesRun(game, stepwise);
  registerPagesRun(game, stepwise);

  defineEntryPoints(game);
  bindMainFrameButtons(game);
  game.use<ShortageRemedies>() = {.showBuyCoin = MarketPage_showBuyCoin,
                                  .showRecharge = [](Game& client) { RechargePage_showPage(client); }};
  logInfo("main excute");
}
