// The device: what it is, its text input box, and the apps and services beside the game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CallLog;
class VaribleManager;

class libOS {
 public:
  struct InputBox {
    bool multiline = false;
    std::string text;
  };

  libOS(const VaribleManager& settings, CallLog& calls) : settings_(settings), calls_(calls) {}

  // The device model, "#", and more fields.
  std::string getPlatformInfo() const;
  // The build's platform code, from the setting "targetPlatform": 0 unknown, 1 iOS, 2 Android, 3 Windows.
  int targetPlatform() const;
  // What pages choose their tablet layouts by; the setting "windowHeight".
  int windowHeight() const;

  void showInputbox(bool multiline, std::string_view text);
  // The open box, for the window to draw and edit; null when there is none.
  InputBox* inputBox() { return inputBox_ ? &*inputBox_ : nullptr; }
  const InputBox* inputBox() const { return inputBox_ ? &*inputBox_ : nullptr; }
  // Closes the box and hands `text` to onInput. Gives false, and does nothing, if no box is open.
  bool submitInput(std::string text);
  void cancelInput() { inputBox_.reset(); }

  void showMessagebox(std::string_view text, std::string_view title);
  void analyticsLogEvent(std::string_view eventName);
  void share(std::string_view text = {});
  void openURL(std::string_view url);

  // The messaging app. The setting "messagingAppInstalled" says whether the device has it.
  void WeChatInit(std::string_view appId);
  bool WeChatIsInstalled() const;
  void WeChatOpen();
  void WeChatInstall();

  std::function<void(const std::string& text)> onInput;

 private:
  const VaribleManager& settings_;
  CallLog& calls_;
  std::optional<InputBox> inputBox_;
};
