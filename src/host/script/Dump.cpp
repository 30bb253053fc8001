/*
 * Turns the client's present state into NodeState and SentRequest records and prints them as JSON.
 * nodeStates walks the main frame and then the open pages through their layout instances, with
 * NodeState::of reading a single node. Requests, floats, calls and errors are taken from the host
 * as they are read, so a second dump shows just what came in between.
 */
#include "host/script/Dump.h"

#include <google/protobuf/message.h>

#include <nlohmann/json.hpp>

#include "host/Diagnostics.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/frame/MainFrame.h"
#include "host/net/PacketManager.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/Sprite.h"
#include "host/script/LayoutInstances.h"
#include "host/services/CallLog.h"
#include "protobuf/Codec.h"

namespace {

using Json = nlohmann::ordered_json;

// The first label directly below the button counts; labels deeper down are not looked at, and a
// button with none has an empty caption.
std::string captionOf(const Node& button) {
  for (const auto& child : button.children()) {
    if (const auto* label = dynamic_cast<const Label*>(child.get())) return label->getString();
  }
  return {};
}

void addNodes(std::vector<NodeState>& states, const std::string& page, const std::vector<LayoutInstance>& instances) {
  std::map<std::string, int> counts;
  for (const LayoutInstance& instance : instances) {
    // Counted before the view is checked, so entries out of sight use up numbers too: if the
    // second of three has no view, its neighbours are still 1 and 3, as ScriptDriver's findLayout
    // counts them.
    const int index = ++counts[instance.layoutName];
    if (!instance.view) continue;
    forEachOwnNode(*instance.view, [&](const Node& node) {
      NodeState state = NodeState::of(node);
      if (state.name.empty() && state.event.empty()) return;
      state.page = page;
      state.layout = instance.layoutName;
      state.index = index;
      states.push_back(std::move(state));
    });
  }
}

Json toJson(const NodeState& node) {
  // A list of pairs that each start with a string becomes a JSON object, and the ordered type
  // keeps the keys as written here.
  return {{"page", node.page},        {"layout", node.layout},
          {"index", node.index},      {"name", node.name},
          {"event", node.event},      {"text", node.text},
          {"image", node.image},      {"color", fmt::format("{} {} {}", node.color.r, node.color.g, node.color.b)},
          {"visible", node.visible},  {"enabled", node.enabled},
          {"selected", node.selected}};
}

Json toJson(const SentRequest& sent) { return {{"opcode", sent.opcode}, {"body", sent.body}, {"wait", sent.wait}}; }

Json toJson(const PlatformCall& call) { return {{"name", call.name}, {"arguments", call.arguments}}; }

template <class Item>
Json toJson(const std::vector<Item>& items) {
  // Made an array from the start, since a default Json would print an empty list as null.
  Json array = Json::array();
  for (const Item& item : items) array.push_back(toJson(item));
  return array;
}

// Texts from a server need not be valid UTF-8.
std::string oneLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

NodeState NodeState::of(const Node& node) {
  NodeState state{.name = node.name(), .color = node.color(), .visible = node.isShown()};
  if (const auto* label = dynamic_cast<const Label*>(&node)) state.text = label->getString();
  if (const auto* rich = dynamic_cast<const HostHTMLLabel*>(&node)) state.text = rich->plainText();
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) state.image = sprite->texture();
  // Comes last, so a button's caption and normal image win over anything set above.
  if (const auto* button = dynamic_cast<const MenuItemImage*>(&node)) {
    state.event = button->event();
    state.text = captionOf(*button);
    state.image = button->normalImage();
    state.enabled = button->isEnabled();
    state.selected = button->isSelected();
  }
  return state;
}

std::vector<std::string> openPages(Host& host) {
  std::vector<std::string> names;
  for (const PageContainer* page : host.mainFrame().pages()) names.push_back(page->pageName());
  return names;
}

std::vector<NodeState> nodeStates(Host& host) {
  std::vector<NodeState> states;
  addNodes(states, "MainFrame", frameInstances(host.mainFrame()));
  for (const PageContainer* page : host.mainFrame().pages()) {
    addNodes(states, page->pageName(), layoutInstances(page->root()));
  }
  return states;
}

std::vector<SentRequest> takeSentRequests(Host& host) {
  std::vector<SentRequest> requests;
  for (const SentPacket& packet : host.packets().takeSent()) {
    // An opcode that isn't known is listed by its number with an empty body; a body for which
    // decode gives null is left empty as well.
    const auto* opcode = protocol::findOpcode(packet.opcode);
    const auto body = opcode ? protocol::decode(*opcode, packet.bytes) : nullptr;
    requests.push_back({opcode ? std::string(opcode->name) : std::to_string(packet.opcode),
                        body ? body->ShortDebugString() : "", packet.wait});
  }
  return requests;
}

std::string dumpJson(Host& host) {
  // Braces evaluate from left to right, so the errors are taken last and include any reported
  // while the earlier parts were read.
  return oneLine({{"pages", openPages(host)},
                  {"nodes", toJson(nodeStates(host))},
                  {"sent", toJson(takeSentRequests(host))},
                  {"floats", host.mainFrame().takeFloats()},
                  {"calls", toJson(host.calls().take())},
                  {"errors", host.diagnostics().takeErrors()}});
}

std::string catalogueJson(const std::vector<std::string>& pageNames) {
  Json opcodes = Json::object();
  for (const auto& opcode : protocol::opcodes()) {
    // Null marks an opcode that has no body.
    opcodes[std::string(opcode.name)] = opcode.bodyType.empty() ? Json() : Json(opcode.bodyType);
  }
  return oneLine({{"pages", pageNames}, {"opcodes", opcodes}});
}
