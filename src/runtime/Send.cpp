/*
 * Encodes a request and passes it to the packet manager.
 */
#include "runtime/Send.h"

#include "host/Log.h"
#include "host/net/PacketManager.h"
#include "protobuf/Codec.h"
#include "runtime/Game.h"

void common::sendMessage(Game& game, int opcode, const google::protobuf::Message* body, Wait wait) {
  try {
    // A null body goes out as empty bytes. An encoding error is thrown before anything is sent.
    game.host().packets().sendPakcet(opcode, body ? protocol::encode(*body) : "", wait == Wait::yes);
  } catch (const protocol::Error& error) {
    game.reportError(fmt::format("request {} is not sent: {}", opcode, error.what()));
  }
}
