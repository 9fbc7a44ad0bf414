#pragma once

#include "engine/display/group.h"

namespace tavorin::visits {

/// Ten flowers from the origin rightwards, one of them in bloom for every ten points of luck begun.
class LuckFlowers : public Group {
public:
    LuckFlowers();

    void setLuck(int luck);
};

}  // namespace tavorin::visits
