/*
 * Lets the player take a free envelope, grab one from the server's pool and give envelopes to it
 * with a wish. The four pages share one RedEnvelopeRecord, which the main page fills from the
 * server's replies. A grab or a free envelope is stored first, then a timeline plays with touches
 * blocked, and only its end shows the contents. The giving page sends the wish and, on the reply,
 * has the main page ask for fresh figures; with nothing to give, it leads to a page that offers a
 * recharge.
 */
#include "activity/envelopes/RedEnvelopePages.h"

#include <utility>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "dialogs/MessageFlow.h"
#include "host/services/GameMaths.h"
#include "host/services/RestrictedWord.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/Activity2.pb.h"
#include "protobuf/Const_pb.h"

namespace {

// The main page is registered under this name and refreshed by it from the giving page, so both
// must use the same one.
constexpr const char* kMainPage = "TogetherCompetingRedPage";
// The key of the wish that stands in when the giver typed none and when the server reports none.
constexpr const char* kDefaultWish = "@TogetherRedDefaultWish";

// Outlives a single page, which is how a grab on the main page reaches the page that shows it.
struct RedEnvelopeRecord {
  static constexpr int64_t kTaken = 1;

  // Those that the player can give.
  int64_t myRedEnvelope = 0;
  // Only kTaken counts as taken; any other value leaves the free envelope on offer.
  int64_t todaySysRedEnvelopeStatus = 0;
  int64_t todayGrabRedEnvelope = 0;
  int64_t serverRedEnvelope = 0;
  int64_t personalRechargeNum = 0;
  Activity2_pb::ZQGrabRedEnvelopeRet lastGrab;

  // Decides both whether onGift() may ask and whether refreshPage() calls decreaseReward().
  bool hasTakenFreeOne() const { return todaySysRedEnvelopeStatus == kTaken; }
};

// Handles four replies. The info and the give reply just update figures, while the two kinds of
// grab also open an envelope through openEnvelope() and showContents().
class TogetherCompetingRedPage final : public ActivityBasePage {
 public:
  explicit TogetherCompetingRedPage(Game& game)
      : ActivityBasePage(game, kMainPage,
                         {.id = Const_pb::GRAB_RED_ENVELOPE,
                          .layoutFile = "Act_TogetherCompetingRedEnvelopesPopUp",
                          .back = ActivityBack::refreshListAndPop,
                          .helpKey = GameConfig::HelpKey::HELP_TogetherCompetingRedGIFT,
                          .countdown = ActivityCountdown{.timerName = "Activity_TogetherCompetingRedPage",
                                                         .restarts = true,
                                                         .closesPage = true,
                                                         .followsTimer = true}}) {
    on("onClose", &TogetherCompetingRedPage::onBack);
    on("onRedEnvelop", &TogetherCompetingRedPage::onGift);
    on("onChallenge", [this] { send(ZQ_pb::GRAB_RED_ENVELOPE_C); });
    on("onSend", [&game] { PageManager::pushPage(game, "TogetherCompetingPopUpPage"); });
    on(ZQ_pb::RED_ENVELOPE_INFO_S, &TogetherCompetingRedPage::takeInfo);
    on(ZQ_pb::GIVE_RED_ENVELOPE_S, &TogetherCompetingRedPage::takeGiven);
    on(ZQ_pb::GRAB_RED_ENVELOPE_S, &TogetherCompetingRedPage::takeGrabbed);
    on(ZQ_pb::GRAB_FREE_RED_ENVELOPE_S, &TogetherCompetingRedPage::takeFreeOne);
    onAnimationDone("SendRedEnvelop", &TogetherCompetingRedPage::showContents);
  }

 private:
  void getPageInfo() override { send(ZQ_pb::RED_ENVELOPE_INFO_C, Wait::no); }
  // After a give or a recharge.
  void onRefreshPage(const std::string&) override { getPageInfo(); }

  // What was waiting for the timeline is dropped, so that an end that comes after leaving shows
  // nothing.
  void onExit() override {
    freeReward_.reset();
    isFromGrapRed_ = false;
  }

  void takeInfo(const Activity2_pb::ZQRedEnvelopeInfoRet& info) {
    // The fields are set one by one, not the whole record, because lastGrab isn't in this message
    // and must be kept for the grab page.
    record_.myRedEnvelope = info.myredenvelope();
    record_.todaySysRedEnvelopeStatus = info.todaysysredenvelopestatus();
    record_.todayGrabRedEnvelope = info.todaygrabredenvelope();
    record_.serverRedEnvelope = info.serverredenvelope();
    record_.personalRechargeNum = info.personalrechargenum();
    setRemainTime(info.lefttimes());
    refreshPage();
  }

  // Runs on the same reply as the handler of the giving page, which stores the size of the pool as
  // well.
  void takeGiven(const Activity2_pb::ZQGiveRedEnvelopeRet& reply) {
    record_.myRedEnvelope = reply.myredenvelope();
    setRemainTime(reply.lefttimes());
    refreshPage();
  }

