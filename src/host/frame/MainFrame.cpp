/*
 * Keeps the open pages in one list sorted by layer, and opens, raises and closes them as
 * navigation messages ask. Opening a page finds its binder, builds a container and runs hostInit,
 * hostLoad and hostEnter. Closing runs hostExit and hostUnLoad, then sets the container aside
 * until endFrame. Packets, messages, failures, updates and drawing reach only pages that have been
 * entered, and an exception from one page doesn't keep the others from their turn.
 */
#include "host/frame/MainFrame.h"

#include <algorithm>
#include <utility>

#include "host/Diagnostics.h"
#include "host/Log.h"
#include "host/frame/AnnouncePage.h"
#include "host/frame/MessageManager.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/TouchLayer.h"

namespace {

// Nobody takes the floating texts of a run in a window.
constexpr size_t kMostFloatsKept = 256;
// High, so that the box lies over its siblings in the layout.
constexpr int kMessageBoxOrder = 100'000;

}  // namespace

MainFrame::MainFrame(Scene& scene, MessageManager& messages, Diagnostics& diagnostics)
    : scene_(scene), messages_(messages), diagnostics_(diagnostics), layout_(scene.createLayout("MainFrame")) {
  scene_.root().addChild(layout_);
  layout_->registerFunctionHandler([this](std::string_view event, int) { pressButton(event); });
  // The callback holds `this`, so the destructor has to take it back.
  messages_.setMainFrame([this](const GameMessage& message) { deliverMessage(message); });
  registerScriptPage(std::string(kAnnouncePage),
                     [this](PageContainer& container) { bindAnnouncePage(container, messages_); });
}

MainFrame::~MainFrame() { messages_.setMainFrame(nullptr); }

void MainFrame::registerScriptPage(std::string pageName, Binder binder) {
  // Registering a name again replaces its binder; a page that is already open keeps its handler.
  binders_.insert_or_assign(std::move(pageName), std::move(binder));
}

void MainFrame::setButtonHandler(std::string event, std::function<void()> handler) {
  buttons_.insert_or_assign(std::move(event), std::move(handler));
}

void MainFrame::pressButton(std::string_view event) {
  const auto found = buttons_.find(event);
  if (found == buttons_.end()) return diagnostics_.error(fmt::format("MainFrame: nothing handles {}", event));
  found->second();
}

std::string_view MainFrame::getCurShowPageName() const {
  // changePage closes every other main page, so the first one found is the one on show. An empty
  // name means that the battle page is uncovered.
  const auto main = std::ranges::find(showings_, Layer::main, &Showing::layer);
  return main == showings_.end() ? std::string_view() : main->container->pageName();
}

std::string_view MainFrame::topPopup() const {
  // Searched from the back, where the popup opened or raised last stands.
  const auto top = std::ranges::find(showings_.rbegin(), showings_.rend(), Layer::popup, &Showing::layer);
  return top == showings_.rend() ? std::string_view() : top->container->pageName();
}

bool MainFrame::isPageOpen(std::string_view pageName) const {
  return std::ranges::any_of(showings_, [&](const Showing& open) { return open.container->pageName() == pageName; });
}

std::vector<const PageContainer*> MainFrame::pages() const {
  std::vector<const PageContainer*> containers;
  for (const Showing& showing : showings_) containers.push_back(showing.container.get());
  return containers;
}

// Nothing changes until the message is delivered; changePage then closes the main page that covers
// the battle.
void MainFrame::showFightPage() { messages_.sendMessageForScript(MsgMainFrameChangePage{std::string(kBasePage)}); }

void MainFrame::popAllPage() { messages_.sendMessageForScript(MsgMainFramePopAllPage{}); }

Node& MainFrame::child(std::string_view name) const {
  Node* found = layout_->getVarNode(name);
  if (!found) throw std::runtime_error(fmt::format("the layout MainFrame has no node {}", name));
  return *found;
}

void MainFrame::setChildVisible(std::string_view name, bool visible) { child(name).setVisible(visible); }

void MainFrame::setExpBar(double share) {
  // A share of 0.256 reads 25.6%, while 1.2 is cut to a full bar and 100.0%.
  const double shown = std::clamp(share, 0.0, 1.0);
  child("mExpBar").setScaleX(static_cast<float>(shown));
  if (auto* label = layout_->getVar<Label>("mExp")) label->setString(fmt::format("{:.1f}%", shown * 100));
}

Node& MainFrame::getMsgNodeForScript() const { return child("mMsgNode"); }

