/*
 * Builds the services, connects them with callbacks and advances them frame by frame. Packets and
 * failed requests go from PacketManager straight to the main frame, while button presses and the
 * pages that the log-in procedure wants are posted as messages and wait for a delivery. Calls into
 * the logic go through HostEntries and are guarded by Diagnostics, so an exception there doesn't
 * end the frame. A run is a constructor call, `start`, `step` once a frame and then `stop`.
 */
#include "host/Host.h"

#include "host/Diagnostics.h"
#include "host/HostEntries.h"
#include "host/frame/MainFrame.h"
#include "host/frame/MessageManager.h"
#include "host/net/GamePrecedure.h"
#include "host/net/PacketManager.h"
#include "host/net/SampleServer.h"
#include "host/net/ServerDateManager.h"
#include "host/net/TcpLink.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/TextMetrics.h"
#include "host/services/BlackBoard.h"
#include "host/services/CallLog.h"
#include "host/services/Clock.h"
#include "host/services/ContentFolder.h"
#include "host/services/Language.h"
#include "host/services/Platform.h"
#include "host/services/Random.h"
#include "host/services/RestrictedWord.h"
#include "host/services/SoundManager.h"
#include "host/services/TableReaderManager.h"
#include "host/services/TextLines.h"
#include "host/services/TimeCalculator.h"
#include "host/services/TimeZone.h"
#include "host/services/UserDefault.h"
#include "host/services/VaribleManager.h"
#include "host/services/VoiceService.h"
#include "host/services/libOS.h"

namespace {

constexpr float kWindowWidth = 640;
// Rounds of drawing in one frame.
constexpr int kDrawPasses = 3;

VaribleManager loadSettings(const HostOptions& options, const ContentFolder& content, Diagnostics& diagnostics) {
  VaribleManager settings(content, diagnostics);
  // Set after the content folder has been read, so an option replaces a setting of the same name.
  for (const auto& [name, value] : options.settings) settings.set(name, value);
  return settings;
}

std::unique_ptr<Link> makeLink(const HostOptions& options, const ContentFolder& content, const Clock& clock,
                               Diagnostics& diagnostics) {
  if (options.server.empty()) return std::make_unique<SampleServer>(content, clock, diagnostics);
  const auto address = ServerAddress::parse(options.server);
  // Thrown while the services are being built, so a malformed address means that no Host comes
  // into being.
  if (!address) throw std::runtime_error("a server is given as HOST:PORT, not as " + options.server);
  return std::make_unique<TcpLink>(*address);
}

// What the player is told of a request that failed, once, whichever pages hear of it. A lost link has a notice of its
// own, and a packet that can't be read may answer nothing that the player asked.
const char* failureKey(PacketFailure failure) {
  switch (failure) {
    case PacketFailure::hostSendPacketFailed:
      return "@RequestNotSent";
    case PacketFailure::hostTimeout:
      return "@RequestTimedOut";
    case PacketFailure::hostConnectFailed:
    case PacketFailure::hostPacketError:
      return nullptr;
  }
  // The switch has no default, which lets a compiler warn about an enumerator that isn't handled.
  // This line serves a value outside the enum.
  return nullptr;
}

// The sample heroes have played before, so the device remembers what they have seen.
void storeSampleFlags(const ContentFolder& content, UserDefault& storage) {
  // A missing file counts as an empty one, and no flag is set.
  const std::string flags = content.read("sample-flags.txt").value_or("");
  for (const TextLine& line : contentLines(flags)) storage.setBoolForKey(trimmed(line.text), true);
}

}  // namespace

// Each stands after those that it is built on.
struct Host::Services {
  // The two that the constructor passes in come first, because initialisers further down read
  // them. Members are built in the order of declaration, whatever the initialisers say, so moving
  // one above something it uses would hand it an object that doesn't exist yet.
  HostOptions options;
  std::unique_ptr<TextMetrics> metrics;

  HostEntries entries{};
  Diagnostics diagnostics{};
  ContentFolder content{options.content.string()};
  VaribleManager settings = loadSettings(options, content, diagnostics);
  Language language{content, diagnostics, options.showKeys};
  TableReaderManager tables{content, diagnostics};
  BlackBoard blackBoard{settings};
  RestrictedWord restrictedWords{content};
  UserDefault storage{options.storageFile.value_or("").string()};
  Clock clock{timeZoneSetting(settings, diagnostics)};
  TimeCalculator timers{clock};
  Random random{options.seed};

  CallLog calls{};
  libOS os{settings, calls};
  Platform platform{settings, calls};
  SoundManager sound{calls};
  VoiceService voice{calls};

  MessageManager messages{diagnostics};
  ServerDateManager serverData{};
  // Either the sample server or a TCP connection. PacketManager gets it by reference, so it is
  // declared before `packets` and destroyed after it.
  std::unique_ptr<Link> link = makeLink(options, content, clock, diagnostics);
  PacketManager packets{*link, serverData, messages, clock, diagnostics};
  GamePrecedure procedure{packets, serverData, clock, settings, entries, diagnostics};

  // The width is fixed, but the height is asked of `os`, which must therefore be built earlier.
  Scene scene{diagnostics, *metrics, options.content / "layouts",
              Size{kWindowWidth, static_cast<float>(os.windowHeight())},
              [this](std::string_view key) { return language.getString(key); }};
  // Last, so that it is destroyed first: its destructor still calls `messages`, and it refers to
  // `scene` as well.
  MainFrame mainFrame{scene, messages, diagnostics};
};

