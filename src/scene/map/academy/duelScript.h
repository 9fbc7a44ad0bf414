#pragma once

#include "engine/core/color.h"
#include "scene/map/academy/academyRecords.h"

namespace tavorin::academy {

enum class DuelKind { wonByMerit = 1, wonByOffice, lost };

struct DuelLine {
    std::string text;
    Color color;
};

DuelKind getVictorydefeat(RobOutcome result, const StudyMember& target);
/// What the player and the target say to each other; the last line names the winner.
std::vector<DuelLine> getDialogue(DuelKind kind, const StudyMember& target);

}  // namespace tavorin::academy
