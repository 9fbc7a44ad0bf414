/*
 * Builds the pop-up with the personal ranking of both areas, and the player's own line below the
 * list. It sends no request: the rows, place and growth are those already in the bound model, so
 * the ranking must have been fetched first. The rows are copied into the list's cell callback,
 * while the own line is written once from the model, the user data and the logged-in area. Opening
 * and closing animate the panel, and the view removes itself once the closing has finished.
 */
#include <fmt/format.h>

#include "data/runtimeData.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/playerInfo.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "model/userModel.h"
#include "scene/active/multiUI/multiUI.h"
#include "tools/animations.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::multiUI {
namespace {

// The colours tell areas apart, not players: all rows from the player's own area share the first
// one.
constexpr Color mineColor = gColor::hex("7ebae8");
constexpr Color theirsColor = gColor::hex("df320a");

// Heads the value column with what the contest compares. Types other than 1 and 2 take the last
// word, which is meant for type 3.
std::string metricOf(int type) {
    switch (type) {
        case 1: return "勢力";
        case 2: return "親密";
        default: return "衙門分數";
    }
}

void addOwnLine(Group& view, const multiRank::MultiListRankViewModel& contest) {
    // The value is set 20 to the right of its plate's left edge. Positions count from the panel's
    // centre and form two columns, at -330 and 20, and two rows, at 420 and 475.
    const auto labelled = [&view](std::string_view label, std::string_view value, Color color, Point at) {
        view.add(newImage("assets/image/other/infobase.png"), at, anchor::left);
        view.add(gUI::createLabelledValue(label, value, color), {at.x + 20, at.y});
    };
    labelled("昵稱：", userModel().data.nickName, gColor::yellow, {-330, 420});
    labelled("區服：", gFunc::getPlatString(runtimeData().areaType), gColor::yellow, {20, 420});
    const std::string place = contest.myPlace().text();
    // A player without a place gets the list's own wording for place 0, while "10000+" is shown as
    // it stands.
    labelled("排名：", place.empty() ? gUI::shownPlace(0) : place, gColor::green, {-330, 475});
    // Growth may pass 32 bits. A double still holds whole numbers exactly up to 2^53.
    labelled("分數漲幅：", numlib::Y(static_cast<double>(contest.myGrowth())), gColor::green, {20, 475});
}

}  // namespace

Ref<Group> createRankView(int type) {
    const auto view = newGroup();
    multiRank::MultiListRankViewModel* contest = model();
    if (!contest) return view;
    view->add(ui::newMaskLayer(0.5))->blockTouches();
    const auto panel = view->add(newGroup(), {375, 667});
    panel->add(newImage("assets/image/scene/multiListRank/bg/bg9.png"));
    panel->add(newImage("assets/image/box/box109.png"), {0, -470});
    panel->add(newImage("assets/image/title/title186.png"), {0, -475});

    // A copy, because the list asks for cells after this function has returned, and a later fetch
    // may replace the model's rows. The row count is taken from the same copy, so the two agree.
    const std::vector<multiRank::RankRow> rows = contest->playerRows();
    const int mine = multiRank::MultiListRankViewModel::areaType();
    gUI::RankLook look{.rowHeight = 70, .headColor = gColor::deepYellow, .hasHeadBar = false};
    look.badge.color = gColor::white;
    look.divider = "assets/image/other/rule9.png";
    panel->add(make<gUI::RankList>(
                   {.size = {750, 655},
                    .columns = {{"排名", -280}, {"玩家昵稱", -90}, {"區服", 100}, {metricOf(type), 260}},
                    .rowCount = std::ssize(rows),
                    .cellsOf = {*view,
                                [rows, mine, owner = &*view](int place) -> gUI::RankCells {
                                    // Places count from 1, so place 1 reads index 0.
                                    const multiRank::RankRow& row = rows[static_cast<std::size_t>(place - 1)];
                                    const Color color = row.areaType == mine ? mineColor : theirsColor;
                                    // The ID and area are copied for the later press. Both are
                                    // passed on, as the rows come from two areas.
                                    gUI::RankCell name(row.nickName, {*owner, [id = row.userID, area = row.areaType] {
                                                                          gUI::playerInfo(id, area);
                                                                      }});
                                    gUI::RankCell area(gFunc::getPlatString(row.areaType));
                                    gUI::RankCell value(numlib::Y(static_cast<double>(row.growth)));
                                    for (gUI::RankCell* cell : {&name, &area, &value}) cell->color = color;
                                    // Three cells for four columns: the place column gets none
                                    // from here.
                                    return {name, area, value};
                                }},
                    .look = look}),
               {0, -390});
    addOwnLine(*panel, *contest);

    Group& self = *view;
    panel->add(ui::newButton({.image = "assets/image/button/btn112.png",
                              .onRelease = gUI::withClick(
                                  {self,
                                   [&self, panel] {
                                       // The view goes when the animation completes; removing it
                                       // at once would cut the animation off. The mask is the
                                       // panel's sibling, so it stays in place and blocks touches
                                       // until then.
                                       animations::popOut(*panel, {.onComplete = {self, [&self] { self.remove(); }}});
                                   }})}),
               {330, -470});
    // Started last, when the panel has all its children, so that they appear together.
    animations::popIn(*panel);
    return view;
}

}  // namespace tavorin::multiUI
