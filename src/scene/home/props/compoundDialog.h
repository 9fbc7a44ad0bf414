#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/home/props/propsViewModel.h"

namespace tavorin::bag {

/// What a recipe makes and takes, and the button that makes one.
class CompoundDialog final : public gUI::Popup {
public:
    CompoundDialog(Ref<PropsViewModel> model, const Recipe& recipe, Action onMade);

private:
    void addProduct();
    void addCountdown();
    void showNeeds();
    void compound();
    bool hasManyMaterials() const;
    double materialsHeight() const { return hasManyMaterials() ? 200 : 155; }

    Ref<PropsViewModel> model_;
    Recipe recipe_;
    Action onMade_;
    /// Its origin is the middle of the box's top edge.
    Ref<Group> body_;
    Ref<Group> needs_;
    Ref<Node> button_;
};

}  // namespace tavorin::bag