  void takeGrabbed(const Activity2_pb::ZQGrabRedEnvelopeRet& grab) {
    // The whole reply is kept, since the grab page needs the giver, the wish and the amount after
    // this handler has returned.
    record_.lastGrab = grab;
    record_.todayGrabRedEnvelope = grab.todaygrabredenvelope();
    record_.serverRedEnvelope = grab.serverredenvelope();
    setRemainTime(grab.lefttimes());
    isFromGrapRed_ = true;
    openEnvelope();
  }

  void takeFreeOne(const Activity2_pb::ZQGrabFreeRedEnvelopeRet& reply) {
    record_.todaySysRedEnvelopeStatus = reply.todaysysredenvelopestatus();
    // Being optional, this marks that a free envelope is waiting even if the list of items turns
    // out empty.
    freeReward_ = common::parseItemWithComma(reply.itemcfg());
    openEnvelope();
  }

  // The callers set what is to be shown before they come here, because showContents() looks for it
  // when the timeline ends. The touches stay blocked until then.
  void openEnvelope() {
    runAnimation("SendRedEnvelop");
    blockTouch();
    refreshPage();
  }

  // Two replies in a row share one timeline.
  void showContents() {
    unblockTouch();
    // Each kind is taken out and cleared by itself. If a free envelope and a grab arrived during
    // the same timeline, both are shown, and the next timeline starts with neither.
    if (const auto reward = std::exchange(freeReward_, std::nullopt)) common::popRewardString(game(), *reward);
    if (std::exchange(isFromGrapRed_, false)) PageManager::pushPage(game(), "TogetherCompetingGrabPage");
  }

  void refreshPage() override {
    setVisible("mSendRedPointNode", record_.myRedEnvelope > 0);
    setText({{"mTotalRecharge", record_.personalRechargeNum},
             {"mLeftRed", record_.serverRedEnvelope},
             {"mAlreadyGetRed", text("@TogetherCompetingAlreadyGetRed", record_.todayGrabRedEnvelope)}});
    // Something is still to be done here while the free envelope is untaken or the player has
    // envelopes to give, so both must be used up.
    if (record_.hasTakenFreeOne() && record_.myRedEnvelope <= 0) decreaseReward();
  }

  // Answers from the stored status, so a second press on the same day's envelope sends no request.
  void onGift() {
    if (record_.hasTakenFreeOne()) return notify("@TogetherRedAlreadyGetFree");
    send(ZQ_pb::GRAB_FREE_RED_ENVELOPE_C);
  }

  RedEnvelopeRecord& record_ = activityRecord<RedEnvelopeRecord>(game());
  // What waits for the timeline's end.
  std::optional<Rewards> freeReward_;
  // A grab, held in lastGrab, waits to be shown.
  bool isFromGrapRed_ = false;
};

// Gives envelopes with a wish. It stays open after a give, with the new count, so the player can
// go on until none are left.
class TogetherCompetingPopUpPage final : public Page {
 public:
  explicit TogetherCompetingPopUpPage(Game& game)
      : Page(game, "TogetherCompetingPopUpPage", {.layoutFile = "Act_TogetherCompetingRedEnvelopesPopUp1"}) {
    on("onClose", &TogetherCompetingPopUpPage::close);
    on("onInput", [this] { askInput("", &TogetherCompetingPopUpPage::takeWish); });
    on("onSendTenRedEnvelop", &TogetherCompetingPopUpPage::give);
    // The new figures are stored before the main page is refreshed. That refresh goes through its
    // onRefreshPage(), which asks the server for the full info.
    on(ZQ_pb::GIVE_RED_ENVELOPE_S, [this, &game](const Activity2_pb::ZQGiveRedEnvelopeRet& reply) {
      record_.myRedEnvelope = reply.myredenvelope();
      record_.serverRedEnvelope = reply.serverredenvelope();
      drawCount();
      PageManager::refreshPage(game, kMainPage);
    });
  }

 private:
  // Only chooses the label: holding 10 shows the text for ten, holding 9 the text for all. The
  // request itself carries no number.
  static constexpr int kGivenAtOnce = 10;
  // In characters, not bytes, so a wish in a script of several bytes per character gets the same
  // room.
  static constexpr int kWishLength = 30;
  static constexpr int kWishWidth = 15;

  void onEnter() override {
    // A wish typed on an earlier visit isn't sent again.
    inputContent_.clear();
    drawCount();
  }

  void drawCount() {
    const int64_t held = record_.myRedEnvelope;
    setText({{"mBtnLabel", text(held >= kGivenAtOnce ? "@TogetherRedGiveTenRed" : "@TogetherRedGiveAllRed")},
             {"mSurplusRedEnvelopNum", held}});
  }

