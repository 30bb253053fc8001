// Finds the layouts on a page in reading order, counting the entries of recycled lists that are out of sight.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class Layout;
class MainFrame;
class Node;
class ReViScrollViewFacade;

struct LayoutInstance {
  std::string layoutName;
  // Null for a list entry that has no view at the moment.
  Layout* view = nullptr;
  ReViScrollViewFacade* list = nullptr;
  size_t entry = 0;

  // Gives a list entry its view, scrolling if need be.
  Layout& reveal() const;
};

// The layouts below `root` from the top left; hidden ones come after all that are visible.
std::vector<LayoutInstance> layoutInstances(Node& root);
// The frame's own layout and what floats on it, without the pages that it holds.
std::vector<LayoutInstance> frameInstances(const MainFrame& frame);

// Visits the nodes of one layout, but not those of the layouts inside it.
void forEachOwnNode(Node& layout, const std::function<void(Node&)>& visit);
