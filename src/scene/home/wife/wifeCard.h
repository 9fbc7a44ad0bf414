#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "model/wifeModel.h"

namespace tavorin::wives {

/// Her name on its upright plate.
Ref<Group> newNamePlate(int wifeID);

/// A heart with her favour and, at `step` from it, a flower with her charm.
class AffectionPlates : public Group {
public:
    AffectionPlates(const WifeModel& wife, Point step);

    void refresh();

private:
    Ref<Text> addPlate(std::string_view icon, Point position);

    const WifeModel& wife_;
    Ref<Text> favor_;
    Ref<Text> charm_;
};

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
