/*
 * Fills numbered icon cells from a list of rewards and keeps what a tap on each should describe.
 * `fillRewardItemWithParams` builds the node names of each slot, has `fillResource` draw the cell,
 * and shows or hides the slot by the result. The tips hang on the view under their event stem, so
 * a later fill replaces or removes what an earlier one left there.
 */
#include "ui/RewardSlots.h"

#include <map>

#include "config/GameConfig.h"
#include "host/Log.h"
#include "ui/NodeHelper.h"

namespace {

// What the buttons of one event stem describe. Several runs of slots may share a stem.
class SlotTips final : public Attachment {
 public:
  struct Tip {
    Reward reward;
    std::string nodeName;
    TipOptions options;
  };

  explicit SlotTips(View& view) : view_(view) {}

  static SlotTips& listenOn(View& view, const std::string& stem) {
    // The tips are looked up at each tap, not captured, so a tap that finds none attached does
    // nothing.
    view.onNumbered(stem, [&view, stem](int slot) {
      if (auto* tips = view.attached<SlotTips>(stem)) tips->open(slot);
    });
    return view.attach<SlotTips>(stem);
  }

  void set(int slot, Tip tip) { tips_[slot] = std::move(tip); }
  void remove(int slot) { tips_.erase(slot); }

 private:
  // A slot without a tip, such as one that `remove` has emptied, ignores the tap.
  void open(int slot) const {
    const auto found = tips_.find(slot);
    if (found == tips_.end()) return;
    const Tip& tip = found->second;
    GameUtil::showTip(view_, tip.nodeName, tip.reward, tip.options);
  }

  View& view_;
  std::map<int, Tip> tips_;
};

void setOptionalText(View& view, std::string_view name, const std::string& text) {
  if (view.has(name)) view.setText(name, text);
}

}  // namespace

namespace NodeHelper {

std::optional<ResInfoScript> fillResource(View& view, const Reward& reward, const ResourceCell& cell) {
  std::optional<ResInfoScript> resource;
  // An empty reward takes the same path as an unknown one from here on, only without the warning.
  if (!reward.isEmpty()) {
    resource = ResManagerForScript::getResInfoByTypeAndId(view.game(), reward);
    if (!resource) logWarning("Error::***reward item not found!!");
  }

  // The name comes second: some layouts show it in the count's label.
  setOptionalText(view, cell.countNode, resource ? numbered("x", reward.count) : "");
  setOptionalText(view, cell.nameNode, resource ? resource->name : "");
  view.setImage(cell.picNode, resource ? resource->icon : "");
  setMenuItemQuality(view, cell.frameNode, resource ? resource->quality : GameConfig::Default::Quality);
  return resource;
}

void fillRewardItemWithParams(View& view, const Rewards& rewards, int slotCount, const RewardSlots& slots) {
  SlotTips* tips = slots.tipEvent.empty() ? nullptr : &SlotTips::listenOn(view, slots.tipEvent);
  const std::string& tipNode = slots.tipNode.empty() ? slots.frameNode : slots.tipNode;

  for (int index = 0; index < slotCount; ++index) {
    // With a `startIndex` of 5, the third reward goes to slot 7.
    const int slot = slots.startIndex + index;
    const auto name = [&](const std::string& stem) { return numbered(stem, slot, slots.digits); };
    const ResourceCell cell{name(slots.picNode), name(slots.frameNode), name(slots.countNode), name(slots.nameNode)};

    // The range check must come first, as there may be fewer rewards than slots. A reward without
    // a record also counts as not filled.
    const bool filled = index < std::ssize(rewards) && fillResource(view, rewards[index], cell);
    setNodeVisible(view.findNode(name(slots.mainNode)), filled);
    if (!tips) continue;
    if (filled) {
      tips->set(slot, {rewards[index], name(tipNode), slots.tip});
    } else {
      // Otherwise a slot that was filled before would still open its old tip.
      tips->remove(slot);
    }
  }
}

void fillRewardItem(View& view, const Rewards& rewards, int slotCount) {
  fillRewardItemWithParams(view, rewards, slotCount, {});
}

}  // namespace NodeHelper
