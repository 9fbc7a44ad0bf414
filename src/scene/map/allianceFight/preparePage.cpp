/*
 * Builds the page for the days before the fight: a plate that counts down to the fight day and a
 * figure whose bubble tells the state of the preparations. A tap on the figure refreshes the
 * bubble and asks the view-model to check the join before the joined list opens.
 */
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "scene/map/allianceFight/fightPages.h"
#include "scene/map/allianceFight/fightPlate.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr Point titlePlace{375, 60};
constexpr Point platePlace{360, 200};
constexpr Point figurePlace{375, 720};

}  // namespace

void buildPreparePage(FightOverlay& overlay) {
    AllianceFightViewModel& model = overlay.model;
    const auto page = overlay.add(newGroup());
    page->add(newImage("assets/image/scene/alliance/bg/bg5.jpg", screen::size), screen::center);
    page->add(newImage("assets/image/scene/alliance/title/title15.png"), titlePlace);
    const auto plate = page->add(make<DatePlate>(model.openFightWeekNum, "派遣倒計時："), platePlace);
    const Action close = gUI::withClick({*page, [&overlay] { overlay.colseFun(); }});
    // When the count ends, the dialog offers only OK, which closes the overlay through the same
    // action.
    plate->countTo(
        model.getPreOverTime(),
        {*page, [close] {
             gUI::showTextOption({.texts = {"已達開戰日..."}, .showType = gUI::ShowType::okOnly, .okListener = close});
         }});

    const auto figure = page->add(make<FigureBubble>("assets/image/scene/alliance/bg/bg10.png"), figurePlace);
    figure->onTap = {*page, [&overlay, figure] {
                         overlay.refreshText();
                         figure->pop();
                         overlay.model.reqCheckJoin({*figure, [&overlay] { openJoinedList(overlay); }});
                     }};
    // The overlay's refresh hook now fills this page's bubble. It must be set before the call
    // below, which puts in the first texts.
    overlay.refreshText = {*page, [&model, figure] { figure->setTexts(model.getPrepareText()); }};
    overlay.refreshText();
}

}  // namespace tavorin::allianceFight
