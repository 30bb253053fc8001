// Where an account without a hero creates one. The host opens it, and closes it when the log-in goes on.
#include <array>

#include "config/RoleTables.h"
#include "player/RoleManager.h"
#include "player/RoleName.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "ChooseRolePage";

struct RoleChoice {
  const char* key;
  int roleId;
};

// Each key is part of two layout names: "ManMage" gives the event "onManMage" and the node
// "mChoiceManMage". A key can therefore change only together with the layout.
constexpr std::array<RoleChoice, 6> name2RoleId{{
    {"ManWorrior", 1},
    {"ManHunter", 2},
    {"ManMage", 3},
    {"WomanWorrior", 4},
    {"WomanHunter", 5},
    {"WomanMage", 6},
}};
// Follows the order of the table: whichever entry stands first, here id 1, is the one chosen on
// entry.
constexpr int kDefaultRoleId = name2RoleId.front().roleId;

class ChooseRolePage final : public Page {
 public:
  explicit ChooseRolePage(Game& game) : Page(game, kPageName, {.layoutFile = "ChoiceRolePage"}) {
    on("onCreateRole", &ChooseRolePage::onCreateRole);
    on("onUserNameBtn", [this] { askInput(userName_, &ChooseRolePage::onInputboxEnter); });
    on("onRandom", &ChooseRolePage::randomName);
    for (const RoleChoice& choice : name2RoleId) {
      on(std::string("on") + choice.key, [this, roleId = choice.roleId] { chooseRole(roleId); });
    }
  }

 private:
  // The role comes before the name because the draw depends on roleId_. The former name goes on
  // the label first, so it stays in view when the draw yields nothing.
  void onEnter() override {
    chooseRole(kDefaultRoleId);
    setText("mName", userName_);
    randomName();
  }

  void chooseRole(int roleId) {
    roleId_ = roleId;
    for (const RoleChoice& choice : name2RoleId) {
      setVisible(std::string("mChoice") + choice.key, choice.roleId == roleId);
    }
    showDescription();
  }

  // The texts hang on the profession and not on the role, so two roles of one profession read the
  // same.
  void showDescription() {
    const int profession = RoleManager::getAttrById(game(), roleId_, &RoleRow::profession);
    setText({{"mPromptTex1", text(numbered("@RoleDescription_", profession))},
             {"mPromptTex2", text(numbered("@RoleKeywords_", profession))}});
  }

  // An empty draw keeps the present name. A drawn name is not put through isAllowed, but takeName
  // still checks its length.
  void randomName() {
    if (const std::string name = RoleName::draw(game(), roleId_); !name.empty()) takeName(name);
  }

  void onInputboxEnter(const std::string& name) {
    if (!RoleName::isAllowed(game(), name)) return notify("@NameHaveForbbidenChar");
    takeName(name);
  }

  // The one place that changes userName_, for typed and drawn names alike. A name that is too long
  // leaves the former one in place, both in the field and on the label.
  void takeName(const std::string& name) {
    if (RoleName::isTooLong(name)) return notify("@NameExceedLimit");
    userName_ = name;
    setText("mName", name);
  }

  void onCreateRole() {
    if (userName_.empty()) return notify("@PleaseEnterNameFirst");
    Player_pb::ZQRoleCreate request;
    request.set_roleitemid(roleId_);
    request.set_rolename(userName_);
    send(ZQ_pb::ROLE_CREATE_C, request);
  }

  int roleId_ = kDefaultRoleId;
  std::string userName_;
};

}  // namespace

void addChooseRolePage(PageCatalogue& pages) { pages.add<ChooseRolePage>(kPageName); }
