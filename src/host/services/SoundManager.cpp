/*
 * Writes each request to the call log and remembers the two switches for reading back.
 */
#include "host/services/SoundManager.h"

#include "host/services/CallLog.h"

// Recorded even while music is off: the switches don't hold back calls.
void SoundManager::playMusic(std::string_view path) { calls_.record("playMusic", {std::string(path)}); }

void SoundManager::playEffect(std::string_view path) { calls_.record("playEffect", {std::string(path)}); }

void SoundManager::setMusicOn(bool on) {
  musicOn_ = on;
  calls_.record("setMusicOn", {on ? "true" : "false"});
}

void SoundManager::setEffectOn(bool on) {
  effectOn_ = on;
  calls_.record("setEffectOn", {on ? "true" : "false"});
}
