/*
 * Draws the campaign's main screen from the player's current state: an office panel at the top,
 * then the map with its strongholds, title and text. Each refresh clears and refills the same
 * layout groups, so it can be called again after any fight. When a stronghold has just been taken,
 * the map is drawn twice, first with that one as current to stamp it and then with the real
 * position.
 */
#include "scene/map/campaign/mainView.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/maskedBar.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rulesPage.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/map/campaign/mapPictures.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::campaign {

MainView::MainView(OnStronghold onEnter) : Layout("assets/json/fightView.json"), onEnter_(std::move(onEnter)) {
    add(gUI::createRuleBtn(RulesPage::campaign), {56, 218});
    f<ui::Button>("btnClose")->onRelease = gUI::withClick({*this, [] { gFunc::gotoScene("map.mapView"); }});
    refresh();
}

void MainView::refresh(std::optional<int> takenID) {
    // Comes before the check for a map, so the player's figures are shown even when the tables
    // have no row for the position.
    showOfficePanel();
    const MapRow* map = userModel().getCurMapConfig();
    if (!map) return;
    showTitle(*map);
    showMap(*map, takenID);
    showMapText(*map);
}

bool MainView::showsMap() {
    return userModel().getCurMapConfig() != nullptr;
}

void MainView::showTitle(const MapRow& map) {
    f("gBack/gTitle")->clear();
    const auto name = f("gBack/gTitle")->add(newMapName(map));
    // The background follows the name's width, with 30 to spare.
    f<Node>("gBack/imgTitleBg")->setWidth(name->width() + 30);
}

void MainView::showOfficePanel() {
    const auto gTop = f("gTop");
    gTop->f("gHead")->clear();
    gUI::addOwnHead(*gTop->f("gHead"), 2.2);
    gTop->f("gOffice")->clear();
    gTop->f("gOffice")->add(playerFigure::createOfficeNameImg(), {}, anchor::left);
    gUI::showInfluence(*gTop->f("gInfluence"));

    const PlayerData& player = userModel().data;
    const OfficeRow* next = userModel().getNextOfficeCfg();
    const auto gResource = gTop->f("gResource");
    gResource->f<Text>("force/txtValue")->setText(std::to_string(userModel().getForce()));
    gResource->f<Text>("soldier/txtValue")->setText(numlib::Y(player.soldier));
    gResource->f<Text>("exp/txtValue")
        ->setText(fmt::format("{}/{}", player.exp, next ? std::to_string(next->exp) : "MAX"));
    // With 120 of 500 the bar stands at 24. It is full when there is no next office, and also when
    // the next one needs 0, which avoids dividing by zero.
    gUI::pakProgress(gResource->f<Node>("exp/imgProgress"),
                     next && next->exp > 0 ? 100.0 * player.exp / next->exp : 100);
}

void MainView::showMap(const MapRow& map, std::optional<int> takenID) {
    const auto gMap = f("gCenter/gMap");
    gMap->clear();
    // The player's position has already moved on by now, so the taken stronghold is passed in to
    // be shown as current for the stamp.
    const auto shown =
        gMap->add(make<StrongholdMap>(map, takenID.value_or(userModel().data.map.strongholdID), onEnter_));
    if (!takenID) return;
    const auto blocker = add(ui::newMaskLayer());
    // The mask goes away together with this map, whichever way the map is removed, so it can't
    // outlast the stamping.
    shown->onRemove({*blocker, [blocker] { blocker->remove(); }});
    // The second call passes no taken ID, so it reads the real position and returns before adding
    // a mask. Its clear removes the stamped map, and the mask with it.
    shown->stampCurrent({*this, [this, map] { showMap(map, {}); }});
}

void MainView::showMapText(const MapRow& map) {
    f<Text>("gBottom/txtTitle")->setText(fmt::format("{}.{}", map.mapID, map.title));
    f<Text>("gBottom/txtContent")->setText("　　" + map.bossSynopsis);
}

}  // namespace tavorin::campaign
