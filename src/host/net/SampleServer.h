// The built-in server. It knows no game rules: it plays the files of content/server/ (see docs/CONTENT.md).
#pragma once

#include <memory>

#include "host/net/Link.h"

class Clock;
class ContentFolder;
class Diagnostics;

class SampleServer final : public Link {
 public:
  // Values of the setting "account". Any other name logs in as the hero.
  static constexpr const char* kHeroAccount = "hero";
  static constexpr const char* kOtherAccount = "other";
  static constexpr const char* kNewAccount = "new";

  // Only indexes the files; a body is parsed when it is sent.
  SampleServer(const ContentFolder& content, const Clock& clock, Diagnostics& diagnostics);
  ~SampleServer() override;

  // Checks every body against the schemas and reports each fault with its file and line. True if there is none.
  bool checkAll();

  // A silent server takes requests and sends nothing but the heartbeat's echo; what falls due meanwhile is lost.
  void setSilent(bool silent);

  void connect() override;
  void close() override;
  bool send(int opcode, std::string_view bytes, bool awaited) override;
  std::vector<LinkEvent> poll() override;

 private:
  class Performer;

  std::unique_ptr<Performer> performer_;
};
