/*
 * Raises a mercenary's stars with soul stones and previews the result before anything is sent.
 * Loading reads the record and its star table and builds a feeder from them; the feeder then
 * supplies the real and the previewed level for the stars, bars and coefficients. Sending only
 * makes the request. The reply loads everything anew, then refreshes the skill list and the skills
 * on the mercenary page.
 */
#include "mercenary/MercenaryUpStepPage.h"

#include <fmt/core.h>

#include "config/GameConfig.h"
#include "config/ItemTables.h"
#include "config/RoleTables.h"
#include "config/Templates.h"
#include "mercenary/MercenarySheet.h"
#include "mercenary/SoulStonePage.h"
#include "mercenary/UserMercenaryManager.h"
#include "player/UserInfo.h"
#include "skill/SkillManager.h"

namespace {

constexpr const char* kPageName = "MercenaryUpStepPage";
constexpr int kSlotSize = 5;
// At the top star the bars are measured against this star's experience.
constexpr int kLastStep = 9;

using Star = MercenaryStarRow;

// Pairs each label with a column of the star table. Both damage labels read harmCoe, so they show
// the same coefficient.
constexpr NodeValue<double Star::*> kCoefficients[] = {
    {"mHpNum", &Star::hpCoe},
    {"mCritRatingNum", &Star::critCoe},
    {"mMpNum", &Star::magicCoe},
    {"mDodgeNum", &Star::dodgeCoe},
    {"mPhysicsResistanceNum", &Star::phyResistanceCoe},
    {"mTenacityNum", &Star::tenacityCoe},
    {"mCreateRoleNum", &Star::magResistanceCoe},
    {"mMinimumDamage_Node", &Star::harmCoe},
    {"mHitRatingNum", &Star::hitCoe},
    {"mMaximumDamageNum", &Star::harmCoe},
};

class MercenaryUpStepPage final : public SoulStonePage {
 public:
  explicit MercenaryUpStepPage(Game& game)
      : SoulStonePage(game, kPageName,
                      {.layoutFile = "MercenaryUpgradeStarPage",
                       .helpKey = GameConfig::HelpKey::HELP_MERCENARYUPSTAR,
                       .slotSize = kSlotSize,
                       .timesOutKey = "@PromptTimesOut",
                       .topLevelKey = "@MaxStar"}) {
    onRefresh(&MercenaryUpStepPage::reload);
    on(ZQ_pb::ROLE_INC_STAR_EXP_S, &MercenaryUpStepPage::reload);
  }

  int curIndex = 0;

 private:
  void onEnter() override { load(); }

  void load() {
    // Cleared first, so that without a mercenary the page has no feeder instead of the previous
    // one's. showFeeder runs in either case.
    feeder_.reset();
    if (const auto mercenary = UserMercenaryManager::getUserMercenaryByIndex(game(), curIndex)) {
      auto& user = game().use<UserInfo>();
      user.sync();
      roleId_ = mercenary->roleid();
      // Filled before the feeder is built, because the feeder's expNeeded callback reads this
      // table.
      stars_ = UserMercenaryManager::getUpStepTableByRoleId(game(), static_cast<int>(mercenary->itemid()));
      feeder_ = SoulStoneFeeder(game(), {.level = mercenary->starlevel(),
                                         .exp = mercenary->starexp(),
                                         .maxLevel = GameConfig::MercenaryMaxStar,
                                         .expNeeded = [this](int level) { return expNeeded(level); },
                                         .slotSize = kSlotSize,
                                         .fedToday = user.stateInfo().starstonetimes()});
    }
    showFeeder();
  }

  // A new star may have opened a skill slot.
  void reload() {
    load();
    if (!feeder_) return;
    // The list is brought up to date before the refresh, since the mercenary page draws its skill
    // slots from SkillManager.
    game().use<SkillManager>().refreshMerSkillListBy(roleId_, feeder_->real().level);
    PageManager::refreshPage(game(), "MercenaryPage_RefreshSkill");
  }

  const Star* starRow(int level) const {
    const auto row = stars_.find(level);
    return row == stars_.end() ? nullptr : &row->second;
  }

  // A level without a row needs 0 experience.
  int expNeeded(int level) const { return starRow(level) ? starRow(level)->exp : 0; }

  void showPreview() override {
    readDailyLimit();
    MercenarySheet::showStars(*this, feeder_->preview().level);
    showBars();
    showCoefficients();
  }

  // Runs with each preview, so a changed VIP level counts at once. A VIP level without a row gives
  // a limit of 0.
  void readDailyLimit() {
    auto& user = game().use<UserInfo>();
    user.sync();
    const VipRow* vip = ConfigManager::getVipCfg(game()).lookup(user.vipLevel());
    feeder_->starStoneMaxTimes = vip ? vip->soulStoneNum : 0;
  }

  void showBars() {
    const bool atTop = feeder_->reachesTop();
    const auto real = feeder_->real();
    const auto preview = feeder_->preview();
    const int need = expNeeded(atTop ? kLastStep : preview.level);
    setText("mExperienceValue", atTop ? text("@MaxStar") : fmt::format("{}/{}", preview.exp, need));
    // The real experience belongs to the real star. If star 3 is previewed as star 4, this bar
    // drops to 0 and the green one shows the experience within star 4.
    setProgress("mBar", preview.level == real.level ? common::ratio(real.exp, need) : 0);
    setProgress("mGreenBar", atTop ? 1 : common::ratio(preview.exp, need));
  }

  void showCoefficients() {
    const int level = feeder_->real().level;
    const Star* current = starRow(level);
    // Compares with at least the next star and at most the top one. From real star 4, a preview of
    // 4 compares with 5 and a preview of 7 with 7.
    const Star* next = starRow(std::min(std::max(feeder_->preview().level, level + 1), GameConfig::MercenaryMaxStar));
    for (const auto& [label, column] : kCoefficients) {
      // The table holds hundredths: 150 is shown as 1.5. If either row is missing, the label is
      // cleared.
      setRichText(label, current && next ? coefficientText(current->*column / 100, next->*column / 100) : "");
    }
  }

  std::string coefficientText(double current, double next) const {
    // At the top there is no step left to compare, so one figure is shown instead of two.
    if (feeder_->reachesTop()) return common::fillHtmlStr(game(), "MecenaryUpStepFormat1", next);
    return common::fillHtmlStr(game(), "MecenaryUpStepFormat", current, next);
  }

  void sendStones() override {
    Player_pb::ZQRoleIncStarExp request;
    request.set_roleid(roleId_);
    for (const ItemRow* stone : feeder_->chosen()) request.add_itemid(stone->id);
    send(ZQ_pb::ROLE_INC_STAR_EXP_C, request, Wait::no);
  }

  int64_t roleId_ = 0;
  std::map<int, Star> stars_;
};

}  // namespace

// Counts from 0. The page reads it on entry, so it has to be set before the page is pushed.
void MercenaryUpStepPage_SetMercenary(Game& game, int index) { game.use<MercenaryUpStepPage>().curIndex = index; }

void addMercenaryUpStepPage(PageCatalogue& pages) { pages.add<MercenaryUpStepPage>(kPageName); }
