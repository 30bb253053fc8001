/*
 * Supplies a page that loads its layout and, on any button event, posts the message that closes
 * it.
 */
#include "host/frame/AnnouncePage.h"

#include "host/frame/MessageManager.h"
#include "host/frame/PageContainer.h"
#include "host/scene/Layout.h"

namespace {

class AnnouncePage final : public PageHandler {
 public:
  explicit AnnouncePage(MessageManager& messages) : messages_(messages) {}

 private:
  void hostInit(PageContainer& container) override { container_ = &container; }

  void hostLoad() override {
    // Captures the message manager and not the page, so the handler doesn't depend on the page
    // object.
    container_->loadLayoutFile(kAnnouncePage).registerFunctionHandler([&messages = messages_](std::string_view, int) {
      messages.sendMessageForScript(MsgMainFramePopPage{std::string(kAnnouncePage)});
    });
  }

  void hostEnter() override {}
  void hostExecute() override {}
  void hostExit() override {}
  void hostUnLoad() override {}
  void hostReceivePacket(const Packet&) override {}
  void hostGameMessage(const GameMessage&) override {}
  void hostInputboxEnter(const std::string&) override {}
  void hostRequestFailed(PacketFailure) override {}

  MessageManager& messages_;
  // Set in hostInit, before hostLoad uses it. It doesn't own the container, which itself holds
  // this handler; shared ownership both ways would never end.
  PageContainer* container_ = nullptr;
};

}  // namespace

void bindAnnouncePage(PageContainer& container, MessageManager& messages) {
  container.registerFunctionHandler(std::make_shared<AnnouncePage>(messages));
}
