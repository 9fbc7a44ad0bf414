/*
 * Shows one main mission with its progress and awards, and a button that either leads to its
 * screen or claims it. A claim runs in a chain: claim() sends the request under a blocking layer,
 * stamp() seals the button and shows the awards, and showNextMission() redraws the same dialog for
 * the mission that the reply stored. The dialog works on its own copy, shown_, because the shared
 * mission changes during the claim. The events keep the badge outside in step.
 */
#include "scene/home/home/mainMissionDialog.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "engine/widgets/scrollView.h"
#include "gamelib/celebrations.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::home {
namespace {

constexpr int iconsPerRow = 4;
/// Beyond this the dialog would outgrow the screen, and its awards scroll instead.
constexpr int mostRows = 8;
constexpr Color labelColor = gColor::hex("fffcdd");

// Both numbers of an office-level mission are levels, so they appear as the names of the offices.
std::string progressText(const MainMission& mission) {
    const auto text = [&](Amount value) {
        return mission.isOfficeLevel ? UserModel::getOfficeName(Json(value).asInteger()) : std::to_string(value);
    };
    return fmt::format("({}/{})", text(mission.progress), text(mission.target));
}

Ref<Group> newTexts(const MainMission& mission) {
    constexpr double lineHeight = 38;
    auto texts = newGroup();
    const auto addLine = [&](const Ref<Node>& line) {
        // The count is read before the line is added, so the first line lies at 0, the second at
        // 38 and the third at 76.
        texts->add(line, {0, texts->numChildren() * lineHeight}, anchor::left);
    };
    addLine(
        newText(fmt::format("{}.【{}】", mission.number, mission.title), {.size = 26, .color = gColor::deepYellow}));
    addLine(newText("任務：" + mission.task, {.size = 26}));
    addLine(ui::newMultiText({.texts = {{"目標：", labelColor},
                                        {progressText(mission), gColor::hex(mission.isReached ? "00ff00" : "ff0000")}},
                              .size = 26}));
    addLine(newText("獎勵：", {.size = 26, .color = labelColor}));
    return texts;
}

Ref<Node> newAwardGrid(const Awards& awards, double height) {
    const auto grid = newScrollView({.size = {630, height}});
    for (int index = 0; index < std::ssize(awards); ++index) {
        const Point place = Point(90, 58) + layout::gridOffset(index, iconsPerRow, {150, 130});
        grid->add(gUI::createIconWithNum(awards[index]), place, anchor::center);
        grid->add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = endless}), place);
    }
    return grid;
}

}  // namespace

// The pointer leads into the shared scene data, where the reply to a claim assigns the next
// mission. Ask again after a request instead of keeping it.
const MainMission* currentMainMission() {
    const std::optional<MainMission>& mission = userModel().sceneData.mainMission;
    return mission && !mission->isAllDone ? &*mission : nullptr;
}

MainMissionDialog::MainMissionDialog(Ref<HomeViewModel> model, Events events)
    : Popup(0.7), model_(std::move(model)), events_(std::move(events)) {
    refresh(*currentMainMission());
    popIn();
}

void MainMissionDialog::refresh(const MainMission& mission) {
    // Copied, since stamp() still needs these awards when the shared mission has already moved on.
    shown_ = mission;
    // Rounded up: 4 awards take one row, 5 take two.
    const int rows = (static_cast<int>(mission.awards.size()) + iconsPerRow - 1) / iconsPerRow;
    // The base height of 500 holds the first row, and each further one adds 100. Two rows give a
    // box of 600 with its top at -300. No awards count as one row, and from eight rows on the box
    // stays at 1200.
    const double extra = (std::clamp(rows, 1, mostRows) - 1) * 100;
    const double top = -(500 + extra) / 2;

    // This runs again for the next mission, so the old box has to go. The award effects are in
    // effects_, a child of the dialog itself, and can play on over the new box.
    panel().clear();
    const auto box = panel().add(gUI::createCommonBox(700, 500 + extra));
    box->addTitle("assets/image/title/title112.png");
    box->btnClose->onRelease = closeAction(events_.onClosed);
    box->add(ui::newSprite9Image("assets/image/image9/image14.png", {650, 330 + extra}), {0, top + 64}, anchor::top);
    box->add(newTexts(mission), {-305, top + 90});
    // The centre moves down by half of what the frame grows, which keeps its upper edge at top +
    // 224 for any number of rows.
    const Point awardsPlace(0, top + 309 + extra / 2);
    box->add(ui::newSprite9Image("assets/image/bg/bg171.png", {0, 170 + extra}), awardsPlace);
    box->add(newAwardGrid(mission.awards, 140 + extra), awardsPlace);

    const gUI::CommonButtonOptions claimButton{
        .text = "領取", .width = 151, .height = 64, .onRelease = {*this, [this] { claim(); }}};
    const gUI::CommonButtonOptions goButton{
        .text = "前往", .width = 151, .height = 64, .btnType = 36, .onRelease = gUI::withClick({*this, [this] {
                                                                                                    go();
                                                                                                }})};
    // The box is centred on 0, so -top is its lower edge and the button's centre lies 56 above it.
    // stamp() later takes this place for the seal.
    button_ = box->add(gUI::createCommonButton(mission.isReached ? claimButton : goButton), {0, -top - 56});
}

void MainMissionDialog::go() const {
    // A key without an entry in the table leaves the button without effect.
    if (const JumpTarget* target = lookUp(clientData().data().gotoScene, shown_.jumpKey))
        gFunc::gotoScene(target->address, {.isLight = HomeViewModel::isLight(shown_.highlight)});
}

void MainMissionDialog::claim() {
    // Covers the dialog while the request is under way, so that a second tap can't claim again. A
    // failure lifts it, and the player can retry.
    blocker_ = add(ui::newMaskLayer());
    model_->reqMainMission({*this, [this](bool isServantUnlocked) { stamp(isServantUnlocked); }},
                           {*this, [this] { discard(blocker_); }});
}

void MainMissionDialog::stamp(bool isServantUnlocked) {
    // A request that was lost and then sent again has given up its blocker.
    if (!blocker_) blocker_ = add(ui::newMaskLayer());
    // By now the model has granted the awards and stored the next mission, so the owner can
    // refresh from the user model.
    events_.onClaimed();
    gMusic().playEffect("button");
    // The seal needs the button's parent and position, so it is added before the button is
    // discarded.
    const auto seal = button_->parent()->add(gUI::newClaimStamp(false, 0.7), button_->position());
    discard(button_);
    seal->stamp({*this, [this, isServantUnlocked] {
                     effects_->add(gUI::createAwardFullEffect(shown_.awards));
                     if (isServantUnlocked) gUI::showUnLockServant({.showTitle = true});
                     // The blocker stays through this pause too, so nothing can be tapped before
                     // the next mission is there.
                     after(500ms, {*this, [this] { showNextMission(); }});
                 }});
}

void MainMissionDialog::showNextMission() {
    // Lifted in both cases. After the last mission the dialog stays open with the sealed one, and
    // the player closes it.
    discard(blocker_);
    if (const MainMission* next = currentMainMission()) {
        events_.onNextMission();
        refresh(*next);
    } else {
        gUI::toast("所有主線任務已完成！");
    }
}

}  // namespace tavorin::home
