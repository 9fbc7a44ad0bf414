/*
 * Lays out the hall from what the model holds at construction: the room map, the bars over it, a
 * hint if no room is open, and the last study's settlement. A room picked on the map and one
 * joined by number both pass through `enterRoom`, which asks the server before `showRoom` adds the
 * study room to the hall. A newly created room goes straight to `showRoom`, because the reply to
 * its creation has already filled the model's room on show. Afterwards only the research button is
 * rebuilt; the room list and the cool-down stay as they were built.
 */
#include "scene/map/academy/academyHall.h"

#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "scene/map/academy/academyPictures.h"
#include "scene/map/academy/createRoomDialog.h"
#include "scene/map/academy/joinDialog.h"
#include "scene/map/academy/researchPanel.h"
#include "scene/map/academy/roomMap.h"
#include "scene/map/academy/settlementDialog.h"
#include "scene/map/academy/studyRoom.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::academy {
namespace {

constexpr double bottomY = 1294;

}  // namespace

AcademyHall::AcademyHall(AcademyViewModel& model) : model_(model) {
    add(createRoomMap(model.data().roomList, {*this, [this](Amount teamID) { enterRoom(teamID); }}));
    addTop();
    if (model.data().roomList.empty()) addEmptyHint();
    addBottom();
    settle();
}

void AcademyHall::addTop() {
    add(newImage("assets/image/bg/bg125.png"), {}, anchor::topLeft)->blockTouches();
    add(newPicture("title/5.png"), {screen::center.x, 44});
    research_ = add(newGroup(), {80, 165});
    // Needs `research_` to be set, since the refresh begins by clearing that group.
    refreshBtn();
    insertWithTag(
        "btnClose",
        ui::newButton({.image = "assets/image/button/btn67.png", .onRelease = gUI::withClick({*this, gUI::homeORmap})}),
        {700, 46});
}

// Clears the group and builds it anew, so it can run any number of times. The research panel gets
// it as its callback, which lets the glow appear or vanish after the level or the experience has
// changed.
void AcademyHall::refreshBtn() {
    constexpr Point labelPlace{0, 50};
    const auto openPanel = [this] { add(make<ResearchPanel>(model_, Action{*this, [this] { refreshBtn(); }})); };
    research_->clear();
    research_->insertWithTag("btnResearch", ui::newButton({.image = "assets/image/button/btn71.png",
                                                           .onRelease = gUI::withClick({*this, openPanel})}));
    research_->add(newImage("assets/image/button/btn113.png"), labelPlace);
    if (!model_.getIsBookUpgrade()) return;
    const auto glow = research_->add(newImage("assets/image/button/btn113_over.png"));
    animations::breathingAlpha(*glow, {.showAlpha = 0.8, .hideAlpha = 0.2});
}

void AcademyHall::addEmptyHint() {
    add(newImage("assets/image/otherRole/alliance/role1.png"), {200, 900});
    const auto bubble = add(newGroup(), {510, 700});
    bubble->add(newPicture("other/bubble.png"));
    bubble->add(newText("暫無學習隊伍，大人\n可自行創建隊伍學習", {.size = 28, .color = gColor::hex("431c02")}),
                {8, 0});
    bubble->onTap(gUI::withClick({*bubble, [bubble] { animations::popIn(*bubble); }}));
}

void AcademyHall::addBottom() {
    add(newPicture("bg/12.png"), {0, screen::height}, anchor::bottomLeft)->blockTouches();
    if (model_.data().coolTime > 0) addCoolDown();

    // The creation callback brings no room number, so 0 is passed and the flag marks the room as
    // new.
    const auto create = [this] { add(make<CreateRoomDialog>(model_, Action{*this, [this] { showRoom(0, true); }})); };
    const auto join = [this] {
        add(make<JoinDialog>(model_, JoinDialog::EnterRoom{*this, [this](Amount teamID) { enterRoom(teamID); }}));
    };
    add(gUI::createCommonButton({.text = "創建隊伍", .onRelease = gUI::withClick({*this, create})}), {120, bottomY});
    add(gUI::createCommonButton({.text = "編號加入", .onRelease = gUI::withClick({*this, join})}), {630, bottomY});
}

void AcademyHall::addCoolDown() {
    const TextStyle style{.size = 24, .color = gColor::deepYellow};
    // Label and time are anchored right and left at the same point, so they meet there however
    // wide the time gets. The whole line hides when the count ends.
    const auto line = add(newGroup(), {385, bottomY});
    line->add(newText("冷卻時間：", style), {}, anchor::right);
    gFunc::countDown(line->add(newText("", style), {}, anchor::left), model_.data().coolTime,
                     {*line, [line] { line->isVisible = false; }});
}

// The room is shown only from the callback, when `mappingRoom` has stored its members and notices.
void AcademyHall::enterRoom(Amount teamID) {
    model_.reqEnterRoom(teamID, {*this, [this, teamID] { showRoom(teamID); }});
}

void AcademyHall::showRoom(Amount teamID, bool isJustCreated) {
    add(make<StudyRoom>(
        model_, StudyRoom::Options{
                    .teamID = teamID, .isJustCreated = isJustCreated, .onStudyEnded = {*this, [this] { settle(); }}}));
}

// Reads `accountInfo` at the moment of the call, so after a study it shows whatever the model
// holds by then.
void AcademyHall::settle() {
    showSettlement(*this, model_.data().accountInfo);
}

}  // namespace tavorin::academy
