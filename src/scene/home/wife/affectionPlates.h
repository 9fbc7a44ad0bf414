#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "model/wifeModel.h"

namespace tavorin::wives {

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

}  // namespace tavorin::wives
