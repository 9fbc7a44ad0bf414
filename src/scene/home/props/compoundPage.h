#pragma once

#include "engine/widgets/scrollView.h"
#include "scene/home/props/recipes.h"

namespace tavorin::bag {

/// A cell for each recipe on offer.
class CompoundPage final : public ScrollView {
public:
    explicit CompoundPage(Callback<void(const Recipe&)> onChoose);

    /// Lights the buttons of the recipes that can be made now.
    void refreshGlows();

private:
    Ref<Group> newCell(const Recipe& recipe, Action onChoose);

    std::vector<std::pair<Recipe, Ref<Node>>> glows_;
};

}  // namespace tavorin::bag
