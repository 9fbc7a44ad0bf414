/*
 * Decides which newly opened feature to point out, and puts a spotlight over its building. A check
 * walks the caller's candidates in order, passes over those that are finished, have no
 * configuration row or do not meet their condition, and shows the first one left. Showing also
 * reports the hint to the server, and only a successful reply marks it finished, both in the set
 * used here and in the player data from which init() fills that set.
 */
#include "gamelib/gHint.h"

#include <algorithm>
#include <array>

#include "data/clientData.h"
#include "engine/display/stage.h"
#include "gamelib/gNet.h"
#include "gamelib/roleReport.h"
#include "gamelib/taps.h"
#include "gamelib/tutorial/spotlight.h"
#include "model/userModel.h"

namespace tavorin {
namespace {

/// In the order of `Hint`.
constexpr std::array holes = {
    Bounds::around({640, 708}, {162, 260}), Bounds::around({380, 980}, {180, 300}),
    Bounds::around({640, 800}, {162, 330}), Bounds::around({400, 675}, {165, 130}),
    Bounds::around({640, 690}, {162, 260}), Bounds::around({400, 880}, {180, 220}),
    Bounds::around({400, 960}, {200, 240}), Bounds::around({400, 790}, {170, 160}),
    Bounds::around({400, 710}, {180, 160}), Bounds::around({400, 630}, {180, 160}),
    Bounds::around({270, 620}, {140, 100}),
};

// Levels and counts are met at `cNum` itself, but a map only beyond it: with `cNum` 5, an
// `officeLV` of 5 is enough, while `mapID` has to be 6.
bool isMet(const UnlockCondition& condition) {
    const PlayerData& player = userModel().data;
    switch (condition.cType) {
        case UnlockType::officeLevel: return player.officeLV >= condition.cNum;
        case UnlockType::mapPassed: return player.map.mapID > condition.cNum;
        case UnlockType::servants: return std::ssize(userModel().getUnLockServant()) >= condition.cNum;
        case UnlockType::adultChildren: return (player.isHadAdultChild ? 1 : 0) >= condition.cNum;
        case UnlockType::children: return std::ssize(player.childs) >= condition.cNum;
    }
    // A `cType` without a case above sets no demand, so its feature counts as open.
    return true;
}

const SceneUnlock* featureOf(Hint hint) {
    const auto& features = clientData().data().sceneUnlockConfig;
    const auto found = std::ranges::find(features, static_cast<int>(hint), &SceneUnlock::id);
    return found == features.end() ? nullptr : &*found;
}

}  // namespace

Hints::Hints() : group(stage().add(newGroup())) {
    gFunc::setTap(*group, {*this, [this] { group->clear(); }}, {.pressedScale = 1});
}

void Hints::init() {
    PlayerData& player = userModel().data;
    // Emptied first, so that a further call for another role does not inherit finished hints.
    tIsFinish_.clear();
    for (const int id : player.tLockScene) tIsFinish_.insert(static_cast<Hint>(id));

    // These features explain themselves in pictures only during the login in which their hint appears.
    player.isYamenGuide |= tIsFinish_.contains(Hint::yamen);
    player.isFindGuide |= tIsFinish_.contains(Hint::visits);
    player.isMarryGuide |= tIsFinish_.contains(Hint::marriage);
}

std::optional<Hint> Hints::checkTrigger(std::initializer_list<Hint> hints) {
    for (const Hint hint : hints) {
        const SceneUnlock* feature = featureOf(hint);
        if (tIsFinish_.contains(hint) || !feature || !isMet(feature->condition)) continue;
        show(hint, *feature);
        return hint;
    }
    return {};
}

// Row ids start at 1 and `holes` at 0, so id 4 takes the hole at index 3; `at` throws for an id
// beyond the table.
void Hints::show(Hint hint, const SceneUnlock& feature) {
    group->clear();
    // The lines lie over the dark area, which would swallow a tap on them before the layer sees it.
    group->add(newSpotlight({.canTouchArea = holes.at(feature.id - 1),
                             .plain = {"解鎖新功能：" + feature.name, feature.text},
                             .onLinesTapped = {*this, [this] { group->clear(); }}}));
    // Until this reply arrives the hint still counts as due, so after a failed report a later
    // check shows it again.
    gNet().call(
        {.cmd = "010105", .data = {{"sceneID", feature.id}}, .ackFunc = {*this, [this, hint] { finish(hint); }}});
}

void Hints::finish(Hint hint) {
    if (hint == Hint::prisoners) submitExtraData(RoleReport::prisonOpened);
    if (hint == Hint::yamen) submitExtraData(RoleReport::yamenOpened);
    tIsFinish_.insert(hint);
    userModel().data.tLockScene.push_back(static_cast<int>(hint));
}

}  // namespace tavorin
