#pragma once

#include "data/awardTuple.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/servantList.h"
#include "ui/loader.h"

namespace tavorin::bag {

/// The servants on whom a prop can be used, each with the value that it raises.
class ServantPicker final : public gUI::Popup {
public:
    /// Uses the prop on that servant and, once that has succeeded, reports the awards.
    using Give = Callback<void(int servantID, Callback<void(const Awards&)> onGiven)>;

    ServantPicker(int propID, Give give);

private:
    void showStock();
    void fillRow(gUI::ServantListRow& row, const ServantModel& servant);

    int propID_;
    Give give_;
    Ref<ui::Layout> layout_;
};

}  // namespace tavorin::bag
