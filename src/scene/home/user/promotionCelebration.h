#pragma once

#include "data/tables/playerTables.h"
#include "engine/display/group.h"

namespace tavorin::profile {

/// Unrolls the benefits of the office just reached, and dresses the player in its robe. Then a tap closes it.
class PromotionCelebration final : public Group {
public:
    PromotionCelebration(const OfficeRow& office, Action done);

private:
    void addFigures(int level);
    void writeScroll(const OfficeRow& office);
    void unroll();
    void invest();

    Action done_;
    Ref<Node> shade_;
    Ref<Group> back_;
    Ref<Node> newFigure_;
    Ref<Node> oldStamp_;
    Ref<Node> newStamp_;
};

}  // namespace tavorin::profile
