/*
 * Lets the player buy a new name. A typed name is checked and kept in inputName_; Confirm compares
 * it with the current name, checks the gold, asks through a dialog and then sends the request. The
 * server's success message syncs the user, forgets the typed name, redraws the profile page and
 * closes this one.
 */
#include "player/pages/ChangeNamePage.h"

#include "config/GameConfig.h"
#include "dialogs/DecisionPage.h"
#include "player/RoleName.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"

namespace {

using GameConfig::ChangeNameCost;

constexpr const char* kPageName = "ChangeNamePage";

class ChangeNamePage final : public Page {
 public:
  explicit ChangeNamePage(Game& game)
      : Page(game, kPageName, {.layoutFile = "ChangeNamePopUp"}), user_(game.use<UserInfo>()) {
    on("onInPutBtn", [this] { askInput("", &ChangeNamePage::onInputboxEnter); });
    on("onConfirmation", &ChangeNamePage::onConfirmation);
    on("onCancel", &ChangeNamePage::close);
    on("onClose", &ChangeNamePage::close);
    on(ZQ_pb::ROLE_CHANGE_NAME_S, &ChangeNamePage::showSuccess);
  }

  // The label always shows the name that Confirm would buy.
  void setInputName(std::string name) {
    // The name may be set while the page is not shown. The label is then left alone, and onEnter
    // fills it from inputName_.
    inputName_ = std::move(name);
    if (isEntered()) setText("mDecisionTex", inputName_);
  }

 private:
  void onEnter() override {
    using namespace GameConfig::ColorMap;
    user_.sync();
    setText({{"mConsumptionNum", ChangeNameCost}, {"mDecisionTex", inputName_}});
    setColor("mConsumptionNum", user_.gold() < ChangeNameCost ? COLOR_RED : COLOR_GREEN);
  }

  // A forbidden name leaves the earlier one standing, while one that is too long also clears it,
  // so that Confirm then answers "@NotInputName".
  void onInputboxEnter(const std::string& name) {
    if (!RoleName::isAllowed(game(), name)) return notify("@NameHaveForbbidenChar");
    if (!RoleName::isTooLong(name)) return setInputName(name);
    notify("@NameExceedLimit");
    setInputName("");
  }

  void onConfirmation() {
    user_.sync();
    if (inputName_.empty()) return notify("@NotInputName");
    if (inputName_ == user_.name()) return notify("@NameRepeat");
    // Gold equal to the cost is enough, which agrees with the green price that onEnter shows in
    // that case.
    if (user_.gold() < ChangeNameCost) return PageManager::notifyLackGold(game());
    // The lambda holds its own copy of the name, so the request carries the one that was confirmed
    // even if inputName_ changes while the dialog is open.
    PageManager::showConfirm(game(), text("@HintTitle"), text("@ChangeNameCost", ChangeNameCost),
                             onYes([this, name = inputName_] { requestName(name); }));
  }

  void requestName(const std::string& name) {
    Player_pb::ZQChangeRoleName request;
    request.set_name(name);
    send(ZQ_pb::ROLE_CHANGE_NAME_C, request);
  }

  void showSuccess() {
    user_.sync();
    notify("@ChangeNameSuccess");
    setInputName("");
    PageManager::refreshPage(game(), "PlayerInfoPage");
    close();
  }

  UserInfo& user_;
  std::string inputName_;
};

}  // namespace

void ChangeNamePage_reset(Game& game) {
  if (auto* page = game.find<ChangeNamePage>()) page->setInputName("");
}

void addChangeNamePage(PageCatalogue& pages) { pages.add<ChangeNamePage>(kPageName); }
