/*
 * Floats short lines of text over the main frame in two manners that share one message node. A
 * plain batch clears the node, stacks its lines round the centre and starts their animations one
 * after another. The series keeps up to twelve lines across calls, and each new line lifts the
 * older ones of its own band when its turn comes. A page can lend the series a band, within which
 * the lines rise; an attachment hides them under other popups and removes them in the end. Rewards
 * are turned into lines and shown as a plain batch.
 */
#include "dialogs/MessageFlow.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "config/ResManagerForScript.h"
#include "host/frame/MainFrame.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "protobuf/Const_pb.h"
#include "runtime/Page.h"
#include "ui/NodeHelper.h"

namespace {

constexpr std::string_view kTimeline = "TextAni";
constexpr float kSecondsBetweenLines = 0.1f;

Layout& addLine(Game& game, std::string_view layoutName, float y) {
  const auto line = game.host().scene().createLayout(layoutName);
  line->setPosition({0, y});
  game.host().mainFrame().getMsgNodeForScript().addChild(line);
  // The reference is good only while the line stays a child of the message node, which holds it
  // from here on.
  return *line;
}

Label& labelOf(const Layout& line) {
  auto* label = line.getVar<Label>("mWordText");
  if (!label) throw std::runtime_error(fmt::format("the layout {} has no label mWordText", line.layoutName()));
  return *label;
}

// Gives the text's height.
float writePlain(Game& game, const Layout& line, const FloatingLine& content) {
  Label& label = labelOf(line);
  label.setString(content.text);
  label.setColor(content.color);
  game.host().mainFrame().recordFloat(content.text);
  return label.contentSize().height;
}

float writeRich(Game& game, const Layout& line, const std::string& markup) {
  constexpr Size kBox{400, 32};
  Label& place = labelOf(line);
  // The layout's own label only marks the place; the rich-text label is set there instead.
  place.setVisible(false);
  const auto& label = NodeHelper::setHostHTMLLabelAutoFixPosition(place, kBox, markup);
  game.host().mainFrame().recordFloat(label.plainText());
  // Short markup still counts as 32 high, so series lines keep at least that distance.
  return std::max(kBox.height, label.contentSize().height);
}

void lift(Node& line, float height) { line.setPositionY(line.position().y + height); }

// A long batch, centred under the title bar, would reach above the screen: it comes down as far as it must for its
// first line to be read whole.
void keepBelowScreenTop(Node& holder) {
  constexpr float kMargin = 4;
  const Node* screen = &holder;
  while (screen->parent()) screen = screen->parent();
  // The screen's top edge, brought into the holder's own space, because the positions of the lines
  // are measured there.
  const float screenTop = holder.convertToNodeSpace({0, screen->contentSize().height}).y - kMargin;
  float top = screenTop;
  // Starting from the limit itself means that a batch that fits moves by 0. With a limit of 300
  // and a highest edge of 340, each line comes down by 40.
  for (const auto& line : holder.children()) top = std::max(top, line->position().y + line->contentSize().height / 2);
  for (const auto& line : holder.children()) lift(*line, screenTop - top);
}

// Runs `start` when it is the turn of the batch's line `index`.
void startInTurn(Layout& line, size_t index, std::function<void()> start) {
  const float delay = kSecondsBetweenLines * static_cast<float>(index);
  line.runAction(Action::sequence({Action::delay(delay), Action::call(std::move(start))}));
}

// The lines of the series, oldest first. They share their node with those of a plain batch.
class MessageFlowSeries {
 public:
  static constexpr size_t MaxSize = 12;
  // Names a band for the lines floated in it; 0 is none.
  using BandId = int;

  explicit MessageFlowSeries(Game& game) : game_(game) {}

