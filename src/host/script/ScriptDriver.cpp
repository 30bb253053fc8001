/*
 * Carries out script commands on a Host. Except for shot, which steps first and then saves the
 * picture, a command acts and then runs frame, so its effects have had a step before the next
 * command. Buttons are looked for in the layout instances of the top page and then in the main
 * frame. The constructor starts the host and sees the login through, and serverOn_ decides later
 * how relogin goes about it.
 */
#include "host/script/ScriptDriver.h"

#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <cmath>
#include <thread>

#include "host/Host.h"
#include "host/Log.h"
#include "host/frame/MainFrame.h"
#include "host/frame/MessageManager.h"
#include "host/net/GamePrecedure.h"
#include "host/net/PacketManager.h"
#include "host/net/SampleServer.h"
#include "host/scene/Layout.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/Scene.h"
#include "host/scene/TouchLayer.h"
#include "host/script/LayoutInstances.h"
#include "host/services/Clock.h"
#include "host/services/VaribleManager.h"
#include "host/services/libOS.h"
#include "host/window/Screenshot.h"
#include "protobuf/Codec.h"

namespace {

constexpr float kFrameSeconds = 1.0f / ScriptDriver::kFramesPerSecond;
constexpr float kShortestFrameSeconds = 0.001f;
// A minute of frames, after which a login that hasn't finished is no longer waited for.
constexpr int kMostLoginFrames = 60 * ScriptDriver::kFramesPerSecond;
constexpr int kDragSteps = 12;

class FirstParseError final : public google::protobuf::io::ErrorCollector {
 public:
  void AddError(int, int, const std::string& message) override {
    // The parser may report several errors; the first is the one thrown.
    if (text.empty()) text = message;
  }

  std::string text;
};

std::string encodeText(const protocol::OpcodeInfo& opcode, std::string_view text) {
  if (!opcode.prototype()) {
    if (!text.empty()) throw ScriptError(fmt::format("{} has no body", opcode.name));
    return {};
  }
  const std::unique_ptr<protocol::Message> body(opcode.prototype()->New());
  FirstParseError error;
  google::protobuf::TextFormat::Parser parser;
  // Lets a script leave out required fields. encodePartial below goes with this, since protobuf's
  // plain serializing expects them to be set.
  parser.AllowPartialMessage(true);
  parser.RecordErrorsTo(&error);
  if (!parser.ParseFromString(std::string(text), body.get())) throw ScriptError(error.text);
  return protocol::encodePartial(*body);
}

MenuItemImage* pressableButton(Layout& layout, std::string_view event) {
  MenuItemImage* found = nullptr;
  forEachOwnNode(layout, [&](Node& node) {
    auto* button = dynamic_cast<MenuItemImage*>(&node);
    if (!found && button && button->event() == event && button->takesTaps()) found = button;
  });
  return found;
}

// A layer over the whole frame, such as a tip's, hears a finger before the button beneath it does.
void touchOverlays(const MainFrame& frame, Point point) {
  const auto children = frame.layout().children();  // a copy: a layer's handler may add to them
  for (const auto& child : children) {
    auto* layer = dynamic_cast<TouchLayer*>(child.get());
    if (!layer || !layer->isVisible() || !layer->isTouchEnabled()) continue;
    // A layer gets the beginning and the end of the touch before the next layer hears anything.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
      layer->handleTouch({phase, point, point, point});
  }
}

std::vector<LayoutInstance> topPageInstances(const MainFrame& frame) {
  const auto pages = frame.pages();
  return pages.empty() ? std::vector<LayoutInstance>() : layoutInstances(pages.back()->root());
}

}  // namespace

ScriptDriver::ScriptDriver(Host& host, std::vector<std::string> pageNames)
    : host_(host), pageNames_(std::move(pageNames)) {
  // Switched on before the start, so that requests sent during the login are recorded too.
  host_.packets().setRecording(true);
  host_.start();
  // A start that leads into a login means there is a server; without one, relogin has to enter by
  // itself.
  serverOn_ = isLoggingIn();
  finishLogin();
}

void ScriptDriver::frame() {
  if (!host_.sampleServer()) {
    // A real server answers in real time, and needs a moment even for what nothing waits for.
    const bool awaited = isLoggingIn() || host_.packets().isWaiting();
    // The sleep sets just the pace: the step below always advances the host by a full frame, so
    // time in the client can run faster than the clock.
    std::this_thread::sleep_for(std::chrono::duration<float>(awaited ? kFrameSeconds : kShortestFrameSeconds));
  }
  host_.step(kFrameSeconds);
}

bool ScriptDriver::isLoggingIn() const {
  const auto stage = host_.procedure().stage();
  return stage == GamePrecedure::Stage::LoggingIn || stage == GamePrecedure::Stage::Assembling;
}

// Runs one frame at least, then up to the limit, and returns without an error if the login is
// still going on.
void ScriptDriver::finishLogin() {
  frame();
  for (int frames = 0; isLoggingIn() && frames < kMostLoginFrames; ++frames) frame();
}

Layout& ScriptDriver::findLayout(std::string_view layoutName, int nth) const {
  // Entries without a view count too, and reveal scrolls the chosen one into being. The count
  // starts again for the main frame: with two Rows on the page, number 3 needs three Rows in the
  // frame.
  const auto nthOf = [&](const std::vector<LayoutInstance>& instances) -> Layout* {
    int seen = 0;
    for (const LayoutInstance& instance : instances) {
      if (instance.layoutName == layoutName && ++seen == nth) return &instance.reveal();
    }
    return nullptr;
  };
  const MainFrame& frame = host_.mainFrame();
  if (Layout* found = nthOf(topPageInstances(frame))) return *found;
  if (Layout* found = nthOf(frameInstances(frame))) return *found;
  throw ScriptError(fmt::format("the top page has no {} number {}", layoutName, nth));
}

