/*
 * Builds the welfare page of one VIP level: its figures, its awards and, depending on the player,
 * a stamp, a way to the store or a claim button. The tab row supplies the level, and the unlock
 * table tells whether a servant, a wife or both come with it. That kind steers the figures drawn,
 * the office level asked for and the celebration at the end. A claim runs from the button through
 * the hub's model, then to the stamp, and last to the celebration.
 */
#include <fmt/format.h>

#include "data/tables/playerTables.h"
#include "gamelib/celebrations.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/active/hub.h"
#include "scene/active/welfareTables.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

/// A wife comes with the welfare only from this office level.
constexpr int wifeOfficeLV = 2;

// Chosen by the tab's ID, which is not the VIP level; tabs without a case share the last picture.
std::string_view backgroundOf(int tabID) {
    switch (tabID) {
        case 4: return "assets/image/bg/bg178.jpg";
        case 7: return "assets/image/bg/bg201.jpg";
        case 8: return "assets/image/bg/bg202.jpg";
        case 9: return "assets/image/bg/bg213.jpg";
        case 10: return "assets/image/bg/bg208.jpg";
        case 11: return "assets/image/bg/bg214.jpg";
        case 12: return "assets/image/bg/bg209.jpg";
        case 15: return "assets/image/bg/bg255.jpg";
        default: return "assets/image/bg/bg256.jpg";
    }
}

// True for a wife alone and for a servant with a wife, the two kinds that ask for an office level.
bool givesWife(VipUnlock::Kind kind) {
    return kind != VipUnlock::servant;
}

void addFigures(Hub& hub, const VipUnlock& unlock, int level) {
    Group& page = hub.page;
    // The mask is set first and then shifted; each kind of figure needs its own offset because the
    // art differs in size and scale.
    const auto masked = [](Node& figure, double maskY) { figure.setMask("assets/image/other/mask2.jpg").y = maskY; };
    switch (unlock.kind) {
        case VipUnlock::servant: {
            const auto servant = page.add(servantFigure::createFullBody(unlock.id), {375, 480});
            servant->setScale(1.3);
            masked(*servant, 230);
            break;
        }
        case VipUnlock::wife: {
            const auto wife = page.add(wifeFigure::createFullBody(unlock.id), {375, 480});
            wife->setScale(0.76);
            masked(*wife, 440);
            break;
        }
        // With both, `id` is the servant and `secondID` the wife. They stand left and right of the
        // centre line at 375, where the single figures stand.
        case VipUnlock::servantAndWife: {
            const auto wife = page.add(wifeFigure::createFullBody(unlock.secondID), {250, 480});
            wife->setScale(0.64);
            masked(*wife, 460);
            const auto servant = page.add(servantFigure::createFullBody(unlock.id), {500, 480});
            servant->setScale(1.36);
            masked(*servant, 230);
            // Both captions are picked by level, so a further level with a servant and a wife
            // needs its own pair of pictures.
            page.add(newImage(fmt::format("assets/image/other/txtleft{}.png", level)), {90, 330});
            page.add(newImage(fmt::format("assets/image/other/txtright{}.png", level)), {660, 330});
            page.add(newImage("assets/image/other/gift.png"), {375, 760});
            break;
        }
    }
}

// For a servant with a wife the two displays follow one another: the wedding comes first and takes
// the welcome as its continuation. There the wife is `unLockOtherID`, whereas for a wife alone she
// is `unLockID`.
void celebrate(const VipClaim& claim) {
    const Action welcome{userModel(), [] { gUI::showUnLockServant({.showTitle = true}); }};
    switch (claim.kind) {
        case VipUnlock::servant: return welcome();
        case VipUnlock::wife: return gUI::marryAnimations(claim.unLockID);
        case VipUnlock::servantAndWife: return gUI::marryAnimations(claim.unLockOtherID, welcome);
    }
}

}  // namespace