  void append(const std::vector<FloatingLine>& batch, bool isRich) {
    // Has to come before the new lines are stored, or they would count twice towards the limit.
    makeRoom(batch.size());
    // A band whose node is gone counts as none, so the lines then float freely from the usual
    // start.
    const BandId inBand = band_ ? currentBand_ : 0;
    for (size_t index = 0; index < batch.size(); ++index) {
      Layout& line = addLine(game_, "TextPromptAniEx", kStartY);
      line.setVisible(!inBand || bandShown_);
      const float height = isRich ? writeRich(game_, line, batch[index].text) : writePlain(game_, line, batch[index]);
      // In a band, the line starts with its lower edge on the band's bottom; elsewhere it stays at
      // kStartY.
      if (const auto band = bandInMessageSpace()) line.setPositionY(band->y + height / 2);
      lines_.push_back({line, inBand});
      startInTurn(line, index, [this, &line, height, inBand] { bringUp(line, height, inBand); });
    }
  }

  BandId floatIn(const Node& band) {
    band_ = &band;
    bandShown_ = true;
    // A fresh id for each showing keeps the lines of an earlier band apart from the new ones, even
    // for the same page.
    return currentBand_ = ++lastBand_;
  }

  void showBand(BandId band, bool shown) {
    // Remembered for lines that are appended while the band is hidden; the loop below handles
    // those already there.
    if (band == currentBand_) bandShown_ = shown;
    for (const Line& line : lines_) {
      if (line.band == band && line.node) line.node->setVisible(shown);
    }
  }

  // The band's lines go with it.
  void endBand(BandId band) {
    for (Line& line : lines_) {
      if (line.band != band || !line.node) continue;
      line.node->removeFromParent();
      // The empty entry stays in the queue until makeRoom drops it, so loops over the lines have
      // to test the node.
      line.node.reset();
    }
    // A newer band may have taken over in the meantime; ending the older one must not switch it
    // off.
    if (band != currentBand_) return;
    currentBand_ = 0;
    band_.reset();
  }

 private:
  static constexpr float kStartY = -100;

  struct Line {
    NodeRef<Layout> node;
    BandId band;
  };

  void makeRoom(size_t count) {
    // A plain batch empties the shared node without telling the series, so lines that lost their
    // node or parent are dropped first. The loop below can then use each node untested.
    std::erase_if(lines_, [](const Line& line) { return !line.node || !line.node->parent(); });
    // With 10 lines kept and 4 coming, the 2 oldest go. A batch is at most MaxSize long, so the
    // loop ends with an empty queue at the latest.
    for (; lines_.size() + count > MaxSize; lines_.pop_front()) lines_.front().node->removeFromParent();
  }

  // Lifts the older lines of its own band, or those outside any band.
  void bringUp(Layout& line, float height, BandId inBand) {
    line.runAnimation(kTimeline);
    // A line whose band is no longer the current one has no bounds to be cut at.
    const auto band = inBand == currentBand_ ? bandInMessageSpace() : std::nullopt;
    for (Line& older : lines_) {
      // The queue runs from old to new, so the walk stops at the line itself. Those behind it are
      // still waiting for their turn and must not be lifted yet.
      if (older.node.get() == &line) break;
      if (!older.node || older.band != inBand) continue;
      lift(*older.node, height);
      // A line leaves as soon as its upper edge passes the band's top: 20 high and lifted to 95,
      // it reaches 105 and is removed if the top is at 100.
      if (band && older.node->position().y + older.node->contentSize().height / 2 > band->top()) {
        older.node->removeFromParent();
        older.node.reset();
      }
    }
  }

  // The band in the space of the lines' node.
  std::optional<Rect> bandInMessageSpace() const {
    if (!band_) return std::nullopt;
    const Rect world = band_->worldBounds();
    // Only the origin is converted; width and height are taken over from the world bounds.
    const Point bottom = game_.host().mainFrame().getMsgNodeForScript().convertToNodeSpace(world.origin());
    return Rect{bottom.x, bottom.y, world.width, world.height};
  }

  Game& game_;
  std::deque<Line> lines_;
  NodeRef<const Node> band_;
  BandId currentBand_ = 0;
  BandId lastBand_ = 0;
  bool bandShown_ = true;
};

// A page's band, for one showing: its lines hide under a popup opened over the page, and go with the page.
class SeriesBand final : public Attachment {
 public:
  SeriesBand(View& view, std::string pageName, std::string_view nodeName)
      : host_(view.game().host()),
        series_(view.game().share<MessageFlowSeries>()),
        pageName_(std::move(pageName)),
        id_(series_->floatIn(view.node(nodeName))) {}
  // A copy would end the same band a second time.
  SeriesBand(const SeriesBand&) = delete;
  SeriesBand& operator=(const SeriesBand&) = delete;
  ~SeriesBand() override { series_->endBand(id_); }

