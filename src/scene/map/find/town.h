#pragma once

#include <map>

#include "ui/module/cusScrollView.h"

namespace tavorin::visits {

/// The street of twelve places, which scrolls sideways under drifting clouds.
class Town : public ui::CusScrollView {
public:
    static constexpr Size window{750, 830};

    explicit Town(const Callback<void(int place)>& onTap);

    // For a place that the street lacks, `done` runs at once.
    void scrollToBuild(int place, Action done);
    void showTouchEffect(int place, Action done);

private:
    Ref<Node> addLayer(std::string_view path, double height, double y, Anchor anchor);
    void addBuildings(const Callback<void(int place)>& onTap);

    std::map<int, Ref<Node>> buildings_;
};

}  // namespace tavorin::visits