Host::Host(const HostOptions& options, std::unique_ptr<TextMetrics> metrics)
    : services_(new Services{options, std::move(metrics)}) {
  if (sampleServer()) storeSampleFlags(content(), storage());

  // The callbacks from here on capture `this`. The services that hold them belong to this Host,
  // and a Host can be neither copied nor moved, so the pointer stays good.
  packets().onPacket = [this](const Packet& packet) { mainFrame().deliverPacket(packet); };
  packets().onFailure = [this](PacketFailure failure) {
    // First, so that what a page floats of its own comes over it.
    if (const char* key = failureKey(failure)) mainFrame().showMessageBox(language().getString(key));
    mainFrame().deliverFailure(failure);
  };
  // Messages posted while a packet was handled go out when PacketManager calls this, without
  // waiting for the next delivery in `step`.
  packets().afterPacket = [this] { messages().deliverAll(); };
  os().onInput = [this](const std::string& text) { mainFrame().deliverInput(text); };
  scene().onButtonPressed = [this](std::string_view layoutName, std::string_view event, int tag) {
    // The views are copied into strings because the message is delivered later, when the text
    // behind them may be gone.
    messages().sendMessageForScript(MsgButtonPressed{std::string(layoutName), std::string(event), tag});
  };

  procedure().onLoadingShown = [this] {
    // The input box goes first, as showLoading closes pages that may be waiting for its text.
    os().cancelInput();
    mainFrame().showLoading();
  };
  // Posted instead of opened directly, so the page list doesn't change in the middle of the
  // procedure's own work. It opens as a popup.
  procedure().onChooseRole = [this] { messages().sendMessageForScript(MsgMainFramePushPage{"ChooseRolePage"}); };
  procedure().onLinkLost = [this] { messages().sendMessageForScript(MsgMainFramePushPage{"ConnectFailedPage"}); };
  procedure().onMainFrameEntered = [this] { mainFrame().enter(); };
}

Host::~Host() = default;

void Host::start() {
  if (!services_->options.noSample) return procedure().enterLoading();
  // With a real server there is nothing to silence, and only the log-in is skipped.
  if (auto* server = sampleServer()) server->setSilent(true);
  procedure().enterWithoutLogin();
}

void Host::stop() {
  // Closing only sets the containers aside. The main frame's endFrame releases them, before the
  // scene ends its own frame.
  mainFrame().closeEveryPage();
  mainFrame().endFrame();
  scene().endFrame();
}

void Host::step(float seconds) {
  messages().deliverAll();  // what the taps since the last frame have posted
  // Moved on before the procedure and the packets, which both work with this clock, so that they
  // see the new frame's time.
  clock().advance(seconds);
  procedure().update();
  packets().update();

  // An exception in the logic's update is reported, and the rest of the frame still runs.
  diagnostics().protect("GamePrecedure_update", entries().GamePrecedure_update);
  mainFrame().execute();
  scene().update(seconds);
  // What the update and the pages have posted is delivered before the drawing, so the pages draw
  // its outcome in the same frame.
  messages().deliverAll();
  // A drawing may ask for more, as when it tells another page; what is still asked for after that waits a frame.
  for (int pass = 0; pass < kDrawPasses && mainFrame().draw(); ++pass) messages().deliverAll();

  // Asked at the end, so that requests sent by this frame's pages already count.
  mainFrame().showWaiting(packets().isWaiting());
  mainFrame().endFrame();
  scene().endFrame();
}

// One press does one thing: it cancels an open input box, else closes the top popup, else asks
// about logging out. While touches are blocked or the game isn't being played, only the input box
// reacts.
void Host::pressBackKey() {
  if (os().inputBox()) return os().cancelInput();
  if (scene().isTouchBlocked() || procedure().stage() != GamePrecedure::Stage::Playing) return;
  if (const auto popup = mainFrame().topPopup(); !popup.empty()) {
    // The popup closes at the next delivery. Two presses before that name the same popup and close
    // just that one.
    return messages().sendMessageForScript(MsgMainFramePopPage{std::string(popup)});
  }
  diagnostics().protect("back key", entries().askLogoutFromMainFrameToLoadingFrame);
}

// The platform's caller gets no exception from the logic; it is reported under this name.
void Host::enterBackground() { diagnostics().protect("background", entries().GamePrecedure_enterBackGround); }

void Host::enterForeground() { diagnostics().protect("foreground", entries().GamePrecedure_enterForeground); }

SampleServer* Host::sampleServer() { return dynamic_cast<SampleServer*>(services_->link.get()); }

// The references from here on stay good until the Host is destroyed, as no service is ever
// replaced.
HostEntries& Host::entries() { return services_->entries; }
Diagnostics& Host::diagnostics() { return services_->diagnostics; }
Scene& Host::scene() { return services_->scene; }
MainFrame& Host::mainFrame() { return services_->mainFrame; }
MessageManager& Host::messages() { return services_->messages; }
PacketManager& Host::packets() { return services_->packets; }
ServerDateManager& Host::serverData() { return services_->serverData; }
GamePrecedure& Host::procedure() { return services_->procedure; }
ContentFolder& Host::content() { return services_->content; }
VaribleManager& Host::settings() { return services_->settings; }
Language& Host::language() { return services_->language; }
TableReaderManager& Host::tables() { return services_->tables; }
BlackBoard& Host::blackBoard() { return services_->blackBoard; }
RestrictedWord& Host::restrictedWords() { return services_->restrictedWords; }
UserDefault& Host::storage() { return services_->storage; }
Clock& Host::clock() { return services_->clock; }
TimeCalculator& Host::timers() { return services_->timers; }
Random& Host::random() { return services_->random; }
CallLog& Host::calls() { return services_->calls; }
libOS& Host::os() { return services_->os; }
Platform& Host::platform() { return services_->platform; }
SoundManager& Host::sound() { return services_->sound; }
VoiceService& Host::voice() { return services_->voice; }