  void update() override {
    // Lines show while no popup is open or while the page itself is the top one.
    const std::string_view top = host_.mainFrame().topPopup();
    series_->showBand(id_, top.empty() || top == pageName_);
  }

 private:
  Host& host_;
  // Shared, so that the series is still there when the destructor ends the band. It is declared
  // before id_, whose initializer already calls it.
  std::shared_ptr<MessageFlowSeries> series_;
  std::string pageName_;
  MessageFlowSeries::BandId id_;
};

Color rewardColor(int quality) {
  using namespace GameConfig::ColorMap;
  constexpr std::array kByQuality{COLOR_GREEN, COLOR_GREEN, COLOR_BLUE, COLOR_PURPLE, COLOR_ORANGE};
  // The index counts from MinQuality, so the array has to cover the whole valid range. Qualities
  // outside it are white.
  return QualityInfo::isValid(quality) ? kByQuality[quality - QualityInfo::MinQuality] : COLOR_WHITE;
}

}  // namespace

void insertMessageFlow(Game& game, const std::vector<FloatingLine>& lines) {
  // An empty batch returns before the clearing, which leaves the lines on screen alone.
  if (lines.empty()) return;
  Node& holder = game.host().mainFrame().getMsgNodeForScript();
  // Takes away the lines of the series too, since they hang on the same node.
  holder.removeAllChildren();

  // Each line starts half a line lower and lifts the earlier ones by half, which keeps the batch centred.
  constexpr float kHalfLine = 0.6f;
  // For three lines with layout and text both 20 high: the first goes 0, 10, 20, the second starts
  // at -12 and rises to -2, the third stays at -24. They end 22 apart, centred on -2.
  float y = 0;
  for (size_t index = 0; index < lines.size(); ++index) {
    for (const auto& earlier : holder.children()) lift(*earlier, earlier->contentSize().height / 2);
    Layout& line = addLine(game, "TextPromptAni", y);
    y -= kHalfLine * writePlain(game, line, lines[index]);
    startInTurn(line, index, [&line] { line.runAnimation(kTimeline); });
  }
  keepBelowScreenTop(holder);
}

void insertMessageFlowSeries(Game& game, const std::vector<FloatingLine>& lines, bool htmlFlag) {
  // A longer batch is dropped whole, not cut to size; makeRoom relies on this limit.
  if (lines.size() <= MessageFlowSeries::MaxSize) game.use<MessageFlowSeries>().append(lines, htmlFlag);
}

void floatMessageFlowSeriesIn(Page& page, std::string_view bandName) {
  page.attach<SeriesBand>(bandName, page.name(), bandName);
}

namespace common {

void popString(Game& game, std::string text, Color color) { insertMessageFlow(game, {{std::move(text), color}}); }

void popRewardString(Game& game, const Rewards& rewards) {
  std::vector<FloatingLine> lines;
  for (const Reward& reward : rewards) {
    if (reward.count <= 0) continue;
    // Rewards without a known resource are left out. If none remains, the batch is empty and
    // nothing on screen changes.
    if (auto line = rewardLine(game, reward)) lines.push_back(std::move(*line));
  }
  insertMessageFlow(game, lines);
}

std::optional<FloatingLine> rewardLine(Game& game, const Reward& reward, bool isGodly) {
  const auto resource = ResManagerForScript::getResInfoByTypeAndId(game, reward);
  if (!resource) return std::nullopt;

  std::string text = getLanguageString(game, "@GetRewardMSG");
  if (isGodly) text += getLanguageString(game, "@GodlyEquip");
  if (resource->mainType == Const_pb::EQUIP)
    text += fmt::format("LV{} ", EquipManager::getLevelById(game, reward.itemId));
  // Equipment of level 10 named Sword, with a count of 2, adds "LV10 Sword*2 " to the opening
  // text.
  text += fmt::format("{}*{} ", resource->name, reward.count);
  return FloatingLine{std::move(text), rewardColor(resource->quality)};
}

}  // namespace common
