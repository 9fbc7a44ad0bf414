/*
 * Supplies the normal look of the city map: the places in its skin, the layout with its bars and
 * small buttons, and the jump to a building that a hint points at. `MapScene` drives it through
 * `createHub` and `refreshRed`, and both work on the same loaded layout.
 */
#include "gamelib/gHint.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "scene/map/map/city.h"
#include "scene/map/map/mapScene.h"
#include "scene/map/map/settingBox.h"
#include "sdks/sdk.h"
#include "ui/ui.h"

namespace tavorin::cityMap {
namespace {

using enum BuildingID;

// The centre counts from the building's position: for home, 260 by 130 around (0, -30) covers -130
// to 130 across and -95 to 35 down.
constexpr Bounds area(Size size, Point centre = {}) {
    return Bounds::around(centre, size);
}

// Each building row gives id, position, scale of the name, offset of the name and touch area. All
// of them have an area here, so all become whole buildings and not mere plates. They are added in
// this order, so a later one lies over an earlier one where they meet.
CitySkin citySkin() {
    return {
        .width = 2627,
        .layers = {{"assets/image/city/bg/bg3.jpg", 0, 0.4},
                   {"assets/image/city/bg/bg2.png", 245, 0.06},
                   {"assets/image/city/bg/bg1.png", 425}},
        .clouds = {{"assets/image/other/yun5.png", -1300, -800, -600}, {"assets/image/other/yun2.png", -1000, 0, -484}},
        .hasBirds = true,
        .buildings = {{home, {1224, 895}, 1, {-98, -25}, area({260, 130}, {0, -30})},
                      {campaign, {1265, 1066}, 1, {144, -44}, area({402, 191})},
                      {rankings, {2085, 1105}, 1, {78, -43}, area({394, 180}, {0, 5})},
                      {yamen, {1840, 900}, 1, {-82, -49}, area({150, 160}, {-20, 0})},
                      {raid, {388, 917}, 1, {68, -64}, area({400, 664}, {-80, 80})},
                      {college, {1290, 690}, 1, {}, area({224, 101}, {-20, 0})},
                      {prison, {2135, 690}, 1, {65, -10}, area({151, 94}, {0, -15})},
                      {visits, {2520, 685}, 1, {-49, -30}, area({139, 218})},
                      {palace, {1205, 515}, 1, {-122, -30}, area({330, 160})},
                      {alliance, {1978, 805}, 1, {61, -19}, area({200, 120})},
                      {crusade, {778, 718}, 1, {84, -9}, area({170, 120}, {35, 15})},
                      {feasts, {580, 980}, 1, {91, -56}, area({160, 160})},
                      {trade, {1787, 655}, 1, {50, -45}, area({160, 160})},
                      {academy, {675, 645}, 0.8, {-50, -60}, area({160, 100}, {-40, -30})},
                      {exile, {1520, 587}, 1, {50, -15}, area({100, 100})}},
    };
}

/// The offset that brings a building under its hint's pointer.
struct HintPlace {
    Hint hint;
    BuildingID building;
    // A content offset, so negative: feasts stand at 580, and -201 brings them to 379 on the
    // screen. Visits, at 2520, come only to 643, since -1877 is already the right end on a screen
    // 750 wide. An offset belongs to the building's position above, and the two have to change
    // together.
    double offset;
};

// The order is the priority when several hints are due.
constexpr HintPlace hintPlaces[] = {
    {Hint::prisoners, prison, -1743}, {Hint::visits, visits, -1877},     {Hint::yamen, yamen, -1426},
    {Hint::feasts, feasts, -201},     {Hint::alliance, alliance, -1578}, {Hint::crusade, crusade, -397},
    {Hint::trade, trade, -1390},      {Hint::academy, academy, -397},
};

void showHint(City& city) {
    for (const auto& [hint, building, offset] : hintPlaces) {
        // The scene is checked first, so no hint is asked about for a building that can't be
        // shown. The first hit ends the search, as the view can jump to one place only; with none
        // the city keeps its offset.
        if (gFunc::hasScene(cityBuilding(building).scene) && gHint().checkTrigger({hint})) return city.jumpTo(offset);
    }
}

class MapView final : public MapScene {
    void createHub() override {
        // Comes first, because everything below, `refreshRed` included, looks its nodes up in it.
        layout_ = add(ui::load("assets/json/mapView.json"));
        const auto city = layout_->f("gImgBg")->add(make<City>(citySkin()));
        if (sdk().isTiaoGuo() == 0) showHint(*city);
        // Draws the top bar and gives back the action that redraws it, which `openMail` later
        // uses.
        refreshTopMsg_ = gUI::homeTop(*layout_->f("gTop"));
        // Draws the bottom bar from what is known now; the reply to `reqRed` draws it again.
        refreshRed();

        const auto buttons = layout_->f("gLittleBtns");
        mailDot_ = buttons->f<Node>("gMail/imgRed");
        for (const Ref<Node>& button : buttons->children()) {
            // The button's name is copied into the closure and tells `press` what was hit. Each
            // child of the group therefore needs a name and an "imgBtn".
            gFunc::setTap(*buttons->f(button->name)->f<Node>("imgBtn"),
                          gUI::withClick({*this, [this, name = button->name] { press(name); }}));
        }
    }

    void refreshRed() override { gUI::homeBottom(*layout_->f("gBottom")); }

    void press(std::string_view button) {
        if (button == "gSetting") {
            add(make<SettingBox>(model_, SettingBox::Skin::normal));
        } else if (button == "gMail") {
            openMail();
        } else {
            gUI::toast(button);
        }
    }

    Ref<ui::Layout> layout_;
};

// Enters the view under its scene name when the program starts, so nothing here has to call the
// class.
const SceneEntry<MapView> entry{"map.mapView"};

}  // namespace
}  // namespace tavorin::cityMap
