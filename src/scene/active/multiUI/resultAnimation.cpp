/*
 * Builds the result of a contest between two areas: a box with a total for each, the own area on
 * the left, and a versus mark between them. When played, the boxes fly in, the own box's last
 * tween runs showVersus, and that runs verdict if the contest has ended. When not played, the same
 * two actions set the final state at once, before the group is returned. The group comes back
 * without a parent, so placing it is up to the caller.
 */
#include <fmt/format.h>

#include "gamelib/gFunc/formats.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/numImg.h"
#include "scene/active/multiUI/multiUI.h"
#include "tools/animations.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::multiUI {
namespace {

constexpr std::string_view art = "assets/image/scene/multiListRank/";
constexpr double boxesY = 235;
constexpr double ownRest = 187;
constexpr double otherRest = 560;
constexpr double flight = 374;
constexpr double overshoot = 63;
constexpr double stampScale = 1.5;

struct Box {
    Ref<Group> group;
    double rest = 0;
    double side = 1;  ///< −1 for the left.
};

// Builds one box at its resting place. Both numbers are moved left by half their width to centre
// them; the total's shift counts its 1.2 scale by hand, so the two factors must change together.
Box makeBox(Group& holder, const AreaTotal& area, bool isOwn) {
    const double rest = isOwn ? ownRest : otherRest;
    const auto box = holder.add(newGroup(), {rest, boxesY});
    box->add(newImage(fmt::format("{}titlebox/AreaBox{}.png", art, isOwn ? 1 : 2)));
    const std::string number = std::to_string(gFunc::getPlat(area.areaType)) + "q";
    const auto areaNumber = box->add(gUI::createNumImg(number, {.imgType = isOwn ? 39 : 38}), {0, -30});
    areaNumber->x -= areaNumber->width() / 2;
    const auto total =
        box->add(gUI::createNumImg(numlib::Y(static_cast<double>(area.total)), {.imgType = 5, .xSpan = -3}), {0, 30});
    total->setScale(1.2);
    total->x -= total->width() * 1.2 / 2;
    return {box, rest, isOwn ? -1.0 : 1.0};
}

}  // namespace

std::vector<AreaTotal> parseTotals(const Json& rows) {
    std::vector<AreaTotal> totals;
    for (const Json& row : rows.elements()) totals.push_back({row.integer(1), row.amount(2)});
    // A single row is dropped too, since the animation needs two sides.
    if (totals.size() < 2) return {{1, 0}, {2, 0}};
    return totals;
}

Ref<Group> createResultAnimation(const ResultOptions& options) {
    // A copy, because the own area may be swapped to the front below.
    std::vector<AreaTotal> totals = options.data.size() < 2 ? std::vector<AreaTotal>{{1, 0}, {2, 0}} : options.data;
    const int ownArea = model() ? multiRank::MultiListRankViewModel::areaType() : 0;
    // If neither area is the own one, the given order stays and the first takes the left side.
    if (totals[1].areaType == ownArea) std::swap(totals[0], totals[1]);

    const auto holder = newGroup();
    holder->add(newImage(fmt::format("{}other/vsUndercoat.png", art)), {screen::center.x, boxesY});
    const Box own = makeBox(*holder, totals[0], true);
    const Box other = makeBox(*holder, totals[1], false);
    const auto versus = holder->add(newImage(fmt::format("{}other/vs.png", art)), {screen::center.x, boxesY});
    versus->alpha = 0.01;

    // Equal totals give the win to the other area.
    const bool isOwnWin = totals[0].total > totals[1].total;
    const Box& winner = isOwnWin ? own : other;
    const Box& loser = isOwnWin ? other : own;
    Group& group = *holder;
    // Holds the two group handles by value, because the Box locals are gone by the time the tweens
    // end.
    const Action verdict{
        group, [&group, winner = winner.group, loser = loser.group, isPlay = options.isPlay] {
            if (!isPlay) {
                winner->add(newImage(fmt::format("{}other/win.png", art)))->setScale(stampScale);
                loser->setGray(true);
                return;
            }
            gMusic().playEffect("seal");
            // The lasting win image is added when the effect reports back; the loser turns grey
            // 150 ms later.
            animations::sealEffect(
                group, *winner,
                {.path = fmt::format("{}other/win.png", art),
                 .onListener = {group, [&group, winner, loser] {
                                    winner->add(newImage(fmt::format("{}other/win.png", art)))->setScale(stampScale);
                                    after(150ms, {group, [loser] { loser->setGray(true); }});
                                }}});
        }};
    const Action showVersus{
        group, [&group, versus, verdict, isEnd = options.isEnd, isPlay = options.isPlay] {
            if (!isPlay) {
                versus->alpha = 1;
                animations::breathingScale(*versus);
                if (isEnd) verdict();
                return;
            }
            // At the end of the contest verdict brings its own sound, so this one is left out.
            if (!isEnd) gMusic().playEffect("raidHit2");
            tween::to(*versus, {.alpha = 1, .time = 200ms, .onComplete = {group, [versus, verdict, isEnd] {
                                                                              animations::breathingScale(*versus);
                                                                              if (isEnd) verdict();
                                                                          }}});
        }};
    if (!options.isPlay) {
        showVersus();
        return holder;
    }
    for (const Box* box : {&own, &other}) {
        // The own box starts at 187 - 374 = -187, runs on to 250 and settles at 187; the other
        // goes from 934 through 497 to 560.
        box->group->x = box->rest + box->side * flight;
        // Both boxes take 400 ms, so one callback is enough; a second would run the verdict twice.
        const bool isOwn = box == &own;
        tween::chain(*box->group, {{.x = box->rest - box->side * overshoot, .time = 300ms},
                                   {.x = box->rest, .time = 100ms, .onComplete = isOwn ? showVersus : Action{}}});
    }
    return holder;
}

}  // namespace tavorin::multiUI
