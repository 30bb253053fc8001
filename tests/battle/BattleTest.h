// The fixture of the battle's tests: fights written in a few words, and a look at the logs and cards.
#pragma once

#include <fmt/core.h>
#include <google/protobuf/text_format.h>

#include <map>

#include "host/scene/Geometry.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Layout.h"
#include "host/scene/ScrollView.h"
#include "host/scene/TextFlow.h"
#include "host/scene/Words.h"
#include "protobuf/Battle.pb.h"
#include "runtime/Page.h"
#include "support/ClientTest.h"

class BattleTest : public ClientTest {
 protected:
  static constexpr const char* kHero =
      "character { pos: 0 type: 1 itemId: 1 name: 'Ann' level: 9 hp: 100 mp: 10 playerId: 77 }";
  static constexpr const char* kRat = "character { pos: 1 type: 3 itemId: 101 name: 'Rat' level: 7 hp: 50 }";

  template <class Message>
  static Message parse(const std::string& text) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
  }

  // A plain attack by the hero on position 1.
  static std::string hit(int damage, int costTime = 1000, std::string_view target = "hp: 20") {
    return fmt::format(
        "actions {{ round: 1 type: 3 costTime: {} active {{ pos: 0 hp: 100 mp: 10 }} "
        "passive {{ pos: 1 effect {{ effectValue: {} }} {} }} }}",
        costTime, damage, target);
  }

  // A won fight with monsters, unless `fields` says otherwise.
  static std::string fight(std::string_view actions, std::string_view fields = "battleType: 1 fightResult: 1",
                           std::string_view enemies = kRat) {
    return fmt::format("waitTime: 5 {} battleData {{ {} {} {} }}", fields, kHero, enemies, actions);
  }

  Page& page(std::string_view name = "BattlePage") { return game().use<PageCatalogue>().page(name); }

  // The labels of a scroll view from the top, without the empty ones.
  Strings lines(std::string_view pageName = "BattlePage", std::string_view scrollView = "mBattleContent") {
    auto labels = page(pageName).node<ScrollView>(scrollView).container().children();
    std::ranges::sort(labels, {}, [](const auto& label) { return -label->position().y; });
    Strings texts;
    for (const auto& label : labels) {
      const std::string text = common::trim(dynamic_cast<HostHTMLLabel&>(*label).plainText());
      if (!text.empty()) texts.push_back(text);
    }
    return texts;
  }

  std::string lastLine() { return lines().empty() ? "" : lines().back(); }

  // Buffs of both kinds, two of them named in two words, as a card writes them with their rounds: "Mana shield1".
  static constexpr std::pair<int, const char*> kManyBuffs[] = {{17, "Mana shield"}, {9, "Poison"},      {5, "Guard"},
                                                               {13, "Bleed"},       {22, "Spell ward"}, {11, "Burn"},
                                                               {15, "Empower"},     {21, "Mark"}};

  // The first `count` of them, as a person's fields, and as the card should write each.
  static std::pair<std::string, Strings> manyBuffs(size_t count) {
    std::string fields;
    Strings written;
    for (size_t i = 0; i < count; ++i) {
      const auto [id, name] = kManyBuffs[i];
      fields += fmt::format("buffInfo {{ buffId: {} buffRound: {} }} ", id, i % 3 + 1);
      written.push_back(fmt::format("{}{}", name, i % 3 + 1));
    }
    return {fields, written};
  }

  // A word in which blanks that don't break show as blanks.
  static std::string withBlanks(std::string_view word) {
    constexpr std::string_view kUnbreaking = "\u00a0";
    std::string text(word);
    for (size_t at; (at = text.find(kUnbreaking)) != std::string::npos;) text.replace(at, kUnbreaking.size(), " ");
    return text;
  }

  // The buffs that a card's lines name, and how many more its count tells of. A name broken over two lines, or cut
  // short, is read as the words that are left of it.
  static std::pair<Strings, size_t> readBuffs(const HostHTMLLabel& label, const Strings& buffs) {
    std::map<float, std::string> lines;  // by height in the label
    for (const TextRun& run : label.runs()) lines[run.frame.y] += withBlanks(run.text);
    Strings named;
    size_t counted = 0;
    for (const auto& [y, line] : lines) {
      std::string_view rest = line;
      for (;;) {
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        if (rest.empty()) break;
        const auto buff = std::ranges::find_if(buffs, [&](const std::string& each) { return rest.starts_with(each); });
        const std::string_view word = rest.substr(0, buff != buffs.end() ? buff->size() : rest.find(' '));
        if (word.starts_with('+')) {
          counted += static_cast<size_t>(parseInt(word.substr(1)).value_or(0));
        } else {
          named.emplace_back(word);
        }
        rest.remove_prefix(word.size());
      }
    }
    return {named, counted};
  }

  // A card shows each buff whole, named with its rounds or counted in a "+N", on lines that stay inside the card, under
  // its gauges, in the type that the layout gives them.
  static void expectBuffsFitTheCard(const Layout& card, const Strings& buffs) {
    constexpr float kTypeSize = 12;
    const auto& label = *card.getVar<HostHTMLLabel>("mBuff");
    const Rect body = card.getVarNode("mBody")->worldBounds();
    const Rect drawn = label.worldBounds();
    // A card that lunges stands a fraction of a pixel off the grid.
    EXPECT_TRUE(body.contains({drawn.x + kFitMargin, drawn.y + kFitMargin}) &&
                body.contains({drawn.right() - kFitMargin, drawn.top() - kFitMargin}))
        << "the buffs leave the card";
    EXPECT_LE(drawn.top(), card.getVarNode("mMpBar")->worldBounds().y) << "the buffs cover the gauges";
    for (const TextRun& run : label.runs()) EXPECT_EQ(run.fontSize, kTypeSize) << run.text;

    const auto [named, counted] = readBuffs(label, buffs);
    EXPECT_THAT(named, testing::IsSubsetOf(buffs)) << "a buff is cut, or broken over two lines";
    EXPECT_EQ(named.size() + counted, buffs.size()) << "a buff is left out, or told twice";
    EXPECT_GE(named.size(), std::min<size_t>(buffs.size(), 2)) << "too few are named";
    if (buffs.size() <= 2) {
      EXPECT_EQ(counted, 0u) << "one or two buffs are always named";
    }
  }
};
