/*
 * Shows the city map of the reduced skin. The shared city gets its background, clouds and building
 * places from here, and the common box, the mail and the settings buttons are laid over it. The
 * dot of the mail and the refresh of the top bar are handed to fields of the base scene.
 */
#include "gamelib/taps.h"
#include "scene/map/map/city.h"
#include "scene/map/map/mapScene.h"
#include "scene/map/map/settingBox.h"
#include "scene/scene_1/commonBox.h"
#include "ui/ui.h"

namespace tavorin::alternateSkin {
namespace {

using cityMap::SettingBox;
using enum cityMap::BuildingID;

// The scale goes into nameScale; endsHint is what sets these buildings apart from those listed
// without this helper.
cityMap::BuildingPlace hinted(cityMap::BuildingID id, Point position, double scale) {
    return {.id = id, .position = position, .nameScale = scale, .endsHint = true};
}

cityMap::CitySkin citySkin() {
    return {
        .width = 2172,
        .layers = {{"scene/scene_1/image/homeAndmap/map/bg/1.jpg", 1300 - screen::height}},
        .clouds = {{"assets/image/city/bg/yun1.png", -1000, -800, -500},
                   {"assets/image/city/bg/yun2.png", -800, 0, -484}},
        .buildings = {{cityMap::BuildingID::home, {1100, 950}},
                      {campaign, {200, 900}},
                      {rankings, {400, 830}},
                      hinted(yamen, {1000, 700}, 0.8),
                      {raid, {350, 600}, 0.8},
                      {college, {150, 700}},
                      hinted(prison, {600, 700}, 0.8),
                      hinted(visits, {1500, 800}, 1),
                      {palace, {1750, 500}, 0.8},
                      hinted(alliance, {1500, 550}, 0.8),
                      hinted(crusade, {900, 550}, 1),
                      hinted(feasts, {800, 750}, 0.8),
                      hinted(trade, {1700, 1000}, 0.8),
                      {academy, {1200, 570}, 0.8}},
    };
}

class MapView final : public cityMap::MapScene {
    void createHub() override {
        add(make<cityMap::City>(citySkin()));
        // The box's close button would open the map, which is this very screen, so it is left out.
        box_ = add(make<CommonBox>(CommonBox::CloseButton::absent));
        refreshTopMsg_ = {*this, [this] { box_->refreshTopMsg(); }};

        const auto mail = insertWithTag("gMail", newGroup(), {56, 900});
        // The bottom row numbers its pictures from btn1 upwards, one for each entry, so a seventh
        // entry there would share this picture.
        mail->add(newImage(barPicture("btn7")));
        mailDot_ = mail->insertWithTag("imgRed", newImage(barPicture("red")), {37, -33});
        gFunc::setTap(*mail, gUI::withClick({*this, [this] { openMail(); }}));
        gFunc::setTap(*insertWithTag("gSetting", newImage(barPicture("btn8")), {56, 1004}),
                      gUI::withClick({*this, [this] { add(make<SettingBox>(model_, SettingBox::Skin::alternate)); }}));
    }

    // Needs the box, so createHub must have run before.
    void refreshRed() override { box_->refreshRed(); }

    Ref<CommonBox> box_;
};

const SceneEntry<MapView> entry{"scene_1.scene.mapView"};

}  // namespace
}  // namespace tavorin::alternateSkin