void MainFrame::showMessageBox(const std::string& text) {
  recordFloat(text);
  // There is one box at a time: a new text removes the old box even in the middle of its
  // animation.
  if (messageBox_) messageBox_->removeFromParent();
  messageBox_ = scene_.createLayout("MessageBox");
  if (auto* label = messageBox_->getVar<Label>("mText")) label->setString(text);
  const Point anchor = messageBox_->anchorPoint();
  const Size size = messageBox_->contentSize();
  const Point centre = layout_->boundingBox().center();
  // Centres the box whatever its anchor. With the anchor at 0 and a width of 200, x lies 100 left
  // of the centre; with the anchor at 0.5 there is no shift.
  messageBox_->setPosition(centre + Point{(anchor.x - 0.5f) * size.width, (anchor.y - 0.5f) * size.height});
  // A plain pointer, because the box holds this handler and an owning one would keep the box alive
  // for good.
  messageBox_->setAnimationDoneHandler([box = messageBox_.get()](std::string_view) { box->removeFromParent(); });
  layout_->addChild(messageBox_, kMessageBoxOrder);
  messageBox_->runAnimation("Show");
}

void MainFrame::recordFloat(std::string text) {
  // The oldest text makes room for the new one.
  if (floats_.size() == kMostFloatsKept) floats_.erase(floats_.begin());
  floats_.push_back(std::move(text));
}

std::vector<std::string> MainFrame::takeFloats() { return std::exchange(floats_, {}); }

void MainFrame::showLoading() {
  // The battle page stays open beneath the loading node, so entering again needn't build it anew.
  close([](const Showing& showing) { return showing.layer != Layer::base; });
  scene_.hideNoTouch();
  setChildVisible("mLoadingNode", true);
}

void MainFrame::enter() {
  close([](const Showing& showing) { return showing.layer != Layer::base; });
  setChildVisible("mLoadingNode", false);
  const std::string basePage(kBasePage);
  // Looks only at binders that are registered already and doesn't call the page loader. After a
  // second log-in the page is still open and is left alone.
  if (binders_.contains(basePage) && !isPageOpen(basePage)) open(Layer::base, basePage);
}

void MainFrame::closeEveryPage() {
  close([](const Showing&) { return true; });
}

void MainFrame::showWaiting(bool waiting) { setChildVisible("mWaitingNode", waiting); }

// Pages open and close only between deliveries, so the list holds still; one that isn't entered hears nothing.
template <class Action>
void MainFrame::forEachEntered(Action action) {
  for (size_t i = 0; i < showings_.size(); ++i) {
    PageContainer& container = *showings_[i].container;
    // Guarded page by page, so one that throws misses only its own turn.
    if (container.entered_) diagnostics_.protect(container.pageName(), [&] { action(container); });
  }
}

void MainFrame::execute() {
  forEachEntered([](PageContainer& container) { container.handler_->hostExecute(); });
}

void MainFrame::deliverPacket(const Packet& packet) {
  forEachEntered([&](PageContainer& container) {
    if (container.opcodes_.contains(packet.opcode)) container.handler_->hostReceivePacket(packet);
  });
}

void MainFrame::deliverFailure(PacketFailure failure) {
  forEachEntered([&](PageContainer& container) { container.handler_->hostRequestFailed(failure); });
}

void MainFrame::deliverInput(const std::string& content) {
  // Only the receiver added last gets the text; with no receiver it is dropped.
  if (inputReceivers_.empty()) return;
  PageContainer& receiver = *inputReceivers_.back();
  diagnostics_.protect(receiver.pageName(), [&] { receiver.handler_->hostInputboxEnter(content); });
}

bool MainFrame::draw() {
  bool drew = false;
  // hostDraw stands on the left of the `||` on purpose. The other way round, the pages after the
  // first that drew would be skipped.
  forEachEntered([&drew](PageContainer& container) { drew = container.handler_->hostDraw() || drew; });
  return drew;
}

void MainFrame::endFrame() { closed_.clear(); }

void MainFrame::deliverMessage(const GameMessage& message) {
  // Navigation comes first, so a page opened by this message can already hear it and a page closed
  // by it no longer does.
  navigate(message);
  forEachEntered([&](PageContainer& container) {
    if (container.messageTypes_.contains(getTypeId(message))) container.handler_->hostGameMessage(message);
  });
}

void MainFrame::navigate(const GameMessage& message) {
  const auto closeNamed = [this](Layer layer, const std::string& pageName) {
    close([&](const Showing& open) { return open.layer == layer && open.container->pageName() == pageName; });
  };
  if (const auto* change = std::get_if<MsgMainFrameChangePage>(&message)) {
    changePage(*change);
  } else if (const auto* push = std::get_if<MsgMainFramePushPage>(&message)) {
    openOrRaise(Layer::popup, push->pageName);
  } else if (const auto* pop = std::get_if<MsgMainFramePopPage>(&message)) {
    // A main page that closes itself uncovers the battle page; the popups over it stay.
    closeNamed(Layer::popup, pop->pageName);
    closeNamed(Layer::main, pop->pageName);
  } else if (std::holds_alternative<MsgMainFramePopAllPage>(message)) {
    close([](const Showing& open) { return open.layer == Layer::popup; });
  } else if (const auto* show = std::get_if<MsgMainFrameCoverShow>(&message)) {
    openOrRaise(Layer::cover, show->pageName);
  } else if (const auto* hide = std::get_if<MsgMainFrameCoverHide>(&message)) {
    closeNamed(Layer::cover, hide->pageName);
  }
}

