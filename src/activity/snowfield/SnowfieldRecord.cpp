/*
 * Copies server replies into the player's snowfield state. The info reply replaces every field,
 * while a search or a change of mode touches only what it carries, and optional fields that are
 * absent keep their old values. Nothing here redraws a page.
 */
#include "activity/snowfield/SnowfieldRecord.h"

#include "activity/ActivityRecords.h"
#include "protobuf/Activity.pb.h"

namespace {

// Replaces what the cell held before.
void addCell(SnowfieldRecord& record, const Activity_pb::SnowfieldCell& cell) {
  record.snowfieldCell[cell.index()] = common::parseItemWithComma(cell.award());
}

template <class Reply>
void takeField(SnowfieldRecord& record, const Reply& reply) {
  record.mode = reply.mode();
  // The reply lists the whole field, so a cell it leaves out must go. After a reply with cells 3
  // and 7, only those two remain.
  record.snowfieldCell.clear();
  for (const auto& cell : reply.snowfieldcell()) addCell(record, cell);
}

template <class Reply>
void takeStamina(SnowfieldRecord& record, const Reply& reply) {
  record.curPhyc = reply.curphyc();
  record.nextPhycRecoverTime = reply.nextphycrecovertime();
  record.todayBuyPhycTimes = reply.todaybuyphyctimes();
  record.nextBuyPhycGold = reply.nextbuyphycgold();
}

}  // namespace

void SnowfieldRecord::take(const Activity_pb::ZQSnowfieldTreasureInfoRet& info) {
  takeField(*this, info);
  takeStamina(*this, info);
  maxPhyc = info.maxphyc();
  nextSearchPhyc = info.nextsearchphyc();
  continueSearchLeftTime = info.continuesearchlefttime();
  curStage = info.curstage();
  totalStage = info.totalstage();
}

// Adds the one searched cell and keeps the others, unlike takeField.
void SnowfieldRecord::take(const Activity_pb::ZQSnowfieldSearchRet& search) {
  nextSearchPhyc = search.nextsearchcostphyc();
  if (search.has_continuesearchlefttime()) continueSearchLeftTime = search.continuesearchlefttime();
  if (search.has_curstage()) curStage = search.curstage();
  if (search.has_mode()) mode = search.mode();
  addCell(*this, search.snowfieldcell());
}

void SnowfieldRecord::take(const Activity_pb::ZQSetContinueSearchModeRet& change) {
  takeField(*this, change);
  nextSearchPhyc = change.nextsearchcostphyc();
  if (change.has_continuesearchlefttime()) continueSearchLeftTime = change.continuesearchlefttime();
}

// Updates the stamina fields alone, leaving maxPhyc, the cells and the mode as they were.
void SnowTreasurePage_SetAddPhycInfo(Game& game, const Activity_pb::ZQSnowfieldPhycSyncS& sync) {
  takeStamina(activityRecord<SnowfieldRecord>(game), sync);
}
