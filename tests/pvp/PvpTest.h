// A client whose server is silent after the log-in, so that each test says all that it hears.
#pragma once

#include <fmt/format.h>

#include "support/ClientTest.h"

class PvpTest : public ClientTest {
 protected:
  void SetUp() override {
    options.showKeys = true;
    driver().setServerOn(false);
  }

  // Shows a page and forgets what entering it has sent.
  void visit(std::string_view page) {
    driver().change(page);
    sent();
  }

  void setHero(int level, int fight) {
    pushHero(fmt::format("itemId: 1 prof: 1 name: 'Aldric' level: {} fight: {}", level, fight));
  }

  void setGold(int gold) { pushBalance(fmt::format("gold: {}", gold)); }
};
