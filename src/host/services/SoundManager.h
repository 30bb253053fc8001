// Music and sound effects. There is no audio device behind it: the calls are recorded.
#pragma once

#include <string_view>

class CallLog;

class SoundManager {
 public:
  explicit SoundManager(CallLog& calls) : calls_(calls) {}

  void playMusic(std::string_view path);
  void playEffect(std::string_view path);

  void setMusicOn(bool on);
  void setEffectOn(bool on);
  bool isMusicOn() const { return musicOn_; }
  bool isEffectOn() const { return effectOn_; }

 private:
  CallLog& calls_;
  bool musicOn_ = true;
  bool effectOn_ = true;
};
