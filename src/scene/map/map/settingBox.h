#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/map/mapViewModel.h"
#include "ui/loader.h"

namespace tavorin::cityMap {

/// Who is playing and where, the sound switch, and the ways to another area, to support and to the CD keys.
class SettingBox final : public gUI::Popup {
public:
    enum class Skin { normal, alternate };

    SettingBox(Ref<MapViewModel> model, Skin skin);

private:
    void showIdentity();
    void wireDiagnostics();
    void wireUserCenter();
    void wireContact();
    void addSoundSwitch();
    void addCDKeyButton();
    void createService();

    Ref<MapViewModel> model_;
    Skin skin_;
    Ref<ui::Layout> layout_;
};

}  // namespace tavorin::cityMap
