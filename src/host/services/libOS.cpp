/*
 * Answers questions about the device from the settings and records requests to it in the call log.
 * Only the input box has state of its own: showing it fills the box, and submitting or cancelling
 * empties it.
 */
#include "host/services/libOS.h"

#include <algorithm>

#include "host/Log.h"
#include "host/services/CallLog.h"
#include "host/services/VaribleManager.h"

std::string libOS::getPlatformInfo() const {
  return settings_.getSetting("deviceModel") + "#" + settings_.getSetting("deviceSystem");
}

int libOS::targetPlatform() const { return settings_.getInt("targetPlatform"); }

int libOS::windowHeight() const {
  constexpr int kLowest = 480;
  constexpr int kUsual = 960;
  constexpr int kHighest = 4096;
  // A missing setting gives 960; a setting of 300 is raised to 480.
  return std::clamp(settings_.getInt("windowHeight", kUsual), kLowest, kHighest);
}

void libOS::showInputbox(bool multiline, std::string_view text) {
  // A box that is already open is replaced, and its text is lost without a call to onInput.
  inputBox_ = InputBox{multiline, std::string(text)};
  calls_.record("showInputbox", {std::string(text)});
}

// `text` is taken by value because callers may pass the open box's own string, which reset()
// destroys before onInput gets the answer.
bool libOS::submitInput(std::string text) {
  if (!inputBox_) return false;
  inputBox_.reset();  // first, since the answer may open the next box
  if (onInput) onInput(text);
  return true;
}

void libOS::showMessagebox(std::string_view text, std::string_view title) {
  logWarning("{}: {}", title, text);
  calls_.record("showMessagebox", {std::string(text), std::string(title)});
}

void libOS::analyticsLogEvent(std::string_view eventName) {
  calls_.record("analyticsLogEvent", {std::string(eventName)});
}

void libOS::share(std::string_view text) { calls_.record("share", {std::string(text)}); }

void libOS::openURL(std::string_view url) { calls_.record("openURL", {std::string(url)}); }

void libOS::WeChatInit(std::string_view appId) { calls_.record("WeChatInit", {std::string(appId)}); }

// Without the setting, the app counts as not installed.
bool libOS::WeChatIsInstalled() const { return settings_.getInt("messagingAppInstalled") != 0; }

void libOS::WeChatOpen() { calls_.record("WeChatOpen"); }

void libOS::WeChatInstall() { calls_.record("WeChatInstall"); }
