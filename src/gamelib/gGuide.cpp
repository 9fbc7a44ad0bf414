#include "gamelib/gGuide.h"

#include <algorithm>

#include "engine/display/image.h"
#include "engine/display/scenes.h"
#include "engine/display/stage.h"
#include "engine/loop/timers.h"
#include "engine/loop/tween.h"
#include "gamelib/gNet.h"
#include "gamelib/roleReport.h"
#include "gamelib/tutorial/guideSteps.h"
#include "model/userModel.h"

namespace tavorin {
namespace {

constexpr Milliseconds fadeTime = 200ms;

bool isPlayerReady(const GuideStep& step) {
    const PlayerData& player = userModel().data;
    return player.officeLV >= step.officeLV &&
           step.isHadAdultChild.value_or(player.isHadAdultChild) == player.isHadAdultChild;
}

}  // namespace

Guide::Guide() : group(stage().add(newGroup())), steps_(loadGuideSteps()) {}

Guide::~Guide() = default;

int Guide::guideID() const {
    if (!guideIndex_) return 0;
    return current() ? current()->id : guideIDs::over;
}

void Guide::setHadDoneGuideID(int finishedID) {
    const auto finished = std::ranges::find(steps_, finishedID, &GuideStep::id);
    serverNext_ = finishedID <= 0 ? 0 : finished - steps_.begin() + 1;
    guideIndex_ = serverNext_;
    if (!current()) return;

    const auto endsEarlierUnit = [&](const GuideStep& step) { return step.sp && step.sp != steps_[serverNext_].sp; };
    while (*guideIndex_ > 0 && !endsEarlierUnit(steps_[*guideIndex_ - 1])) --*guideIndex_;
}

void Guide::checkTrigger(std::initializer_list<int> ids) {
    if (isCurrent(ids)) showGuide();
}

bool Guide::checkRun(std::initializer_list<int> ids) {
    if (!isCurrent(ids)) return false;
    group->clear();
    goNext();
    return true;
}

void Guide::standAsideFor(Node& dialog, const Owner& screen) {
    if (!current() || group->numChildren() == 0) return;
    group->clear();
    const std::size_t step = *guideIndex_;
    const std::size_t action = shownAction_;
    const auto comeBack = [this, step, action] {
        if (guideIndex_ == step && group->numChildren() == 0) runAction(action);
    };
    // Later rather than at once, so that a dialog that goes with the whole screen does not bring the step back.
    dialog.onRemove({screen, [&screen, comeBack] { after(0ms, {screen, comeBack}); }});
}

const GuideStep* Guide::current() const {
    return guideIndex_ && *guideIndex_ < steps_.size() ? &steps_[*guideIndex_] : nullptr;
}

bool Guide::isCurrent(std::initializer_list<int> ids) const {
    return current() && std::ranges::count(ids, current()->id) > 0;
}

void Guide::showGuide() {
    if (isPlayerReady(*current())) runAction(0);
}

void Guide::runAction(std::size_t position) {
    group->clear();
    if (!current()) return;
    if (position >= current()->actions.size()) return goNext();
    shownAction_ = position;
    const GuideAction& action = current()->actions[position];
    if (const auto* spotlight = std::get_if<Spotlight>(&action)) {
        const auto shown = group->add(newSpotlight(*spotlight));
        // A spotlight points at a control of the screen on top; should that screen go another way, the step leaves
        // with it, stays current, and shows again when a screen asks for it.
        if (const Ref<Scene> screen = scenes().overlay() ? scenes().overlay() : scenes().current()) {
            screen->onRemove({*shown, [this] { group->clear(); }});
        }
    } else {
        dialogue(std::get<GuideDialogue>(action), position);
    }
}

void Guide::dialogue(const GuideDialogue& action, std::size_t position) {
    const auto page =
        group->add(make<gUI::DialoguePage>({.onNext = {*this, [this, position] { runAction(position + 1); }}}));
    if (const auto scene = current()->sceneID) page->showScene(std::to_string(action.sceneID.value_or(*scene)));
    if (action.doOther)
        tween::from(*page->backdrop().add(newImage("assets/image/bg/bg63.jpg"), {375, 600}), {.alpha = 0});
    const Ref<Node> figure = action.roleName.empty() ? nullptr : page->showSpeaker(action.speaker);
    page->say(action.roleName, action.plain);

    if (position == 0) {
        page->fadeIn(*page, fadeTime);
    } else if (figure) {
        page->fadeIn(*figure, fadeTime);
    }
}

void Guide::goNext() {
    const std::size_t finished = *guideIndex_;
    const GuideStep& step = steps_[finished];
    if (!step.sp) return advanceFrom(finished);
    if (step.id == guideIDs::wives) submitExtraData(RoleReport::tutorialDone);
    gNet().call({.cmd = "010103", .data = {{"guideID", step.id}}, .ackFunc = {*this, [this, finished] {
                                                                                  advanceFrom(finished);
                                                                              }}});
}

void Guide::advanceFrom(std::size_t finished) {
    if (guideIndex_ != finished) return;  // The step was reported twice, and the first reply has moved on already.
    // The step may have been asked for again while its report was on its way: it is done, and nothing of it stays.
    group->clear();
    guideIndex_ = finished + 1;
    const bool isHeldByServer = *guideIndex_ < serverNext_ && current()->sp == steps_[serverNext_].sp;
    if (isHeldByServer) guideIndex_ = serverNext_;
}

}  // namespace tavorin
