// Redeems a gift code. What a good code gives arrives as an ordinary reward.
#include "host/services/GameMaths.h"
#include "mainscene/MainScenePages.h"
#include "protobuf/Cdk.pb.h"
#include "runtime/Page.h"

namespace {

// By status, from 1.
constexpr std::array kRefusals{"@CDKeyNumNotExist",   "@CDKeyNumNoOpenUse",        "@CDKeyNumExpire",
                               "@CDKeyNumAlreadyUse", "@CDKeyNumPlatformNotRight", "@CDKeyNumSameKeyUsed"};

// Keeps the typed code between the input dialog and the confirm button. Only refusals are answered
// here, by a notice; the code stays in the field after it is sent.
class CDKeyPage final : public Page {
 public:
  explicit CDKeyPage(Game& game) : Page(game, "CDKeyPage", {.layoutFile = "CDKeyPopUp"}) {
    on("onInput", &CDKeyPage::askForCode);
    on("onConfirmation", &CDKeyPage::redeem);
    on("onCancel", &CDKeyPage::close);
    on("onClose", &CDKeyPage::close);
    on(ZQ_pb::USE_CDK_S, [this](const Cdk_pb::ZQUseCdkRet& reply) {
      // Status 1 is entry 0 and status 6 is entry 5. The range check keeps other values, such as
      // 0, from indexing outside the array, and they show nothing.
      if (reply.status() >= 1 && reply.status() <= std::ssize(kRefusals)) notify(kRefusals[reply.status() - 1]);
    });
  }

  void setCode(std::string code) {
    cdkey_ = std::move(code);
    // CDKeyPage_reset may call this while the page is not open; onEnter then draws the stored code
    // later.
    if (isEntered()) drawCode();
  }

 private:
  void onEnter() override { drawCode(); }

  void drawCode() { setText("mCDKey", cdkey_.empty() ? text("@CDKeyPrompt") : cdkey_); }

  void askForCode() {
    // Clears the old code first, so after a refused input redeem finds nothing to send.
    setCode("");
    askInput("", [this](const std::string& typed) {
      if (typed.empty() || GameMaths::isStringHasUTF8mb4(typed)) return notify("@NameHaveForbbidenChar");
      setCode(typed);
    });
  }

  void redeem() {
    if (cdkey_.empty()) return notify("@PleaseEnterCDKFirst");
    Cdk_pb::ZQUseCdk request;
    request.set_cdkey(cdkey_);
    send(ZQ_pb::USE_CDK_C, request, Wait::no);
  }

  std::string cdkey_;
};

}  // namespace

void CDKeyPage_reset(Game& game) {
  if (auto* page = game.find<CDKeyPage>()) page->setCode("");
}

void addCDKeyPage(PageCatalogue& pages) { pages.add<CDKeyPage>("CDKeyPage"); }
