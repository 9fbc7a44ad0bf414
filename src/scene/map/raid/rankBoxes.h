#pragma once

#include "scene/map/raid/raidViewModel.h"

namespace tavorin::gUI {
class Popup;
}

namespace tavorin::raid {

/// The score ranking and the kill record, as the last ranking reply left them.
Ref<gUI::Popup> createRankBox(Ref<RaidViewModel> model);
/// The boss's final ranking; it then shows the rank award once, if one has come.
Ref<gUI::Popup> createDamageRankBox(Ref<RaidViewModel> model);
/// The points exchange.
Ref<gUI::Popup> createExchangeBox(Ref<RaidViewModel> model);

}  // namespace tavorin::raid
