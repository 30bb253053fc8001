// The events that the host delivers to a page, in the order of a showing.
#pragma once

#include <string>

#include "host/frame/Messages.h"
#include "host/net/Packet.h"

class PageContainer;

class PageHandler {
 public:
  virtual ~PageHandler() = default;

  virtual void hostInit(PageContainer& container) = 0;
  virtual void hostLoad() = 0;
  virtual void hostEnter() = 0;
  virtual void hostExecute() = 0;
  virtual void hostExit() = 0;
  virtual void hostUnLoad() = 0;

  virtual void hostReceivePacket(const Packet& packet) = 0;
  virtual void hostGameMessage(const GameMessage& message) = 0;
  virtual void hostInputboxEnter(const std::string& content) = 0;
  virtual void hostRequestFailed(PacketFailure failure) = 0;
  // Once the frame's packets and messages are in, before it ends: what the page was asked to draw in the meantime.
  // True when it drew anything.
  virtual bool hostDraw() { return false; }
};
