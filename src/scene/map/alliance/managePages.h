#pragma once

#include "engine/display/group.h"
#include "scene/map/alliance/allianceStage.h"

// The pages of the management menu; each opens in the menu's group and shows the menu again when it closes.
namespace tavorin::alliance {

Ref<Group> createInfoPage(AllianceStage& stage, Action onClosed);
/// `refreshDot` redraws the menu's red dot after each reply.
Ref<Group> createApplyPage(AllianceStage& stage, std::vector<PersonRow> applicants, Action refreshDot, Action onClosed);
Ref<Group> createTransferPage(AllianceStage& stage, Action onClosed);

}  // namespace tavorin::alliance
