// Edits the line that stands in the player's profile.
#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/services/GameMaths.h"
#include "host/services/RestrictedWord.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "SignaturePage";
// Bounds the text that is stored and sent, whereas SIGNATURE_VIEW_COUNT only affects how it is
// wrapped on the label.
constexpr int singnatureLenLimit = 20;
constexpr int SIGNATURE_VIEW_COUNT = 15;

std::string cutToLimit(std::string_view signature) {
  return GameMaths::getStringSubCharacters(signature, 0, singnatureLenLimit);
}

class SignaturePage final : public Page {
 public:
  explicit SignaturePage(Game& game) : Page(game, kPageName, {.layoutFile = "ChangeSignaturePopUp"}) {
    on("onContentBtn", &SignaturePage::showInputBox);
    on("onConfirmation", &SignaturePage::onChangeSignature);
    on("onCancel", &SignaturePage::close);
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::SIGNATURE_PAGE_HELP); });
    // The constructor's parameter hides the member function game(), so the lambda has to reach it
    // through this. The profile page syncs the user itself when it is refreshed, so nothing is
    // stored here.
    on(ZQ_pb::ROLE_CHANGE_SIGNATURE_S, [this] {
      PageManager::refreshPage(this->game(), "PlayerInfoPage");
      close();
    });
  }

 private:
  void onEnter() override {
    using namespace GameConfig::ColorMap;
    // Starts again from the stored signature, which drops an edit that was not sent.
    signatureStr_ = game().use<UserInfo>().signature();
    changeSignatureInfo();
    setColor("mLabelTex", signatureStr_.empty() ? COLOR_GREEN : COLOR_WHITE);
  }

  // An empty signature shows the prompt in its place; the prompt never enters signatureStr_, so it
  // cannot be sent by mistake.
  void changeSignatureInfo() {
    setText("mLabelTex", signatureStr_.empty() ? text("@SignatureInput")
                                               : common::stringAutoReturn(signatureStr_, SIGNATURE_VIEW_COUNT));
  }

  void showInputBox() { askInput("", &SignaturePage::onInputboxEnter); }

  // A refused input leaves the previous text in place. The word filter runs before the cut, so the
  // limit holds for the filtered text, whatever its length.
  void onInputboxEnter(const std::string& typed) {
    if (typed.empty() || GameMaths::isStringHasUTF8mb4(typed)) return notify("@NameHaveForbbidenChar");
    signatureStr_ = cutToLimit(game().host().restrictedWords().filterWordSentence(typed));
    changeSignatureInfo();
  }

  void onChangeSignature() {
    if (signatureStr_.empty()) return notify("@SignatureISNull");
    Player_pb::ZQChangeSignature request;
    // Typed text has been cut already, but the signature taken from UserInfo in onEnter has not,
    // so the limit is applied once more before sending.
    request.set_signature(cutToLimit(signatureStr_));
    send(ZQ_pb::ROLE_CHANGE_SIGNATURE_C, request);
  }

  std::string signatureStr_;
};

}  // namespace

void addSignaturePage(PageCatalogue& pages) { pages.add<SignaturePage>(kPageName); }
