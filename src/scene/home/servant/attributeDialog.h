#pragma once

#include "gamelib/gUI/popup.h"
#include "model/servantModel.h"

namespace tavorin::servants {

/// Where each of a servant's attributes comes from, and who the servant is.
class AttributeDialog : public gUI::Popup {
public:
    explicit AttributeDialog(const ServantModel& servant);
};

}  // namespace tavorin::servants
