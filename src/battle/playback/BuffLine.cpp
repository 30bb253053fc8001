/*
 * Sorts a person's buffs into two groups and words them as one line. All are shown at first; each
 * hideOne moves one from the shown part into the count, and markup can be asked again after each.
 */
#include "battle/playback/BuffLine.h"

#include <fmt/core.h>

#include "config/SkillTables.h"
#include "config/Templates.h"
#include "protobuf/Battle.pb.h"

namespace {

// A buff named in two words keeps them on one line.
std::string unbroken(std::string name) {
  for (size_t at; (at = name.find(' ')) != std::string::npos;) name.replace(at, 1, "&nbsp;");
  return name;
}

}  // namespace

BuffLine::BuffLine(Game& game, const BattlePerson& person) {
  if (person.status() != Battle_pb::PERSON_FIGHT) return;
  for (const auto& buff : person.buffinfo()) {
    const BuffRow* row = ConfigManager::getBuffCfg(game).lookup(static_cast<int>(buff.buffid()));
    // A buff that the table doesn't know is left out of the hidden count as well.
    if (!row) continue;
    Group& group = groups_[row->isAdd ? 0 : 1];
    group.buffs.push_back(fmt::format("{}{}", unbroken(row->name), buff.buffround()));
    group.shown = group.buffs.size();
  }
}

std::string BuffLine::markup(Game& game) const {
  std::string markup;
  size_t hidden = 0;
  for (const Group& group : groups_) {
    std::string words;
    for (size_t i = 0; i < group.shown; ++i) words += fmt::format(" {} ", group.buffs[i]);
    // A group with nothing shown leaves out its template too.
    if (!words.empty()) markup += common::fillFightLog(game, group.logKey, words);
    hidden += group.buffs.size() - group.shown;
  }
  return hidden == 0 ? markup : markup + fmt::format(" +{} ", hidden);
}

bool BuffLine::hideOne() {
  // On a tie the harmful group gives way, as it stands last.
  Group& longer = groups_[0].shown > groups_[1].shown ? groups_[0] : groups_[1];
  // The group chosen is at least as long as the other, so zero here means that both are empty.
  if (longer.shown == 0) return false;
  --longer.shown;
  return true;
}