MenuItemImage& ScriptDriver::findButton(std::string_view event, std::string_view layoutName, int nth) const {
  if (!layoutName.empty()) {
    if (auto* button = pressableButton(findLayout(layoutName, nth), event)) return *button;
    throw ScriptError(fmt::format("{} number {} has no shown and enabled button {}", layoutName, nth, event));
  }
  const MainFrame& frame = host_.mainFrame();
  // Lists aren't scrolled here; entries without a view are passed over, so the layout must be
  // named to reach a button in one.
  for (const LayoutInstance& instance : topPageInstances(frame)) {
    if (auto* button = instance.view ? pressableButton(*instance.view, event) : nullptr) return *button;
  }
  if (auto* button = pressableButton(frame.layout(), event)) return *button;
  const auto pages = frame.pages();
  throw ScriptError(fmt::format("{} has no shown and enabled button {}",
                                pages.empty() ? "the main frame" : pages.back()->pageName(), event));
}

void ScriptDriver::tap(std::string_view event, std::string_view layoutName, int nth) {
  // activate goes straight to the button, so the scene's block has to be checked by hand.
  if (host_.scene().isTouchBlocked()) throw ScriptError("touches are blocked");
  MenuItemImage& button = findButton(event, layoutName, nth);
  touchOverlays(host_.mainFrame(), button.worldBounds().center());
  button.activate();
  frame();
}

std::string ScriptDriver::knownPage(std::string_view pageName) const {
  if (std::ranges::count(pageNames_, pageName) == 0) throw ScriptError(fmt::format("there is no page {}", pageName));
  return std::string(pageName);
}

void ScriptDriver::open(std::string_view pageName) {
  host_.messages().sendMessageForScript(MsgMainFramePushPage{knownPage(pageName)});
  frame();
}

void ScriptDriver::change(std::string_view pageName) {
  host_.messages().sendMessageForScript(MsgMainFrameChangePage{knownPage(pageName)});
  frame();
}

void ScriptDriver::close(std::string_view pageName) {
  // The page that is showing is left by changing to the base page; others are popped by name.
  if (host_.mainFrame().getCurShowPageName() == knownPage(pageName)) {
    host_.messages().sendMessageForScript(MsgMainFrameChangePage{std::string(MainFrame::kBasePage), false});
  } else {
    host_.messages().sendMessageForScript(MsgMainFramePopPage{std::string(pageName)});
  }
  frame();
}

void ScriptDriver::back() {
  host_.pressBackKey();
  frame();
}

void ScriptDriver::type(std::string_view text) {
  if (!host_.os().submitInput(std::string(text))) throw ScriptError("no input box is open");
  frame();
}

void ScriptDriver::drag(Point from, Point to) {
  Scene& scene = host_.scene();
  scene.touchBegan(from);
  if (from != to) {
    // From (0, 0) to (120, 0) the finger moves by 10 at a time up to 120, with no frame in
    // between. When both points are equal, it presses and lets go in place.
    for (int step = 1; step <= kDragSteps; ++step) {
      scene.touchMoved(from + (to - from) * (static_cast<float>(step) / kDragSteps));
    }
  }
  scene.touchEnded(to);
  frame();
}

void ScriptDriver::push(int opcode, std::string_view text) {
  receive(opcode, text);
  frame();
}

// Leaves out the frame that push adds, so several packets can arrive before the next step.
void ScriptDriver::receive(int opcode, std::string_view text) { host_.packets().receive(opcode, encode(opcode, text)); }

std::string ScriptDriver::encode(int opcode, std::string_view text) {
  const auto* known = protocol::findOpcode(opcode);
  if (!known) throw ScriptError(fmt::format("there is no opcode {}", opcode));
  return encodeText(*known, text);
}

void ScriptDriver::pushRaw(int opcode, std::string_view bytes) {
  // Neither the opcode nor the bytes are checked here, unlike in push, so a script can try unknown
  // opcodes and broken bodies.
  host_.packets().receive(opcode, bytes);
  frame();
}

void ScriptDriver::setServerOn(bool on) {
  if (!host_.sampleServer()) throw ScriptError("the sample server is not in use");
  serverOn_ = on;
  host_.sampleServer()->setSilent(!on);
  frame();
}

void ScriptDriver::fail(PacketFailure failure) {
  host_.packets().fail(failure);
  frame();
}

void ScriptDriver::wait(double seconds) {
  // A wait of 0 still runs one frame.
  for (auto frames = std::max(std::llround(seconds * kFramesPerSecond), 1LL); frames > 0; --frames) frame();
}

void ScriptDriver::setTime(int64_t serverTime) {
  host_.clock().setServerTime(serverTime);
  frame();
}

void ScriptDriver::relogin(bool samePlayer) {
  GamePrecedure& procedure = host_.procedure();
  if (!serverOn_) {
    // No server will answer, so the host plays its part.
    procedure.enterWithoutLogin(procedure.playerId() + (samePlayer ? 0 : 1));
    return frame();
  }
  if (!samePlayer) {
    // Repeated changes of player swap between the two accounts. The setting is written before
    // enterLoading starts the login anew.
    const bool isOther = host_.settings().getSetting("account") == SampleServer::kOtherAccount;
    host_.settings().set("account", isOther ? SampleServer::kHeroAccount : SampleServer::kOtherAccount);
  }
  procedure.enterLoading();
  finishLogin();
}

void ScriptDriver::shot(const std::string& pngFile) {
  if (pngFile.empty()) throw ScriptError("the file's name is missing");
  frame();
  saveScreenshot(host_, pngFile);
}
