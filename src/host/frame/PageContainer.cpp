/*
 * Swaps a page's layout under its root node and keeps the page's place in the frame's shared list
 * of input receivers.
 */
#include "host/frame/PageContainer.h"

#include "host/frame/MainFrame.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"

PageContainer::PageContainer(MainFrame& frame, Scene& scene, std::string pageName, std::shared_ptr<Node> root)
    : frame_(frame), scene_(scene), pageName_(std::move(pageName)), root_(std::move(root)) {}

Layout& PageContainer::loadLayoutFile(std::string_view layoutName) {
  // Created before the old layout is detached, so a throw here leaves the page as it was.
  auto loaded = scene_.createLayout(layoutName);
  if (layout_) layout_->removeFromParent();
  layout_ = std::move(loaded);
  root_->addChild(layout_);
  return *layout_;
}

void PageContainer::registerLibOS() {
  // Erasing first keeps one entry per container and moves it to the back.
  removeLibOS();
  frame_.inputReceivers_.push_back(this);
}

void PageContainer::removeLibOS() { std::erase(frame_.inputReceivers_, this); }
