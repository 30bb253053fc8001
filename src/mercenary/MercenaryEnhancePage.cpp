/*
 * Trains one mercenary. A training request brings a roll, which is shown beside the current values
 * and then confirmed or dropped; the highest grade skips the question and confirms by itself. The
 * current values change only when the server's reply to the confirmation arrives and the mercenary
 * is read again. The role id must be set before the page is entered, because onEnter loads the
 * mercenary by it.
 */
#include "mercenary/MercenaryEnhancePage.h"

#include <fmt/core.h>

#include <climits>

#include "config/GameConfig.h"
#include "mercenary/MercenarySheet.h"
#include "mercenary/UserMercenaryManager.h"
#include "player/RoleManager.h"
#include "player/UserInfo.h"
#include "protobuf/RoleOpr.pb.h"
#include "runtime/PBHelper.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "MercenaryEnhancePage";

namespace RoleTrain = GameConfig::Cost::RoleTrain;

// The numbers 1 to 4 go to the server as the training type, so their order matters.
enum class TrainType { Coin = 1, GoldNormal, GoldMedium, GoldSenior };

struct GoldGrade {
  TrainType type;
  // The `maxMercenaryTime` of the VIP level that opens it.
  int gate;
  // Both the price shown on the page and the amount checked before a request.
  int cost;
  const char* event;
  const char* nameKey;
};

// Each gate also numbers the label of its price, so gate 2 fills mCostGold2.
constexpr GoldGrade kGoldGrades[] = {
    {TrainType::GoldNormal, 1, RoleTrain::GoldNormal, "onNormal", "@Normal"},
    {TrainType::GoldMedium, 2, RoleTrain::GoldMedium, "onPro", "@Pro"},
    {TrainType::GoldSenior, 3, RoleTrain::GoldSenior, "onMaster", "@Master"},
};

struct BaseAttribute {
  int attrId;
  std::string_view stem;

  // The two labels of an attribute differ only in their number: mStrengthNum1 holds the current
  // value and mStrengthNum2 the rolled one.
  std::string currentLabel() const { return numbered(stem, 1); }
  std::string rolledLabel() const { return numbered(stem, 2); }
};

// In the order of a roll's values.
constexpr std::array<BaseAttribute, 4> kBaseAttributes{{
    {Const_pb::STRENGHT, "mStrengthNum"},
    {Const_pb::AGILITY, "mDexterityNum"},
    {Const_pb::INTELLECT, "mIntelligenceNum"},
    {Const_pb::STAMINA, "mStaminaNum"},
}};

// 0 for a gate that no level names, which leaves the decision to the server.
int vipLevelFor(Game& game, int gate) {
  const auto& levels = ConfigManager::getVipCfg(game);
  // Takes the first row in table order with exactly this gate, so the table must list the lowest
  // VIP level of a gate first.
  const auto first = std::ranges::find(levels, gate, &VipRow::maxMercenaryTime);
  return first == levels.end() ? 0 : first->vipLevel;
}

Color colorOfChange(int64_t change) {
  using namespace GameConfig::ColorMap;
  if (change == 0) return COLOR_WHITE;
  return change > 0 ? COLOR_GREEN : COLOR_RED;
}

class MercenaryEnhancePage final : public Page {
 public:
  explicit MercenaryEnhancePage(Game& game) : Page(game, kPageName, {.layoutFile = "MercenaryEnhancePopUp"}) {
    on("onTrainee", &MercenaryEnhancePage::trainForCoins);
    // The handlers keep a reference to the grade, which stays valid because kGoldGrades lives as
    // long as the program.
    for (const GoldGrade& grade : kGoldGrades) on(grade.event, [this, &grade] { trainForGold(grade); });
    on("onConfirm", &MercenaryEnhancePage::keepRoll);
    on("onCancel", &MercenaryEnhancePage::dropRoll);
    on("onClose", &MercenaryEnhancePage::close);
    on(ZQ_pb::ROLE_BAPTIZE_S, &MercenaryEnhancePage::showRoll);
    on(ZQ_pb::ROLE_REPLACE_S, &MercenaryEnhancePage::onRollKept);
  }

  int64_t thisRoleId = 0;

 private:
  UserInfo& user() const { return game().use<UserInfo>(); }
  // The price grows with the level: level 30 costs 30 times the common rate. The clamp keeps a
  // level below 0 from giving a negative price.
  int64_t coinCost() const { return RoleTrain::Common * std::clamp<int64_t>(userMercenary_.level(), 0, INT_MAX); }
  int currentValue(int attrId) const { return PBHelper::getAttrById(userMercenary_.baseattr().attribute(), attrId); }