void MainFrame::changePage(const MsgMainFrameChangePage& change) {
  // The battle page lies in the base layer and is never opened here. Changing to it closes every
  // main page, since none bears its name, and uncovers what is below.
  const bool toBattle = change.pageName == kBasePage;
  if (!toBattle) binderOf(change.pageName);  // An unknown page must fail before the shown one has gone.
  close([&](const Showing& open) {
    if (open.layer == Layer::main) return open.container->pageName() != change.pageName;
    // A page object serves one showing at a time, so a popup of the same page has to go too.
    return open.layer == Layer::popup && (change.needPopAllPage || open.container->pageName() == change.pageName);
  });
  // A main page that is on show already stays as it is, without leaving and entering again.
  if (!toBattle && !isPageOpen(change.pageName)) open(Layer::main, change.pageName);
}

void MainFrame::openOrRaise(Layer layer, const std::string& pageName) {
  const auto found =
      std::ranges::find_if(showings_, [&](const Showing& open) { return open.container->pageName() == pageName; });
  if (found == showings_.end()) return open(layer, pageName);
  // A page that is open in another layer stays there, and the request is ignored.
  if (found->layer != layer) return;
  // The page isn't rebuilt and gets neither hostExit nor hostEnter. It moves to the end of its
  // layer in the list, where topPopup looks first.
  Showing raised = std::move(*found);
  showings_.erase(found);
  raised.container->root().setZOrder(0);
  insert(std::move(raised));
}

void MainFrame::open(Layer layer, const std::string& pageName) {
  // A copy, because binderOf returns a reference into the map, and an entry there can be replaced
  // by a new registration.
  const Binder binder = binderOf(pageName);
  auto root = scene_.make<Node>();
  root->setContentSize(scene_.windowSize());
  // Lies beneath the popup's own content and takes the touches that would otherwise reach the
  // pages below.
  if (layer == Layer::popup) root->addChild(scene_.make<TouchLayer>(scene_.windowSize(), /*swallows=*/true));
  const auto container = std::make_shared<PageContainer>(*this, scene_, pageName, root);
  binder(*container);

  nodeOf(layer).addChild(std::move(root));
  // In the list before it loads, so isPageOpen already finds it, but it gets no deliveries until
  // `entered_` is set.
  insert({layer, container});
  container->handler_->hostInit(*container);
  container->handler_->hostLoad();
  if (!container->layout_) {
    // Without a layout it would be an unseen wall that nothing can close.
    return close([&](const Showing& showing) { return showing.container == container; });
  }
  // Set before hostEnter, so that closing the page calls hostExit even if hostEnter has thrown.
  container->entered_ = true;
  container->handler_->hostEnter();
}

void MainFrame::insert(Showing showing) {
  // Puts the new page behind those of its own layer and before the higher ones. With a base page,
  // one popup and a cover open, a second popup lands between the first popup and the cover.
  showings_.insert(std::ranges::upper_bound(showings_, showing.layer, {}, &Showing::layer), std::move(showing));
  showMainArea();
}

void MainFrame::close(const std::function<bool(const Showing&)>& which) {
  // Runs backwards, so an erasure doesn't shift the entries still to be looked at, and the topmost
  // pages close first.
  for (size_t i = showings_.size(); i-- > 0;) {
    if (!which(showings_[i])) continue;
    auto container = std::move(showings_[i].container);
    // Erased before `leave` runs the page's code, so the page no longer counts as open during its
    // own hostExit.
    showings_.erase(showings_.begin() + static_cast<ptrdiff_t>(i));
    leave(std::move(container));
  }
  showMainArea();
}

void MainFrame::leave(std::shared_ptr<PageContainer> container) {
  diagnostics_.protect(container->pageName(), [&] {
    // A page that was never entered, such as one without a layout, gets only hostUnLoad. If
    // hostExit throws, hostUnLoad is skipped, but the steps after the guard still take the page
    // off the screen.
    if (std::exchange(container->entered_, false)) container->handler_->hostExit();
    container->handler_->hostUnLoad();
  });
  container->removeLibOS();
  container->root().removeFromParent();
  // Kept until endFrame, so that the container outlives whatever still refers to it in this frame.
  closed_.push_back(std::move(container));
}

const MainFrame::Binder& MainFrame::binderOf(const std::string& pageName) {
  // An unknown name gives the loader, if there is one, a chance to register the page; only then
  // does the lookup fail.
  if (!binders_.contains(pageName) && pageLoader_) pageLoader_(pageName);
  const auto found = binders_.find(pageName);
  if (found == binders_.end()) throw std::runtime_error(fmt::format("there is no page {}", pageName));
  return found->second;
}

Node& MainFrame::nodeOf(Layer layer) const {
  // Indexed by Layer, so the names must stand in the order of its enumerators.
  static constexpr std::array kNames{"mBattleNode", "mPageNode", "mPopupNode", "mCoverNode"};
  return child(kNames.at(static_cast<size_t>(layer)));
}

// Under a main page the battle goes on unseen.
void MainFrame::showMainArea() { nodeOf(Layer::base).setVisible(getCurShowPageName().empty()); }
