/*
 * Plays the outcome of a one-key visit in two passes. First showLine sends up one line of text per
 * result, each call scheduling the next. Then showWifeEvent walks the wife events, and a marriage
 * or meeting has to end before the next one starts. After the last event it calls onComplete_ and
 * removes itself.
 */
#include "scene/map/find/resultSequence.h"

#include <fmt/format.h>

#include "gamelib/celebrations.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "model/userModel.h"
#include "scene/map/find/resultScene.h"
#include "ui/ui.h"

namespace tavorin::visits {
namespace {

constexpr Size areaSize{700, 820};

Ref<Node> newColoredLine(std::string_view text, Color color) {
    return ui::newStrokeText(text, {.size = 26, .color = color, .strokeColor = gColor::black});
}

Ref<Node> newWifeLine(const WifeEvent& event) {
    const std::string name = WifeModel::getWifeName(event.wifeID);
    if (event.kind == WifeEvent::Kind::liking) return newColoredLine(name + " 對你產生好感！", gColor::white);
    return newColoredLine(name + (event.kind == WifeEvent::Kind::married ? " 對你以身相許！" : " 親密度 + 1"),
                          gColor::green);
}

bool needsScene(const WifeEvent& event) {
    // Favour has its line in the list and no scene of its own. The constructor uses the same test
    // to decide whether a mask is needed.
    return event.kind != WifeEvent::Kind::favor;
}

}  // namespace

ResultSequence::ResultSequence(Ref<FindViewModel> model, OneKeyOutcome outcome, Action onComplete)
    : model_(std::move(model)),
      outcome_(std::move(outcome)),
      onComplete_(std::move(onComplete)),
      area_(add(newContainer(areaSize), screen::center + Point(0, 50))) {
    if (std::ranges::any_of(outcome_.tUnLockWife, needsScene)) blocker_ = add(ui::newMaskLayer());
    showLine(0);
}

void ResultSequence::showLine(std::size_t index) {
    if (index == outcome_.tResult.size()) {
        // Reached 200 ms after the last line began, so the wait ends at 2700 ms, when that line
        // has already faded out at 2500.
        after(2500ms, {*this, [this] {
                           discard(blocker_);
                           showWifeEvent(0);
                       }});
        return;
    }
    gMusic().playEffect("get1");
    const auto line = area_->add(newLine(outcome_.tResult[index]), {0, areaSize.height / 2});
    line->alpha = 0;
    tween::to(*line, {.y = line->y - 900, .time = 3000ms, .onComplete = {*line, [line] { line->remove(); }}});
    tween::to(*line, {.alpha = 1, .time = 500ms});
    tween::to(*line, {.alpha = 0, .time = 500ms, .delay = 2000ms});
    after(200ms, {*this, [this, index] { showLine(index + 1); }});
}

Ref<Node> ResultSequence::newLine(const FindResult& result) {
    // Takes the next event for each wife, so newLine must run once per result and in order: gain,
    // wife, wife reads events 0 and 1.
    if (result.fType == FindType::wife) return newWifeLine(outcome_.tUnLockWife[wivesListed_++]);
    if (result.award.empty()) return newColoredLine("什么都沒尋訪到", gColor::red);
    const AwardTuple& first = result.award.front();
    const bool isGain = result.fType == FindType::gain;
    return newColoredLine(fmt::format("{} {} {}", userModel().getFormatName(first), isGain ? '+' : '-', first.amount),
                          isGain ? gColor::color3 : gColor::red);
}

void ResultSequence::showWifeEvent(std::size_t index) {
    if (index == outcome_.tUnLockWife.size()) {
        onComplete_();
        // Comes last, since onComplete_ is a member and has to be called while this object is
        // still in place.
        return remove();
    }
    const WifeEvent& event = outcome_.tUnLockWife[index];
    const Action next{*this, [this, index] { showWifeEvent(index + 1); }};
    if (!needsScene(event)) return next();
    // A marriage and a meeting both take next as their ending, which keeps them one at a time.
    if (event.kind == WifeEvent::Kind::married) return gUI::marryAnimations(event.wifeID, next);
    // isWilling stays false, so ResultScene shows her greeting and not an offer of marriage.
    const FindResult meeting{.fType = FindType::wife, .wifeID = event.wifeID};
    add(make<ResultScene>({.model = model_,
                           .result = meeting,
                           .event = FindViewModel::getFindbuild(meeting),
                           .isMarry = false,
                           .onComplete = next}));
}

}  // namespace tavorin::visits