  void onEnter() override {
    user().sync();
    // Must come before the rest, since it loads userMercenary_, from which the level, the texts
    // and the coin price are taken.
    showCurrentValues();
    // A roll left undecided on an earlier visit is wiped from view.
    dropRoll();

    const auto roleItemId = static_cast<int>(userMercenary_.itemid());
    const std::string level = MercenarySheet::levelText(userMercenary_);
    setImage("mPic", RoleManager::getIconById(game(), roleItemId));
    setText({{"mLv", level},
             {"mMercenaryLv", level},
             {"mMercenaryName", RoleManager::getOccupationById(game(), roleItemId)},
             {"mOccupation", MercenarySheet::professionText(game(), roleItemId)},
             {"mMainAttribute", MercenarySheet::mainAttributeText(game(), roleItemId)},
             {"mCostCoin", std::to_string(coinCost()) + text("@Coin")}});
    for (const GoldGrade& grade : kGoldGrades) {
      setText(numbered("mCostGold", grade.gate), std::to_string(grade.cost) + text("@Gold"));
    }
  }

  void showCurrentValues() {
    userMercenary_ = UserMercenaryManager::getUserMercenaryById(game(), thisRoleId);
    for (const BaseAttribute& attribute : kBaseAttributes) {
      setText(attribute.currentLabel(), currentValue(attribute.attrId));
    }
  }

  void awaitDecision(bool waits) { setVisible({{"mEnhanceBtn", waits}, {"mBeforeEnhanceBtn", !waits}}); }

  void trainForCoins() {
    if (user().isCoinEnough(coinCost())) train(TrainType::Coin);
  }

  void trainForGold(const GoldGrade& grade) {
    // The VIP level is checked before the gold, so a player who lacks both is told about the
    // level. A result of 0 lets the request through to the server.
    const int vipLevel = vipLevelFor(game(), grade.gate);
    if (user().vipLevel() < vipLevel) return notify("@TranVipLimit", vipLevel, text(grade.nameKey));
    if (user().isGoldEnough(grade.cost)) train(grade.type);
  }

  void train(TrainType type) {
    // Without a loaded mercenary there is nothing to train, and no request goes out.
    if (!userMercenary_.has_roleid()) return;
    // Set anew on every request, because showRoll and onRollKept can't tell the grade from the
    // replies.
    mIsAfterSenior = type == TrainType::GoldSenior;
    RoleOpr_pb::ZQRoleBaptize request;
    request.set_roleid(static_cast<int32_t>(thisRoleId));
    request.set_type(static_cast<int>(type));
    send(ZQ_pb::ROLE_BAPTIZE_C, request);
  }

  // Shows each rolled value with its change. With a current value of 120, a roll of 113 reads
  // "113(-7)" in red, and 120 reads "120(+0)" in white.
  void showRoll(const RoleOpr_pb::ZQRoleBaptizeRet& roll) {
    // Bounded on both sides: a short roll leaves the remaining labels untouched, and extra values
    // are ignored.
    for (int i = 0; i < std::min<int>(roll.values_size(), kBaseAttributes.size()); ++i) {
      const BaseAttribute& attribute = kBaseAttributes[i];
      // Widened before the subtraction, so that distant values can't overflow an int.
      const int64_t change = int64_t{roll.values(i)} - currentValue(attribute.attrId);
      setText(attribute.rolledLabel(), fmt::format("{}({:+})", roll.values(i), change));
      setColor(attribute.rolledLabel(), colorOfChange(change));
    }
    // The confirmation is sent without showing the buttons; onRollKept then finishes as it does
    // after a manual one.
    if (mIsAfterSenior) return keepRoll();
    awaitDecision(true);
  }

  void keepRoll() {
    RoleOpr_pb::ZQRoleAttrReplace request;
    request.set_roleid(static_cast<int32_t>(thisRoleId));
    send(ZQ_pb::ROLE_REPLACE_C, request);
  }

  // Only clears the view. Nothing is sent, so the server isn't told that the roll was refused.
  void dropRoll() {
    for (const BaseAttribute& attribute : kBaseAttributes) setText(attribute.rolledLabel(), "");
    awaitDecision(false);
  }

  void onRollKept() {
    showCurrentValues();
    // A top-grade roll stays in view, since the player has had no time to read it.
    if (!std::exchange(mIsAfterSenior, false)) dropRoll();
    // Needed for the top grade, where dropRoll is skipped and the training buttons must still come
    // back.
    awaitDecision(false);
  }

  Player_pb::RoleInfo userMercenary_;
  // A top-grade training is under way, whose roll is kept without asking.
  bool mIsAfterSenior = false;
};

}  // namespace

void MercenaryEnhancePage_setRoleId(Game& game, int64_t roleId) {
  // Only stores the id. A page that is already open keeps its values until it next reads the
  // mercenary.
  game.use<MercenaryEnhancePage>().thisRoleId = roleId;
}

void addMercenaryEnhancePage(PageCatalogue& pages) { pages.add<MercenaryEnhancePage>(kPageName); }
