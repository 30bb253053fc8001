// The base of the pages that feed soul stones: the owned stones, the chosen ones and today's count.
// In layouts it is the template `soulStonePanel`.
#pragma once

#include <string>

#include "mercenary/SoulStoneFeeder.h"
#include "runtime/Page.h"

struct SoulStonePageOptions {
  const char* layoutFile;
  const char* helpKey;
  int slotSize;
  const char* timesOutKey;
  const char* topLevelKey;
};

class SoulStonePage : public Page {
 protected:
  SoulStonePage(Game& game, std::string name, const SoulStonePageOptions& options);

  // Draws what the chosen stones would bring.
  virtual void showPreview() = 0;
  virtual void sendStones() = 0;

  void showFeeder();
  void onExit() override { feeder_.reset(); }

  // Absent while the page has nothing to feed.
  std::optional<SoulStoneFeeder> feeder_;

 private:
  void afterChoice(SoulStoneFeeder::Refusal refusal);
  void showStock(const SoulStoneFeeder& feeder);
  void showChosen(const SoulStoneFeeder& feeder);
  void openSynthesis();

  SoulStonePageOptions feeding_;
};
