#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/map/mapViewModel.h"
#include "ui/module/inputField.h"

namespace tavorin::cityMap {

/// Takes gift codes, one after another.
class CDKeyBox final : public gUI::Popup {
public:
    explicit CDKeyBox(Ref<MapViewModel> model);

private:
    void redeem();
    void show(const Gift& gift);

    Ref<MapViewModel> model_;
    Ref<ui::InputField> input_;
};

}  // namespace tavorin::cityMap
