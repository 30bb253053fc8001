#include "host/net/GamePrecedure.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "host/Diagnostics.h"
#include "host/HostEntries.h"
#include "host/Log.h"
#include "host/net/PacketManager.h"
#include "host/net/ServerDateManager.h"
#include "host/services/Clock.h"
#include "host/services/VaribleManager.h"
#include "protobuf/Codec.h"
#include "protobuf/Login.pb.h"
#include "protobuf/SysProtocol.pb.h"
#include "protobuf/ZQ_pb.h"

GamePrecedure::GamePrecedure(PacketManager& packets, ServerDateManager& store, Clock& clock,
                             const VaribleManager& settings, const HostEntries& entries, Diagnostics& diagnostics)
    : packets_(packets),
      store_(store),
      clock_(clock),
      settings_(settings),
      entries_(entries),
      diagnostics_(diagnostics) {
  packets_.onLinkLost = [this] { loseLink(); };
  packets_.addHandler(ZQ_pb::LOGIN_S, [this](const Packet& packet) { acceptLogin(packet.as(ZQ_pb::LOGIN_S)); });
  packets_.addHandler(ZQ_pb::ERROR_CODE, [this](const Packet&) {
    if (stage_ == Stage::LoggingIn) refuse();
  });
  packets_.addHandler(ZQ_pb::ASSEMBLE_FINISH_S, [this](const Packet&) {
    if (stage_ == Stage::Assembling || stage_ == Stage::ChoosingRole) enterMainFrame();
  });
  packets_.addHandler(ZQ_pb::HEARTBEAT_S,
                      [this](const Packet& packet) { hearHeartbeat(packet.as(ZQ_pb::HEARTBEAT_S)); });
}

std::int64_t GamePrecedure::getServerTime() const { return clock_.serverTime(); }

double GamePrecedure::getFrameTime() const { return clock_.frameTime(); }

int GamePrecedure::getServerID() const { return settings_.getInt("serverId", 1); }

void GamePrecedure::enterLoading() {
  offline_ = false;
  showLoading();
  moveTo(Stage::LoggingIn);
  sendLogin();
}

void GamePrecedure::enterWithoutLogin(int playerId) {
  offline_ = true;
  showLoading();
  becomePlayer(playerId);
  enterMainFrame();
}

void GamePrecedure::update() {
  if (restartAsked_) return offline_ ? enterWithoutLogin(playerId_.value_or(0)) : enterLoading();

  const bool isLoading = stage_ == Stage::LoggingIn || stage_ == Stage::Assembling;
  if (isLoading && hasLoginStalled()) return giveUp("the log-in has stalled");

  const bool isLoggedIn = stage_ == Stage::ChoosingRole || stage_ == Stage::Playing;
  if (isLoggedIn && !offline_ && hasLostTouch()) return giveUp("the link has stalled");
  if (isLoggedIn && clock_.elapsed() - lastHeartbeat_ >= kHeartbeatSeconds) sendHeartbeat();
}

bool GamePrecedure::hasLoginStalled() const {
  return packets_.stall() >= kLoginTimeoutSeconds || packets_.silence() >= kLoginTimeoutSeconds;
}

// Whatever else arrives, a server that doesn't answer the heartbeat may not be reading, or the stream may be out of
// step: only a long packet that is still coming in can hold the answer up, or a connection that brings bytes as fast as
// a busy link, with the answer queued behind them. That rate looks back no further than the moment after a long
// packet, so that a link that falls silent after a burst goes as soon as one that falls silent after a long packet.
// Nothing holds an answer up for good: a server that goes on pushing but answers nothing for minutes is given up.
bool GamePrecedure::hasLostTouch() const {
  static_assert(PacketManager::kBusySeconds <= kAnswerGraceSeconds);
  if (packets_.stall() >= kLinkTimeoutSeconds) return true;
  // Reckoned at the last look at the connection, so that after a long frame an answer not yet read is no silence.
  const double unansweredFor = unanswered_.empty() ? 0 : packets_.polledAt() - unanswered_.front().sentAt;
  if (unansweredFor >= kLongestHeldUpSeconds) return true;
  const bool isOverdue = unansweredFor >= kLinkTimeoutSeconds;
  const std::optional<double> sinceLongPacket = packets_.sinceLongPacket();
  const bool mayBeHeldUp = sinceLongPacket && *sinceLongPacket < kAnswerGraceSeconds;
  return isOverdue && !packets_.isPacketArriving() && !packets_.isBusy() && !mayBeHeldUp;
}

void GamePrecedure::showLoading() {
  restartAsked_ = false;
  inMainFrame_ = false;
  // Pages leave first: what they send on their way out must not reach the new connection ahead of the log-in.
  call("showing the loading scene", onLoadingShown);
  refused_ = false;
  packets_.connect();
  lastHeartbeat_ = clock_.elapsed();
  unanswered_.clear();
  answeredStamps_.clear();
}

void GamePrecedure::sendLogin() {
  Login_pb::ZQLogin login;
  login.set_puid(settings_.getSetting("account"));
  login.set_deviceid(settings_.getSetting("deviceId"));
  login.set_platform(settings_.getSetting("clientChannel"));
  if (const std::string token = settings_.getSetting("token"); !token.empty()) login.set_token(token);
  packets_.sendPakcet(ZQ_pb::LOGIN_C, protocol::encode(login), false);
}

