// The functions through which the host drives the logic. The logic fills them in at start-up; until then they do
// nothing.
#pragma once

#include <functional>

struct HostEntries {
  std::function<void()> GamePrecedure_update = [] {};
  std::function<void()> GamePrecedure_preEnterMainMenu = [] {};
  std::function<void()> GamePrecedure_enterBackGround = [] {};
  std::function<void()> GamePrecedure_enterForeground = [] {};
  // Another player has logged in.
  std::function<void()> resetAllDataAndScene = [] {};
  // The same player has logged in again.
  std::function<void()> reloginScene = [] {};
  std::function<void()> askLogoutFromMainFrameToLoadingFrame = [] {};
  std::function<void()> validateAndRegisterAllHandler = [] {};
  std::function<void()> validateAndRegisterMsgHandler = [] {};
};
