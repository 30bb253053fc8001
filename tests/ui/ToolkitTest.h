// A bare page for the toolkit to work on: a list 600 wide, and whatever nodes a test adds.
#pragma once

#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "runtime/BasePage.h"
#include "support/ClientTest.h"

// Counts its redraws instead of drawing and makes onTimer() callable from tests. Without a store
// and opcodes it is a page that listens for no packets.
class BarePage final : public BasePage {
 public:
  static constexpr const char* kName = "BarePage";

  explicit BarePage(Game& game, BaseDataHelper* store = nullptr, std::vector<int> opcodes = {})
      : BasePage(game, kName, {"GeneralHelpPopUp2", store, std::move(opcodes)}) {}

  using BasePage::onTimer;
  void refreshPage() override { ++redraws; }

  int redraws = 0;
};

class ToolkitTest : public ClientTest {
 protected:
  // Set in the constructor, before a test first uses the game.
  ToolkitTest() { options.noSample = true; }

  template <class... Args>
  BarePage& openPage(Args... arguments) {
    auto& catalogue = game().use<PageCatalogue>();
    // The page is added to the catalogue on the first call only. Later calls open that same page
    // again, and their arguments have no effect.
    if (!catalogue.contains(BarePage::kName)) {
      // Captures by copy, because the catalogue keeps this function after openPage() has returned.
      catalogue.add(BarePage::kName, [=](Game& game) { return std::make_shared<BarePage>(game, arguments...); });
    }
    PageManager::pushPage(game(), BarePage::kName);
    wait();
    return catalogue.page<BarePage>(BarePage::kName);
  }

  // A named node, 80 by 80 around its position.
  template <class Kind, class... Args>
  Kind& addNode(View& view, const std::string& name, Point position, Args... arguments) {
    const auto node = host().scene().make<Kind>(arguments...);
    node->setName(name);
    node->setContentSize({80, 80});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(position);
    view.layout().addChild(node);
    // addChild() puts the node on the scene, while addVar() lets the view find it by its name.
    view.layout().addVar(*node);
    return *node;
  }

  // Goes through the scene by position, so whatever lies at that point gets the touch, unlike
  // tap(), which names an event.
  void touch(Point point) {
    host().scene().touchBegan(point);
    host().scene().touchEnded(point);
    wait();
  }
};
