// The voice chat service. There is none behind it: calls are recorded, and a test plays its part by calling back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class CallLog;

struct VoiceResult {
  int result = 0;  // 0 is success
  std::string msg;
};

// Another member's recording.
struct VoiceMessage {
  std::string voiceInfo;  // the sender, as given to startVoiceRecognition
  std::string troopsId;   // the channel
  int voiceTime = 0;      // milliseconds
  std::string voicePath;
  std::string text;
};

// The player's own recording.
struct VoiceRecording {
  int result = 0;  // 0 is success
  std::string msg;
  std::string voiceUrl;
  int voiceDuration = 0;  // milliseconds
  std::string text;
  std::string txtMsg;  // what was recognised in text-only mode
};

class VoiceService {
 public:
  explicit VoiceService(CallLog& calls) : calls_(calls) {}

  void login(std::string_view channel);
  void logout();
  void setSupportVoiceAndTxt(bool voiceAndText);
  void startVoiceRecognition(std::string_view senderInfo);
  // Ends the recording and asks for its result.
  void speakFinish();
  // Discards the recording.
  void stopVoiceRecognition();
  void playAudio(std::string_view path);

  // The callbacks, each with its record. They do nothing until the logic replaces them.
  std::function<void(const VoiceResult&)> VoiceChat_NotifyLoginResult = [](const VoiceResult&) {};
  std::function<void(const VoiceResult&)> VoiceChat_NotifyLougoutResult = [](const VoiceResult&) {};
  std::function<void(const VoiceMessage&)> VoiceChat_NotifyVoiceMessage = [](const VoiceMessage&) {};
  std::function<void(const VoiceRecording&)> VoiceChat_VoiceAndTextInfo = [](const VoiceRecording&) {};
  std::function<void(const VoiceRecording&)> VoiceChat_BdMineTxtMsg = [](const VoiceRecording&) {};
  std::function<void(const VoiceResult&)> VoiceChat_SendTextMessage = [](const VoiceResult&) {};
  std::function<void()> VoiceChat_UploadVoiceMessage = [] {};
  std::function<void()> VoiceChat_ReceiveTextMessage = [] {};

 private:
  CallLog& calls_;
};
