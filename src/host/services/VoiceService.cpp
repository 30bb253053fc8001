/*
 * Writes each voice chat request to the call log, with its arguments as strings, and does nothing
 * more. No method here invokes a callback, so a result arrives only when other code calls one.
 */
#include "host/services/VoiceService.h"

#include "host/services/CallLog.h"

void VoiceService::login(std::string_view channel) { calls_.record("login", {std::string(channel)}); }

void VoiceService::logout() { calls_.record("logout"); }

void VoiceService::setSupportVoiceAndTxt(bool voiceAndText) {
  calls_.record("setSupportVoiceAndTxt", {voiceAndText ? "true" : "false"});
}

void VoiceService::startVoiceRecognition(std::string_view senderInfo) {
  calls_.record("startVoiceRecognition", {std::string(senderInfo)});
}

void VoiceService::speakFinish() { calls_.record("speakFinish"); }

void VoiceService::stopVoiceRecognition() { calls_.record("stopVoiceRecognition"); }

void VoiceService::playAudio(std::string_view path) { calls_.record("playAudio", {std::string(path)}); }
