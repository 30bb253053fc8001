/*
 * Keeps the server's switches as key and value texts and turns them into numbers when asked. Voice
 * chat alone is worked out at each push, into a flag, after which the battle page is refreshed.
 */
#include "player/ClientSettingManager.h"

#include <algorithm>

#include "protobuf/Player.pb.h"
#include "runtime/Common.h"
#include "runtime/PageManager.h"

void ClientSettingManager::onReceivePacket(const Player_pb::ZQClientSetting& settings) {
  params_.clear();
  for (const auto& param : settings.params()) params_.push_back({param.key(), param.value()});
  controlVoiceChat();
}

std::optional<std::string> ClientSettingManager::findAndGetValueByKey(std::string_view key) const {
  const auto param = std::ranges::find(params_, key, &Param::key);
  return param == params_.end() ? std::nullopt : std::optional(param->value);
}

bool ClientSettingManager::isOn(std::string_view key) const {
  const auto value = findAndGetValueByKey(key);
  return value && common::toNumber(*value) != 0.0;
}

void ClientSettingManager::controlVoiceChat() {
  // Stricter than isOn: a value of 2 counts as on there but leaves voice chat off.
  isUseVoiceChat_ = common::toNumber(findAndGetValueByKey("isUseVoiceChat").value_or("")) == 1.0;
  PageManager::refreshPage(game_, "BattlePage");
}