void GamePrecedure::acceptLogin(const Login_pb::ZQLoginRet& reply) {
  if (stage_ != Stage::LoggingIn && stage_ != Stage::ChoosingRole) return logWarning("skipped an unasked log-in reply");
  if (reply.status() != 0) return refuse();

  if (reply.has_timestamp()) takeServerTime(reply.timestamp());
  // The reply that follows role creation continues the same log-in, as the player just made, whom it names.
  if (stage_ == Stage::LoggingIn) {
    becomePlayer(reply.playerid());
  } else if (reply.playerid() != playerId()) {
    nameCreatedPlayer(reply.playerid());
  }
  if (reply.roleitemid() != 0) return moveTo(Stage::Assembling);
  moveTo(Stage::ChoosingRole);
  call("choosing a role", onChooseRole);
}

void GamePrecedure::becomePlayer(int playerId) {
  // Every log-in sends all records again, and those that went meanwhile are named by no packet.
  store_.clear();
  // Without a log-in no server has said who the player is.
  store_.setPlayerId(offline_ ? std::nullopt : std::optional(playerId));
  if (playerId_ == playerId) {
    call("reloginScene", entries_.reloginScene);
  } else if (playerId_) {
    call("resetAllDataAndScene", entries_.resetAllDataAndScene);
  }
  playerId_ = playerId;
  call("validateAndRegisterAllHandler", entries_.validateAndRegisterAllHandler);
  call("validateAndRegisterMsgHandler", entries_.validateAndRegisterMsgHandler);
}

void GamePrecedure::nameCreatedPlayer(int playerId) {
  store_.setPlayerId(playerId);
  playerId_ = playerId;
}

void GamePrecedure::enterMainFrame() {
  moveTo(Stage::Playing);
  call("GamePrecedure_preEnterMainMenu", entries_.GamePrecedure_preEnterMainMenu);
  inMainFrame_ = true;
  call("entering the main frame", onMainFrameEntered);
}

void GamePrecedure::refuse() {
  refused_ = true;
  giveUp("the server refused the log-in");
}

void GamePrecedure::giveUp(const char* reason) {
  logWarning("{}", reason);
  loseLink();
}

void GamePrecedure::loseLink() {
  packets_.disconnect();
  moveTo(Stage::Disconnected);
  call("losing the link", onLinkLost);
}

void GamePrecedure::sendHeartbeat() {
  lastHeartbeat_ = clock_.elapsed();
  const auto stamp = static_cast<std::int32_t>(clock_.serverTime());
  // Without a log-in no server answers.
  if (!offline_) unanswered_.push_back({lastHeartbeat_, stamp});
  SysProtocol_pb::ZQHeartBeat beat;
  beat.set_timestamp(stamp);
  packets_.sendPakcet(ZQ_pb::HEARTBEAT_C, protocol::encode(beat), false);
}

void GamePrecedure::hearHeartbeat(const SysProtocol_pb::ZQHeartBeat& beat) {
  // An echo carries back the client's own reckoning from when it sent a heartbeat: no time of the server's. It answers
  // that heartbeat and every older one, however many answers the server left out or sent twice.
  if (beat.has_timestamp()) {
    const auto echoed = std::ranges::find(unanswered_, beat.timestamp(), &Heartbeat::stamp);
    if (echoed != unanswered_.end()) return answerHeartbeats(echoed - unanswered_.begin() + 1);
    if (std::ranges::find(answeredStamps_, beat.timestamp()) != answeredStamps_.end()) return;
  }
  // Any other answer answers the oldest, in turn; one that nothing asked for answers none that comes later. An answer
  // held up behind a burst, or read only after a sleep, tells a time long past: it leaves the clock to a prompt one.
  // But a late answer can't tell a time to come: one ahead of the clock sets it, whichever heartbeat it answers.
  bool isPrompt = true;
  if (!unanswered_.empty()) {
    isPrompt = clock_.elapsed() - unanswered_.front().sentAt <= kPromptAnswerSeconds;
    answerHeartbeats(1);
  }
  if (!beat.has_timestamp()) return;
  if (isPrompt || beat.timestamp() > clock_.serverTime()) takeServerTime(beat.timestamp());
}

void GamePrecedure::answerHeartbeats(size_t count) {
  for (; count > 0; --count) {
    answeredStamps_.push_back(unanswered_.front().stamp);
    unanswered_.pop_front();
  }
  while (answeredStamps_.size() > kAnsweredStampsKept) answeredStamps_.pop_front();
}

void GamePrecedure::takeServerTime(std::int64_t time) {
  // Stamps are whole seconds and arrive late, so following each would make countdowns stutter.
  if (std::abs(time - clock_.serverTime()) > 1) clock_.setServerTime(time);
}

void GamePrecedure::moveTo(Stage stage) { stage_ = stage; }

void GamePrecedure::call(const char* what, const std::function<void()>& function) {
  if (function) diagnostics_.protect(what, function);
}
