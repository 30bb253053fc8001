// The platform that the logic runs on: it owns every service and steps them once a frame.
// Only names are declared here; include the header of the service that you use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

class BlackBoard;
class CallLog;
class Clock;
class ContentFolder;
class Diagnostics;
class GamePrecedure;
class Language;
class MainFrame;
class MessageManager;
class PacketManager;
class Platform;
class Random;
class RestrictedWord;
class SampleServer;
class Scene;
class ServerDateManager;
class SoundManager;
class TableReaderManager;
class TextMetrics;
class TimeCalculator;
class UserDefault;
class VaribleManager;
class VoiceService;
class libOS;
struct HostEntries;

struct HostOptions {
  std::filesystem::path content;
  // Settings that hold over those of the content folder.
  std::map<std::string, std::string> settings;
  // "HOST:PORT" of a game server; empty for the built-in sample server.
  std::string server;
  // Where key/value storage is kept; in memory without one.
  std::optional<std::filesystem::path> storageFile;
  uint32_t seed = 1;
  // Language texts show as their key and arguments.
  bool showKeys = false;
  // Starts in the main frame with empty stores and a server that says nothing.
  bool noSample = false;
};

class Host {
 public:
  Host(const HostOptions& options, std::unique_ptr<TextMetrics> metrics);
  ~Host();

  // Begins the log-in. The logic has filled in its entries by now.
  void start();
  // Closes every page and lets its nodes die. It must come before the logic is destroyed.
  void stop();
  // One frame: clock, packets, messages, the logic's update, the pages, the scene, what the pages were asked to draw.
  void step(float seconds);
  // Closes the top popup, or asks whether to log out.
  void pressBackKey();
  void enterBackground();
  void enterForeground();

  HostEntries& entries();
  Diagnostics& diagnostics();

  Scene& scene();
  MainFrame& mainFrame();
  MessageManager& messages();

  PacketManager& packets();
  ServerDateManager& serverData();
  GamePrecedure& procedure();
  // Null when a real server is used.
  SampleServer* sampleServer();

  ContentFolder& content();
  VaribleManager& settings();
  Language& language();
  TableReaderManager& tables();
  BlackBoard& blackBoard();
  RestrictedWord& restrictedWords();
  UserDefault& storage();
  Clock& clock();
  TimeCalculator& timers();
  Random& random();

  CallLog& calls();
  libOS& os();
  Platform& platform();
  SoundManager& sound();
  VoiceService& voice();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};
