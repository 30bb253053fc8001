// The course of a connection: loading, log-in, role creation, the main frame, and back to loading.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class Clock;
class Diagnostics;
class PacketManager;
class ServerDateManager;
class VaribleManager;
struct HostEntries;

namespace Login_pb {
class ZQLoginRet;
}
namespace SysProtocol_pb {
class ZQHeartBeat;
}

class GamePrecedure {
 public:
  enum class Stage { Idle, LoggingIn, ChoosingRole, Assembling, Playing, Disconnected };

  static constexpr double kHeartbeatSeconds = 30;
  // A log-in gives up when nothing has arrived for so long, or the server has taken nothing.
  static constexpr double kLoginTimeoutSeconds = 20;
  // Once logged in, a link is lost when a heartbeat has gone so long unanswered, or the server has taken nothing.
  static constexpr double kLinkTimeoutSeconds = 2 * kHeartbeatSeconds;
  // Once a long packet that held the answers up is in, they may come a moment behind it, in a write of their own.
  static constexpr double kAnswerGraceSeconds = 5;
  // Traffic may hold a heartbeat's answer up, but not for good: a server that no longer answers yet goes on talking is
  // given up at last.
  static constexpr double kLongestHeldUpSeconds = 5 * 60;
  // An answer's time is as old as its round trip: one that would put the clock back sets it only if it came back within
  // so long of its heartbeat, as the client's own clock counts, sleeps included.
  static constexpr double kPromptAnswerSeconds = 5;
  // A server may echo a heartbeat more than once, or late: so many answered stamps are still known as the client's.
  static constexpr size_t kAnsweredStampsKept = 4;

  // Construct it before the logic adds its packet handlers: its own must hear a packet first.
  GamePrecedure(PacketManager& packets, ServerDateManager& store, Clock& clock, const VaribleManager& settings,
                const HostEntries& entries, Diagnostics& diagnostics);

  // Connects, and logs in with the settings "account" and "token".
  void enterLoading();
  // Leaves the game and logs in again, on the next update: the caller is usually a page that this will close.
  void reEnterLoading() { restartAsked_ = true; }
  // Goes to the main frame as that player with empty stores, for a run with no server to answer.
  void enterWithoutLogin(int playerId = 0);

  // Once a frame, before PacketManager::update.
  void update();

  std::int64_t getServerTime() const;
  double getFrameTime() const;
  // The setting "serverId".
  int getServerID() const;
  // True until the log-in burst has ended. A link lost in the main frame doesn't leave it.
  bool isInLoadingScene() const { return !inMainFrame_; }
  Stage stage() const { return stage_; }
  // Whether the server said no to the last log-in, rather than the link failing it.
  bool wasRefused() const { return refused_; }
  // Who logged in last; 0 before anyone has.
  int playerId() const { return playerId_.value_or(0); }

  std::function<void()> onLoadingShown;
  std::function<void()> onChooseRole;
  std::function<void()> onMainFrameEntered;
  std::function<void()> onLinkLost;

 private:
  void showLoading();
  void sendLogin();
  void acceptLogin(const Login_pb::ZQLoginRet& reply);
  void becomePlayer(int playerId);
  void nameCreatedPlayer(int playerId);
  void enterMainFrame();
  void refuse();
  bool hasLoginStalled() const;
  bool hasLostTouch() const;
  void giveUp(const char* reason);
  void loseLink();
  void sendHeartbeat();
  void hearHeartbeat(const SysProtocol_pb::ZQHeartBeat& beat);
  void answerHeartbeats(size_t count);
  void takeServerTime(std::int64_t time);
  void moveTo(Stage stage);
  void call(const char* what, const std::function<void()>& function);

  PacketManager& packets_;
  ServerDateManager& store_;
  Clock& clock_;
  const VaribleManager& settings_;
  const HostEntries& entries_;
  Diagnostics& diagnostics_;

  Stage stage_ = Stage::Idle;
  double lastHeartbeat_ = 0;
  struct Heartbeat {
    double sentAt = 0;
    std::int32_t stamp = 0;  // the server's time as the client reckoned it
  };
  // The heartbeats that the server hasn't answered yet, oldest first, and the stamps of the last few answered: an
  // answer that brings back one of those stamps is an echo.
  std::deque<Heartbeat> unanswered_;
  std::deque<std::int32_t> answeredStamps_;
  bool inMainFrame_ = false;
  bool restartAsked_ = false;
  bool offline_ = false;
  bool refused_ = false;
  std::optional<int> playerId_;
};
