// The pushes that keep the skill stores in step, heard on any page.
#pragma once

#include "protobuf/Skill.pb.h"
#include "protobuf/SkillEnhance.pb.h"

class Game;

void onReceiveSkillBag(Game& game, const Skill_pb::ZQSkillInfo& bags);
void onReceiveSkillSync(Game& game);
void onRecieveSEOpenInfo(Game& game, const SkillEnhance_pb::ZQSkillEnhanceOpenState& state);