  void takeWish(const std::string& typed) {
    // Characters that take four bytes in UTF-8, such as emoji, make the whole wish void. It
    // becomes empty, and give() then sends the default one. Any other wish goes through the word
    // filter first.
    const bool isForbidden = GameMaths::isStringHasUTF8mb4(typed);
    if (isForbidden) notify("@NameHaveForbbidenChar");
    const std::string wish = isForbidden ? "" : game().host().restrictedWords().filterWordSentence(typed);
    inputContent_ = common::stringAutoReturn(wish, kWishWidth);
    // The length is judged on the wish before it is broken into lines, so the breaks don't count:
    // a wish of exactly 30 characters is kept whole.
    if (GameMaths::calculateStringCharacters(wish) > kWishLength) {
      inputContent_ = GameMaths::getStringSubCharacters(inputContent_, 0, kWishLength);
    }
    setText("mDecisionTex", inputContent_);
  }

  void give() {
    // With nothing to give, the page hands over to the one that offers a recharge, and no request
    // is sent.
    if (record_.myRedEnvelope <= 0) {
      PageManager::pushPage(game(), "TogetherCompetingPopUpFail");
      return close();
    }
    Activity2_pb::ZQGiveRedEnvelope request;
    // The default is sent as text in the giver's language, not as a key.
    request.set_wishes(inputContent_.empty() ? text(kDefaultWish) : inputContent_);
    send(ZQ_pb::GIVE_RED_ENVELOPE_C, request);
  }

  RedEnvelopeRecord& record_ = activityRecord<RedEnvelopeRecord>(game());
  std::string inputContent_;
};

class TogetherCompetingPopUpFail final : public Page {
 public:
  explicit TogetherCompetingPopUpFail(Game& game)
      : Page(game, "TogetherCompetingPopUpFail", {.layoutFile = "Act_TogetherCompetingRedEnvelopesPopUp2"}) {
    for (const char* event : {"onClose", "onCancel"}) on(event, &TogetherCompetingPopUpFail::close);
    // This page goes first, so that it doesn't lie under the recharge page when the player comes
    // back.
    on("onRecharge", [this, &game] {
      close();
      PageManager::pushPage(game, "RechargePage");
    });
  }
};

// Shows the last grab: who gave it, with which wish, and how much it held. The main page stores
// the reply before pushing this page.
class TogetherCompetingGrabPage final : public Page {
 public:
  explicit TogetherCompetingGrabPage(Game& game)
      : Page(game, "TogetherCompetingGrabPage", {.layoutFile = "Act_TogetherCompetingRedEnvelopesPopUp3"}) {
    for (const char* event : {"onClose", "onDetermine"}) on(event, &TogetherCompetingGrabPage::onConfirm);
    // The id is read at the press, not when the page is built, as the page may be built before any
    // grab.
    on("onHand", [this, &game] { PageManager::viewPlayerInfo(game, grab_.playerid()); });
  }

 private:
  static constexpr int kWishWidth = 10;
  // Role ids run in groups of this size, in the same order of professions.
  static constexpr int kProfessions = 3;
  // How the server says that there is no wish.
  static constexpr std::string_view kNoWish = "null";

  void onEnter() override {
    const std::string wish = grab_.wishes() == kNoWish ? text(kDefaultWish) : grab_.wishes();
    // A role id of 0 means an envelope without a player behind it. Then the level stays blank,
    // mHandNode is hidden and no portrait is looked up.
    const bool hasGiver = grab_.roleitemid() != 0;
    setText({{"mTitle", text("@TogetherRedCongratulationTitle")},
             {"mPlayerName", grab_.playername()},
             {"mDecisionTex", common::stringAutoReturn(wish, kWishWidth)},
             {"mNumber", grab_.gold()},
             {"mLv", hasGiver ? numbered("Lv.", grab_.rolelevel()) : ""}});
    setVisible("mHandNode", hasGiver);
    if (hasGiver) drawPortrait(static_cast<int>(grab_.roleitemid()));
  }

  void drawPortrait(int roleItemId) {
    const auto& roles = ConfigManager::getRoleCfg(game());
    const RoleRow* role = roles.lookup(roleItemId);
    // The profession's icon is taken from the first group of roles. Role 5 uses the row of role 2,
    // while roles 1 to 3 use their own.
    const RoleRow* profession = roles.find(roleItemId > kProfessions ? roleItemId - kProfessions : roleItemId);
    // An id that the table doesn't know gives an empty picture instead of a read through a null
    // row.
    setImage({{"mPic", role ? role->icon : ""}, {"mProfession", profession ? profession->proIcon : ""}});
  }

  // Closing by either button announces the gold, as a list with a single reward. Nothing is sent
  // to the server.
  void onConfirm() {
    common::popRewardString(game(), {{Reward::kPlayerAttr, Const_pb::GOLD, grab_.gold()}});
    close();
  }

  // Refers to the record's own copy, so each new grab shows here without being handed over.
  const Activity2_pb::ZQGrabRedEnvelopeRet& grab_ = activityRecord<RedEnvelopeRecord>(game()).lastGrab;
};

}  // namespace

void addRedEnvelopePages(PageCatalogue& pages) {
  pages.add<TogetherCompetingRedPage>(kMainPage);
  pages.add<TogetherCompetingPopUpPage>("TogetherCompetingPopUpPage");
  pages.add<TogetherCompetingPopUpFail>("TogetherCompetingPopUpFail");
  pages.add<TogetherCompetingGrabPage>("TogetherCompetingGrabPage");
}
