#pragma once

#include "scene/map/alliance/allianceStage.h"

// The pages that the hall opens, each built in a file of its own. They open inside the stage's content.
namespace tavorin::alliance {

void createManageMenu(AllianceStage& stage);
void createPasswordReset(AllianceStage& stage);
void createBuildPage(AllianceStage& stage);
void createMemberPage(AllianceStage& stage);
void createExchangePage(AllianceStage& stage);
void openBossPage(AllianceStage& stage);
/// Over the hall, in the scene; `onClosed` runs as the player closes it.
void createRechargePage(AllianceStage& stage, Action onClosed);

}  // namespace tavorin::alliance
