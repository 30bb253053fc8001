// Plays the client without a display, on a simulated clock. Scripts and tests go through it alike.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/net/Packet.h"
#include "host/scene/Geometry.h"

class Host;
class Layout;
class MenuItemImage;

// A command that can't be carried out.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each command ends with one frame, or throws `ScriptError`.
class ScriptDriver {
 public:
  static constexpr int kFramesPerSecond = 60;

  // Starts the host and runs until the log-in has come to an end.
  ScriptDriver(Host& host, std::vector<std::string> pageNames);

  Host& host() const { return host_; }
  const std::vector<std::string>& pageNames() const { return pageNames_; }

  // Presses a button of the top page or the main frame; with a layout, in its nth instance from the top left.
  void tap(std::string_view event, std::string_view layoutName = {}, int nth = 1);
  void open(std::string_view pageName);
  void change(std::string_view pageName);
  void close(std::string_view pageName);
  void back();
  void type(std::string_view text);
  void drag(Point from, Point to);

  // A packet from the server, as protobuf text in which required fields may be missing.
  void push(int opcode, std::string_view text = {});
  void pushRaw(int opcode, std::string_view bytes);
  // The same without a frame: packets that arrive together, as the next frame finds them.
  void receive(int opcode, std::string_view text = {});
  // The body of a `push`.
  static std::string encode(int opcode, std::string_view text);
  void setServerOn(bool on);
  bool isServerOn() const { return serverOn_; }
  void fail(PacketFailure failure);

  void frame();
  void wait(double seconds);
  void setTime(int64_t serverTime);
  void relogin(bool samePlayer);
  void shot(const std::string& pngFile);

  // The nth instance of a layout on the top page or else the main frame, scrolled into view.
  Layout& findLayout(std::string_view layoutName, int nth = 1) const;

 private:
  MenuItemImage& findButton(std::string_view event, std::string_view layoutName, int nth) const;
  std::string knownPage(std::string_view pageName) const;
  bool isLoggingIn() const;
  void finishLogin();

  Host& host_;
  std::vector<std::string> pageNames_;
  bool serverOn_ = true;
};
