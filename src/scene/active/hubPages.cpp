/*
 * Draws the sign-in page and the first-recharge page, along with the background, title and award
 * row that the hub's pages share. Each page reads its state from the model once, as it is built,
 * and wires a claim only where one is open. A claim asks the model, redraws the tab bar through
 * hub.listener when the answer comes, and then changes the nodes already on the page to their
 * claimed look under a falling stamp.
 */
#include <fmt/format.h>

#include "gamelib/celebrations.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/navigation.h"
#include "scene/active/hub.h"
#include "scene/active/welfareTables.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

constexpr double columnPitch = 130;
constexpr Size columnSize{122, 957};
constexpr double signTop = 100;

Ref<Node> glowAt(Group& group, Point place) {
    return group.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = endless}), place);
}

// Each step past day 4 moves the view by one column pitch, 130. Column 4 has its centre at 130 * 4
// - 60 = 460, and 460 - 80 = 380 is about the middle of the 750 wide view; columns 5 and 6 come to
// 380 as well. Up to day 3 the grid stands at its start, and after day 6 it moves no further.
double signStart(int curDay) {
    if (curDay >= 6) return -340;
    if (curDay == 5) return -210;
    if (curDay == 4) return -80;
    return 0;
}

/// One day of the sign-in grid.
void addSignColumn(Hub& hub, ScrollView& grid, int column) {
    ActiveViewModel& model = hub.model;
    const int day = model.getItemDay(column);
    const int curDay = model.data.curDay;
    const bool isToday = day == curDay;
    // Two steps: the column gives a day, and the model turns that day into the one its awards are
    // listed under.
    const Awards awards = model.getSignAwards(model.getSignDay(day));

    // Column 1 is centred at 70 and column 2 at 200; at a width of 122 that leaves 8 between them.
    const auto group = grid.add(newGroup(), {columnPitch * column - 60, columnSize.height / 2});
    if (column > 1) {
        group->add(newImage("assets/image/other/rope2.png"), {0, -columnSize.height / 2 - 20});
        group->add(newImage("assets/image/other/rope2.png"), {0, columnSize.height / 2 + 20});
    }
    const auto button = group->add(
        ui::newButton({.image = "assets/image/button/btn21.png", .over = "assets/image/button/btn21_over.png"}));
    const auto highlight = group->add(newImage("assets/image/button/btn21_over.png"));
    highlight->isVisible = false;
    group->add(newImage("assets/image/tip/tip40.png"), {0, -columnSize.height / 2 + 90});
    const auto icons = group->add(newGroup(), {0, -columnSize.height / 2});
    icons->setScale(0.8);
    std::vector<Ref<Node>> lights;
    for (int k = 0; k < std::ssize(awards); ++k) {
        // These places are inside a group scaled to 0.8, so 700 falls 560 below the column's top
        // and each further award another 120.
        const Point place{0, 700 + 150.0 * k};
        icons->add(gUI::createIconWithNum(awards[k]), place);
        if (isToday) lights.push_back(glowAt(*icons, place));
    }
    const auto seal = group->add(newImage("assets/image/other/seal.png"), {0, 40});
    seal->isVisible = false;
    const auto number = group->add(gUI::createNumImg(day, {.imgType = 11}), {0, -columnSize.height / 2 + 90});
    // Moved left by half its own width, so that numbers of one and two digits are both centred.
    number->x = -number->bounds().width() / 2;
    // Added last, so it darkens everything else in the column; it stays invisible except on days
    // to come.
    const auto cover = group->add(newRect(columnSize, gColor::black));
    cover->alpha = 0;

    // With curDay 3, days 1 and 2 are sealed, day 3 is lit and day 4 onwards is dimmed. A past day
    // gets its seal whatever isSign says, as that is only looked at for today.
    if (day < curDay) {
        icons->isVisible = false;
        seal->isVisible = true;
        button->setEnabled(false);
    } else if (day > curDay) {
        cover->alpha = 0.6;
        button->setEnabled(false);
    } else {
        highlight->isVisible = true;
        animations::breathingAlpha(*highlight, {.showAlpha = 1, .hideAlpha = 0.6});
        if (model.data.isSign == 1) {
            button->isVisible = false;
            icons->isVisible = false;
            seal->isVisible = true;
            // The breathing must stop first, or it would go on changing the alpha set next.
            tween::cancel(*highlight);
            highlight->alpha = 1;
            button->setEnabled(false);
        }
    }
    if (!isToday || model.data.isSign == 1) return;

    // The raw pointers are to children of the group, which also owns the action.
    button->onRelease = {
        *group, [&hub, group = group.get(), button = button.get(), highlight = highlight.get(), icons = icons.get(),
                 seal = seal.get(), awards] {
            gMusic().playEffect("button");
            hub.model.reqSignInfo({*group, [&hub, group, button, highlight, icons, seal, awards] {
                                       hub.listener();
                                       icons->isVisible = false;
                                       button->setEnabled(false);
                                       tween::cancel(*highlight);
                                       highlight->alpha = 1;
                                       // The falling seal is a second one, laid over the hidden
                                       // seal of the column. When it lands the two are swapped, so
                                       // the column ends up just as it would when built after
                                       // signing.
                                       const auto loose = group->add(gUI::newClaimStamp(), seal->position());
                                       loose->setPicture("assets/image/other/seal.png");
                                       loose->stampWithAwards(awards, {.onLanded = {*group, [seal, loose] {
                                                                                        seal->isVisible = true;
                                                                                        loose->isVisible = false;
                                                                                    }}});
                                   }});
        }};
}

}  // namespace

