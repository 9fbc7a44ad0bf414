#pragma once

#include "engine/display/group.h"
#include "model/wifeModel.h"
#include "scene/home/wife/affectionPlates.h"

namespace tavorin::wives {

/// Her name on its upright plate.
Ref<Group> newNamePlate(int wifeID);

/// A wife before her own backdrop: with her favour and charm once she is met, else with the way to meet her. It is
/// empty for a wife without a backdrop.
class WifeCard : public Group {
public:
    explicit WifeCard(const WifeModel& wife);

    void refresh();
    /// Flashes its frame twice.
    void highlight();

private:
    void addUnmetTexts(const WifeModel& wife);

    Ref<AffectionPlates> plates_;
};

}  // namespace tavorin::wives
