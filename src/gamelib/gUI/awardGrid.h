#pragma once

#include "data/awardTuple.h"
#include "engine/core/geometry.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

struct AwardGridOptions {
    int perRow = 5;
    /// From the middle of one cell to the middle of the next, across and down.
    Size pitch{130, 133};
    /// The lights run round every award until `putOutLights`.
    bool glow = true;
    double iconScale = 1;
    /// Whether a tap on an award shows its detail.
    bool isTappable = true;
    /// Makes up the last row with empty frames.
    bool fillsLastRow = true;
};

/// The awards of a tier as icons in rows, the last row made up with empty frames unless told. Its origin is the middle
/// of the top edge of the first row.
class AwardGrid : public Group {
public:
    AwardGrid(const Awards& awards, AwardGridOptions options);

    /// Rows that that many awards fill; none for none.
    static int rowsFor(int count, int perRow = 5) { return count <= 0 ? 0 : (count + perRow - 1) / perRow; }

    int rows() const { return rows_; }
    double height() const { return rows_ * options_.pitch.height; }
    /// Once the tier is claimed.
    void putOutLights();

private:
    AwardGridOptions options_;
    int rows_;
    std::vector<Ref<Node>> lights_;
};

Ref<AwardGrid> createAwardGrid(const Awards& awards, AwardGridOptions options = {});

}  // namespace tavorin::gUI