Ref<Node> addBackground(Hub& hub, std::string_view path) {
    const auto background = hub.page.add(newImage(path), {pageSize.width / 2, 0}, anchor::top);
    background->setSize(pageSize);
    return background;
}

void addTitle(Hub& hub, std::string_view path) {
    // The title goes into gTitle, not into the page, so its place is counted from the top of the
    // screen: 74 + 40 = 114.
    hub.gTitle.add(newImage(path), {screen::width / 2, pageTop + 40});
}

std::vector<Ref<Node>> addAwardRow(Group& page, const Awards& awards, double y, std::vector<Ref<Node>>& lights) {
    layout::Nodes row;
    std::vector<Ref<Node>> icons;
    for (const AwardTuple& award : awards) {
        const auto icon = page.add(gUI::createIconWithNum(award), {0, y});
        row.push_back(icon);
        icons.push_back(icon);
    }
    // The icons all start at x 0 and are spread here with 25 between them. The glows take their
    // places from the icons' bounds, so they must come after this.
    layout::centerInX(screen::width / 2, row, 25);
    // Appends to the caller's list without clearing it; the icons themselves are returned, so the
    // caller can put out the glows alone.
    for (const auto& icon : icons) lights.push_back(glowAt(page, icon->bounds().centre()));
    return icons;
}

void createSign(Hub& hub, int index) {
    (void)index;
    addTitle(hub, "assets/image/title/title39.png");
    hub.page.add(newImage("assets/image/bg/bg85.png"), {pageSize.width / 2, 0}, anchor::top);
    const auto grid =
        hub.page.add(newScrollView({.size = {750, 1000}, .axes = ScrollAxes::horizontal, .padding = {0, 0, 10, 10}}),
                     {pageSize.width / 2, signTop}, anchor::top);
    // The mask is centred on the view, whose origin is its top edge; else it would cut the lower awards off.
    grid->setMask("assets/image/other/mask3.jpg").y = 500;
    for (int column = 1; column <= ActiveViewModel::signColumns; ++column) addSignColumn(hub, *grid, column);
    grid->setViewPosition({signStart(hub.model.data.curDay), 0});
}

void createFirstCharge(Hub& hub, int index) {
    (void)index;
    ActiveViewModel& model = hub.model;
    addTitle(hub, "assets/image/title/title34.png");
    addBackground(hub, "assets/image/bg/bg76.jpg");
    const auto figure = hub.page.add(servantFigure::createFullBody(24), {pageSize.width / 2, 480});
    figure->setScale(1.3);
    figure->setMask("assets/image/other/mask2.jpg").y = 220;

    const Awards awards = firstRechargeAwards();
    // Shared because the claim's action still needs the list after this function has returned.
    auto lights = std::make_shared<std::vector<Ref<Node>>>();
    addAwardRow(hub.page, awards, 930, *lights);
    const Point claimPlace{pageSize.width / 2, 1045};

    // Three states: without a recharge the button leads to the recharge view, a taken award shows
    // the stamp with its glows out, and otherwise the award can be claimed.
    if (!model.hasRecharged()) {
        const auto button = hub.page.add(
            ui::newButton({.image = "assets/image/button/btn20.png",
                           .over = "assets/image/button/btn20_over.png",
                           .onRelease = gUI::withClick({hub.page, [] { gFunc::gotoScene("home.rechargeView"); }})}),
            claimPlace);
        button->add(newImage("assets/image/title/title35.png"));
        return;
    }
    const auto stamp = hub.page.add(gUI::newClaimStamp(model.isFirstChargeTaken()), claimPlace);
    if (model.isFirstChargeTaken()) {
        for (auto& light : *lights) discard(light);
        return;
    }
    const auto button = hub.page.add(gUI::createCommonButton({.text = "領取獎勵"}), claimPlace);
    // The steps follow one another: the answer hides the button and starts the stamp, its landing
    // puts out the glows, and the servant is presented only when the stamp and its awards are
    // done.
    button->btn->onRelease = gUI::withClick(
        {*button, [&hub, button = button.get(), stamp, awards, lights] {
             hub.model.reqFirstChargeInfo(
                 {*button, [&hub, button, stamp, awards, lights] {
                      hub.listener();
                      button->isVisible = false;
                      stamp->stampWithAwards(awards,
                                             {.hold = 2000ms,
                                              .onLanded = {*stamp,
                                                           [lights] {
                                                               for (auto& light : *lights) discard(light);
                                                           }},
                                              .done = {*stamp, [] { gUI::showUnLockServant({.showTitle = true}); }}});
                  }});
         }});
}

}  // namespace tavorin::active