void VIPWelfare(Hub& hub, int index) {
    const TabRow& row = hub.row(index);
    const int level = row.sub;
    const auto unlock = ActiveViewModel::vipUnlockFormat.find(level);
    // A level missing from the table leaves the page empty: this comes before the title and
    // everything else.
    if (unlock == ActiveViewModel::vipUnlockFormat.end()) return;
    const VipUnlock::Kind kind = unlock->second.kind;
    const PlayerData& player = userModel().data;

    addTitle(hub, "assets/image/title/title119.png");
    addBackground(hub, backgroundOf(row.id));
    addFigures(hub, unlock->second, level);
    const Awards awards = vipWelfareAwards(level);
    // Shared, since the claim's callbacks use the lights long after this function has returned;
    // `addAwardRow` fills the list.
    auto lights = std::make_shared<std::vector<Ref<Node>>>();
    addAwardRow(hub.page, awards, level >= 9 ? 920 : 930, *lights);
    const Point claimPlace{375, 1050};
    const auto stamp = hub.page.add(gUI::newClaimStamp(), claimPlace);

    // False means there is nothing left to claim: the stamp stands from the start, the lights
    // around the awards go out, and neither the hint nor a button is built.
    if (!hub.model.getVipAward(level)) {
        stamp->isVisible = true;
        for (auto& light : *lights) discard(light);
        return;
    }
    // Holds the hint and the button together, so that one shift moves both and one removal clears
    // both after the claim.
    const auto group = hub.page.add(newGroup());
    const VipRow* vip = userModel().getVipConfig(level);
    // What is still to be recharged, never below zero: a level at 100 with 30 paid leaves 70, with
    // 120 paid it leaves 0. Without a row for the level the threshold counts as 0.
    const Amount missing = std::max<Amount>((vip ? vip->minRMB : 0) - player.RMB, 0);
    const auto line = group->add(newText(fmt::format("距離VIP{}還需充值CNY：{}{}", level, missing,
                                                     givesWife(kind) ? "（官品達到正九品可領取）" : ""),
                                         {.size = 26, .color = gColor::grayYellow}),
                                 {375, 1000});
    // The hint is hidden when the player is more than one level short: for level 5 it shows from
    // VIP 4 on, not at VIP 3. Levels 1 and 2 show it to everyone. Without the hint, the button
    // moves down by 20.
    if (level > 2 && player.vipLV < level - 1) {
        line->isVisible = false;
        group->y += 20;
    }
    // Below the level the button leads to the store and the function ends, so the claim button
    // exists just for players who have reached it.
    if (player.vipLV < level) {
        const auto button = group->add(
            ui::newButton({.image = "assets/image/button/btn20.png",
                           .over = "assets/image/button/btn20_over.png",
                           .onRelease = gUI::withClick({*group, [] { gFunc::gotoScene("home.rechargeView"); }})}),
            claimPlace);
        button->add(newImage("assets/image/title/title35.png"));
        return;
    }
    const auto button = group->add(gUI::createCommonButton({.text = "領取獎勵"}), claimPlace);
    // Bound to the group, which it holds as a plain pointer. The hub is held by reference and must
    // therefore outlive the page's button.
    button->btn->onRelease = {*group, [&hub, level, kind, awards, lights, group = group.get(), stamp] {
                                  gMusic().playEffect("button");
                                  // Read at the tap, not when the page was built, so a promotion
                                  // in the meantime counts. Level 2 is enough; a servant alone
                                  // asks for no office level.
                                  if (givesWife(kind) && userModel().data.officeLV < wifeOfficeLV)
                                      return void(gUI::toast("官品達到正九品即可領取"));
                                  const auto claimed = [&hub, awards, lights, group, stamp](const VipClaim& claim) {
                                      // The hub is told first, then the group goes, and with it
                                      // the button, so the claim cannot be sent twice from this
                                      // page.
                                      hub.listener();
                                      group->remove();
                                      // They rise from the button's place, where the stamp now stands: above it.
                                      stamp->stampWithAwards(awards,
                                                             {.hold = 2000ms,
                                                              .onLanded = {*stamp,
                                                                           [lights] {
                                                                               for (auto& light : *lights)
                                                                                   discard(light);
                                                                           }},
                                                              .done = {userModel(), [claim] { celebrate(claim); }}});
                                  };
                                  hub.model.reqVIP3(level, awards, {*group, claimed});
                              }};
}

}  // namespace tavorin::active
