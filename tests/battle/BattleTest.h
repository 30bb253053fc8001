// The fixture of the battle's tests: fights written in a few words, and a look at the logs and cards.
#pragma once

#include <fmt/core.h>
#include <google/protobuf/text_format.h>

#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Layout.h"
#include "host/scene/ScrollView.h"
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
};
