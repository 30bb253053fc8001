// Delivers any bytes to a logged-in client. An input is a page to open (1 byte), which of the opcodes that this page
// hears or else of all opcodes to use (2 bytes), and the body.
#include <google/protobuf/stubs/logging.h>

#include "app/Client.h"
#include "app/DefaultContent.h"
#include "host/Diagnostics.h"
#include "host/frame/MainFrame.h"
#include "host/script/Dump.h"
#include "host/script/ScriptDriver.h"
#include "protobuf/Codec.h"

namespace {

constexpr size_t kHeaderSize = 3;
// A fresh client for each input would be too slow; one for all would fill its stores without end.
constexpr int kInputsPerClient = 200;

class FuzzedClient {
 public:
  FuzzedClient() { driver_.setServerOn(false); }

  void play(const uint8_t* header, std::string_view body) {
    driver_.open(driver_.pageNames()[header[0] % driver_.pageNames().size()]);
    driver_.pushRaw(chooseOpcode(header[1] << 8 | header[2]), body);
    client_.host().step(1);
    driver_.change("BattlePage");
    takeSentRequests(client_.host());
    client_.host().diagnostics().takeErrors();
    ++played_;
  }

  bool isSpent() const { return played_ == kInputsPerClient; }

 private:
  int chooseOpcode(size_t choice) {
    const auto pages = client_.host().mainFrame().pages();
    if (choice % 2 == 0 && !pages.empty() && !pages.back()->opcodes().empty()) {
      const auto& heard = pages.back()->opcodes();
      return *std::next(heard.begin(), static_cast<ptrdiff_t>(choice / 2 % heard.size()));
    }
    return protocol::opcodes()[choice / 2 % protocol::opcodes().size()].number;
  }

  google::protobuf::LogSilencer aboutBadUtf8_;
  Client client_{{.content = defaultContentFolder()}};
  ScriptDriver driver_{client_.host(), client_.pageNames()};
  int played_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::optional<FuzzedClient> client;
  if (size < kHeaderSize) return 0;
  if (!client) client.emplace();
  client->play(data, {reinterpret_cast<const char*>(data) + kHeaderSize, size - kHeaderSize});
  if (client->isSpent()) client.reset();
  return 0;
}
