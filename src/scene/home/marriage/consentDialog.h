#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/home/marriage/marriageViewModel.h"

namespace tavorin::marriage {

/// Asks how to pay for a wedding. `listener` runs after its celebration, or at once when the other side has gone.
Ref<gUI::Popup> createConsentDialog(const Ref<MarriageViewModel>& model, const MarriageViewModel::Consent& consent,
                                    const Action& listener);

}  // namespace tavorin::marriage
