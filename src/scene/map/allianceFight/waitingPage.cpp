/*
 * Shows the page on which players wait for the fight, laid over the fight overlay.
 * `openWaitingPage` adds a dark mask and then the page, whose inner group `showFightAnimation`
 * fills from the overlay's model with the countdown and both teams. The mask and the page are
 * separate children of the overlay, so closing has to remove both.
 */
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/allianceFight/fightPages.h"
#include "scene/map/allianceFight/fightPlate.h"
#include "scene/map/allianceFight/teamPanels.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr Point platePlace{375, 200};
constexpr double panelsTop = 250;

/// The countdown to the fight and both teams, drawn afresh into `inner`.
void showFightAnimation(const AllianceFightViewModel& model, Group& inner) {
    // Emptying the group first lets a second call replace the drawing instead of stacking another
    // on it.
    inner.clear();
    inner.add(ui::newMaskLayer(0.3));
    inner.add(newImage("assets/image/scene/alliance/bg/bg6.jpg", screen::size), screen::center);
    addTopDecoration(inner);
    const auto plate = inner.add(make<DatePlate>(std::nullopt, "開戰倒計時："), platePlace);
    // When the time to the fight has run out, the plate swaps the countdown for the words that the
    // fight is on.
    plate->countTo(model.openFightTime, {*plate, [plate] { plate->showEnded("盟戰進行中..."); }});
    inner.add(createTeamPanels(model), {screen::center.x, panelsTop});
}

}  // namespace

void openWaitingPage(FightOverlay& overlay) {
    const auto mask = overlay.add(ui::newMaskLayer(0.7));
    const auto page = overlay.add(newGroup());
    page->add(newImage("assets/image/scene/alliance/bg/bg6.jpg", screen::size), screen::center);
    // Added before the title and the close button, so whatever is drawn into it stays beneath
    // them.
    const auto inner = page->add(newGroup());
    page->add(newImage("assets/image/scene/alliance/title/title15.png"), {375, 60});
    showFightAnimation(overlay.model, *inner);
    page->insertWithTag("btnClose",
                        ui::newButton({.image = "assets/image/button/btn67.png",
                                       .onRelease = gUI::withClick({*page,
                                                                    [page, mask] {
                                                                        // Closing restarts the "raid" music as well; without
                                                                        // the second removal the overlay would stay dimmed.
                                                                        gMusic().rePlayBGM("raid");
                                                                        page->remove();
                                                                        mask->remove();
                                                                    }})}),
                        {700, 60});
}

}  // namespace tavorin::allianceFight
