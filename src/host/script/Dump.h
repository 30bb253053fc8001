// What a script or a test sees of the client: its pages and nodes, and what it has done since it was last asked.
#pragma once

#include <string>
#include <vector>

#include "host/scene/Geometry.h"

class Host;
class Node;

// A named node or a button.
struct NodeState {
  std::string page;
  std::string layout;
  // Which instance of its layout on the page, from 1.
  int index = 1;
  std::string name;
  std::string event;
  // A label's text, rich text without its markup, a button's caption.
  std::string text;
  std::string image;
  Color color;
  // With its ancestors counted.
  bool visible = true;
  bool enabled = true;
  bool selected = false;

  static NodeState of(const Node& node);
};

struct SentRequest {
  std::string opcode;
  // As protobuf text on one line.
  std::string body;
  bool wait = false;
};

// From the bottom to the top.
std::vector<std::string> openPages(Host& host);
// Those of the main frame, as page "MainFrame", then those of each page.
std::vector<NodeState> nodeStates(Host& host);
std::vector<SentRequest> takeSentRequests(Host& host);

// All of it as one line of JSON. This takes the requests, floating texts, platform calls and errors.
std::string dumpJson(Host& host);
std::string catalogueJson(const std::vector<std::string>& pageNames);
