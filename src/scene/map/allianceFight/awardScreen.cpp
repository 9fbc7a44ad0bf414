#include "scene/map/allianceFight/awardScreen.h"

namespace tavorin::allianceFight {

void showAwardScreen(AllianceFightViewModel&, Group&) {}

}  // namespace tavorin::allianceFight
