// The switches that the server sets for the client. Each push replaces them all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Game;
namespace Player_pb {
class ZQClientSetting;
}

class ClientSettingManager {
 public:
  explicit ClientSettingManager(Game& game) : game_(game) {}

  void onReceivePacket(const Player_pb::ZQClientSetting& settings);
  // The first entry of that key.
  std::optional<std::string> findAndGetValueByKey(std::string_view key) const;
  // Whether the key is there with any value but 0.
  bool isOn(std::string_view key) const;
  // Whether the guild channel offers voice chat: it does until a push fails to say so.
  bool isUseVoiceChat() const { return isUseVoiceChat_; }

 private:
  struct Param {
    std::string key;
    std::string value;
  };

  void controlVoiceChat();

  Game& game_;
  std::vector<Param> params_;
  bool isUseVoiceChat_ = true;
};
