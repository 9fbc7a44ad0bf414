#pragma once

#include "engine/display/group.h"
#include "scene/home/producing/producingViewModel.h"

namespace tavorin::producing {

/// One item with its count, its yield and its button. It runs the item's recovery.
class ItemCard final : public Group {
public:
    static constexpr double cardHeight = 345;

    ItemCard(Item& item, Action onCollect, Action onRestore);

    void redraw();

private:
    void addLines();
    void addTitle();

    Item& item_;
    Action onCollect_;
    Action onRestore_;
};

}  // namespace tavorin::producing
