/*
 * Decides which of a fixed list of activities the player is offered now, and with which pictures,
 * red dot and entry conditions. `offeredActivities` goes through the candidates in display order,
 * and the helpers ask a view-model or the player state and return nothing for what is closed.
 * Scene names are kept as views, also inside the `isStillOpen` callbacks, so they must be literals
 * or other text that outlives the offers.
 */
#include "gamelib/activities/fixedActivities.h"

#include <fmt/format.h>

#include <array>

#include "data/runtimeData.h"
#include "gamelib/activities/activityModels.h"
#include "model/userModel.h"

namespace tavorin {
namespace {

using Offer = std::optional<FixedActivity>;

constexpr std::string_view welfareScene = "active.activeView";

struct VipIcon {
    int value;  ///< Of `isOpenVipIcon`.
    int icon;
    int activeType;
};

// A value without a row, such as 0 or 1, gives no icon. A value of 5 finds `{5, 95, 9}`: button
// picture 95, and the scene opened with `activeType` 9.
constexpr std::array<VipIcon, 10> vipIcons{{{WelfareActivity::firstRechargeIcon, 68, 2},
                                            {2, 83, 7},
                                            {3, 69, 4},
                                            {4, 84, 8},
                                            {5, 95, 9},
                                            {6, 93, 10},
                                            {7, 96, 11},
                                            {8, 94, 12},
                                            {9, 119, 15},
                                            {10, 120, 16}}};

/// By the numbers of its pictures.
struct Art {
    int icon;
    int title;
};

FixedActivity entry(std::string_view scene, Art art, SceneParams params = {}) {
    return {.icon = fmt::format("assets/image/button/btn{}.png", art.icon),
            .title = fmt::format("assets/image/tip/tip{}.png", art.title),
            .scene = scene,
            .params = std::move(params)};
}

bool isOpen(std::string_view scene) {
    const auto model = gFunc::getModel(scene);
    return model && model->getIsOpen();
}

Offer whileOpen(std::string_view scene, Art art) {
    return isOpen(scene) ? Offer(entry(scene, art)) : std::nullopt;
}

Offer withAwards(std::string_view scene, Art art, RedSlot slot) {
    Offer offer = whileOpen(scene, art);
    // Leaves before the lines below reach into an empty offer.
    if (!offer) return {};
    offer->isRed = userModel().sceneData.isRed(slot);
    // Asks the model again at each call, as the activity may close while its button is still
    // shown.
    offer->isStillOpen = [scene] { return isOpen(scene); };
    return offer;
}

Offer recruiting(ActiveFamily kind, Art art) {
    constexpr std::string_view scene = "active.recruitingView";
    const auto model = gFunc::getModel(scene).as<RecruitingActivity>();
    if (!model || !model->getIsOpen(kind)) return {};
    // The kind travels as `openType`, so that one scene serves several recruiting buttons.
    FixedActivity offer = entry(scene, art, {.openType = static_cast<int>(kind)});
    offer.isRed = model->getIsAddRed(kind);
    offer.isStillOpen = [model, kind] { return model->getIsOpen(kind); };
    return offer;
}

Offer vipWelfare() {
    const auto model = gFunc::getModel(welfareScene).as<WelfareActivity>();
    if (!model) return {};
    const auto row = std::ranges::find(vipIcons, model->isOpenVipIcon(), &VipIcon::value);
    if (row == vipIcons.end()) return {};

    const bool isFirstRecharge = row->value == WelfareActivity::firstRechargeIcon;
    FixedActivity offer =
        entry(welfareScene, {row->icon, isFirstRecharge ? 126 : 127}, {.activeType = row->activeType});
    const PlayerData& player = userModel().data;
    // For the first recharge the slot is read the other way round: once it is set, the dot goes
    // out. A level's icon turns red only from that level on: with `vipLV` 4, the icon of level 5
    // stays plain and `getVipAward` is not even asked.
    offer.isRed = isFirstRecharge ? player.RMB > 0 && !userModel().sceneData.isRed(RedSlot::firstRechargeTaken)
                                  : row->value <= player.vipLV && model->getVipAward(row->value);
    return offer;
}

Offer demonHunt() {
    Offer offer = whileOpen("map.rootDemonView", {126, 175});
    // A level missing from the player's data counts as 0.
    if (offer) offer->officeLV = userModel().data.demonOpenOfficeLV.value_or(0);
    return offer;
}

}  // namespace

std::vector<FixedActivity> offeredActivities() {
    const bool isReduced = runtimeData().other().tiaoguo == 1;
    std::vector<FixedActivity> offered;
    // The whole list is built before the loop starts, so a candidate is worked out even if its
    // scene is then left out.
    for (const Offer& offer : {
             withAwards("active.rechargeAwardView", {26, 98}, RedSlot::rechargeAwards),
             withAwards("active.atlistRankView", {43, 95}, RedSlot::rankSprint),
             recruiting(ActiveFamily::recruiting1, {44, 96}),
             recruiting(ActiveFamily::recruiting2, {56, 122}),
             recruiting(ActiveFamily::recruiting3, {59, 123}),
             withAwards("active.limitAwardView", {45, 97}, RedSlot::limitAwards),
             isReduced ? Offer() : vipWelfare(),
             isReduced ? Offer() : offeredCard(),
             whileOpen("active.multiListRankView", {106, 150}),
             whileOpen("active.specialFundsView", {115, 159}),
             demonHunt(),
         }) {
        if (offer && gFunc::hasScene(offer->scene)) offered.push_back(*offer);
    }
    return offered;
}

std::optional<FixedActivity> offeredCard() {
    const GameTime now = timelib::getCurTime();
    const SceneData& cards = userModel().sceneData;
    // A card still runs at its very end time. With `now` at 400, the month's end at 500 and the
    // year's at 300, this test fails and the next one offers the year's card.
    if (now > cards.monthOvertime) return entry(welfareScene, {98, 149}, {.activeType = 3});
    if (now > cards.yearOvertime) return entry(welfareScene, {99, 148}, {.activeType = 13});
    return {};
}

}  // namespace tavorin
