/*
 * Plays one visit's outcome as a picture with a person, a caption and a result line. The
 * constructor builds the unfolding stage and sets two timers, one for the effect and one that
 * marks how long a tap still means skip. A tap in that time rebuilds the popup whole, without
 * fades; a later tap closes it, hands over to the marriage when isMarry is set, and calls
 * onComplete. effects_ sits outside the popup, so a rebuild leaves a running effect alone.
 */
#include "scene/map/find/resultScene.h"

#include <fmt/format.h>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/gainTip.h"
#include "model/wifeModel.h"
#include "scene/map/find/placeIntro.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::visits {
namespace {

constexpr Size pictureSize{680, 800};
constexpr Bounds picture = Bounds::around(screen::center, pictureSize);
constexpr Point effectPlace = screen::center + Point(0, 100);
constexpr Point linePlace{screen::center.x, picture.bottom + 70};

std::string_view resourceName(const AwardTuple& tuple) {
    if (tuple.is(PlayerValue::soldier)) return "士兵";
    if (tuple.is(PlayerValue::money)) return "金錢";
    return tuple.is(PlayerValue::food) ? "糧草" : "";
}

Ref<Node> newLine(std::string_view text, Color color = gColor::lightWhite) {
    return newText(text, {.size = 32, .color = color});
}

void addFrame(Group& group, std::string_view path, double margin) {
    group.add(ui::newSprite9Image(path, {pictureSize.width + 2 * margin, pictureSize.height + 2 * margin}, 40),
              screen::center);
}

}  // namespace

ResultScene::ResultScene(const Options& options) : options_(options), effects_(add(newGroup(), effectPlace)) {
    build(Stage::unfolding);
    after(1000ms, {*this, [this] { showEffect(); }});
    // The callback does nothing; skipOrClose only reads whether the timer is still active. Its
    // 3100 ms outlast the fades, which end at 2000.
    skipWindow_ = after(3100ms, {*this, [] {}});
}

bool ResultScene::gainsFavor() const {
    return options_.isMarry && isOwnWife(options_.result.wifeID);
}

void ResultScene::build(Stage stage) {
    discard(scene_);
    scene_ = add(make<gUI::Popup>(0.7));
    // Puts the popup behind effects_, which was added first and would otherwise be covered.
    scene_->toBack();
    scene_->shade().name = "resultScene";
    scene_->shade().onTap(gUI::withClick({*this, [this] { skipOrClose(); }}));

    const int place = options_.event.place;
    const Point top(screen::center.x, picture.top);
    Group& panel = scene_->panel();
    panel.add(newImage(fmt::format("assets/image/find/scene/{}.jpg", place)), screen::center);
    const auto person = panel.add(newPerson());
    // Children go in from back to front: the picture, the person, a frame 10 inside the edge, the
    // words, then a frame 4 beyond it.
    addFrame(panel, "assets/image/image9/boxInside.png", -10);
    const auto words = panel.add(newWords(stage));
    addFrame(panel, isWife() ? "assets/image/image9/image82.png" : "assets/image/image9/image55.png", 4);
    panel.add(newImage(isWife() ? "assets/image/image9/image5.png" : "assets/image/image9/image81.png"), top);
    panel.add(newImage(placeTitle(place)), top);
    // Without popIn and the tweens all parts stand in their final state at once. When unfolding,
    // the person fades in during the first second and the words during the next.
    if (stage == Stage::whole) return;

    scene_->popIn();
    tween::from(*person, {.alpha = 0, .time = 1000ms});
    words->alpha = 0;
    tween::to(*words, {.alpha = 1, .time = 1000ms, .delay = 1000ms});
}

Ref<Group> ResultScene::newPerson() const {
    constexpr Point platePlace{picture.left + 90, picture.top + 200};
    auto person = newGroup();
    if (options_.result.fType == FindType::nothing) return person;
    const int roleIndex = options_.event.name;
    const auto figure = isWife() ? wifeFigure::createFullBody(roleIndex)
                                 : newOptionalImage(fmt::format("assets/image/find/role/{}.png", roleIndex));
    // A figure without width means there is no picture to show, and then the name plate is left
    // out too.
    if (figure->width() == 0) return person;

    person->add(figure, {screen::center.x + 30, picture.bottom - 20}, anchor::bottom)->setScale(isWife() ? 0.7 : 1.4);
    if (isWife()) {
        person->add(newImage("assets/image/box/box42.png"), platePlace);
        person->add(wifeFigure::createNameImg(roleIndex), platePlace);
    } else {
        person->add(newOptionalImage(fmt::format("assets/image/find/name/{}.png", roleIndex)), platePlace);
    }
    return person;
}

Ref<Group> ResultScene::newWords(Stage stage) const {
    constexpr double stripHeight = 100;
    constexpr Point stripPlace{screen::center.x, picture.bottom - stripHeight / 2};
    auto words = newGroup();
    words->add(newRect({pictureSize.width, stripHeight}, gColor::black), stripPlace)->alpha = 0.6;
    const FindEvent& event = options_.event;
    words->add(newText(isOwnWife(options_.result.wifeID) ? event.aMarry : event.bMarry, {.size = 24, .width = 640}),
               stripPlace);
    // With nothing found the caption stands alone, so newResultLine never has to word that case.
    if (options_.result.fType == FindType::nothing) return words;

    const auto plate =
        words->add(newImage(isWife() ? "assets/image/bg/bg144.png" : "assets/image/bg/bg190.png"), linePlace);
    plate->xScale = isWife() ? 1.5 : 0.8;
    plate->yScale = isWife() ? 1.5 : 1.1;
    words->add(newResultLine(stage), linePlace);
    return words;
}

Ref<Node> ResultScene::newResultLine(Stage stage) const {
    const FindResult& result = options_.result;
    if (isWife()) {
        const std::string name = WifeModel::getWifeName(result.wifeID);
        // Only the unfolding build counts as a new meeting. If the rebuild after a skip did too,
        // one visit would warm her greeting twice.
        if (!result.isWilling) return newLine(name + options_.model->getChat(result.wifeID, stage == Stage::unfolding));
        return newLine(gainsFavor() ? "親密度+1" : name + "愿以身相許", gColor::green);
    }
    const AwardTuple first = result.award.empty() ? AwardTuple{} : result.award.front();
    const bool isLoss = result.fType == FindType::loss;
    // A loss already carries its minus, so only a gain is given a sign: 300 prints as +300, and
    // -300 as it is.
    return newLine(fmt::format("{}{}{}", resourceName(first), isLoss ? "" : "+", first.amount),
                   isLoss ? gColor::red : gColor::lightWhite);
}

void ResultScene::showEffect() {
    // Favour comes first, so its tip plays instead of an award effect; with neither, nothing is
    // shown.
    if (gainsFavor()) {
        gMusic().playEffect("get1");
        animations::upToDisappera(*effects_->add(gUI::createGainTip("assets/image/tip/tip112.png", 1)));
    } else if (!options_.result.award.empty()) {
        effects_->add(gUI::createAwardFullEffect(options_.result.award))->setScale(1.3);
    }
}

void ResultScene::skipOrClose() {
    if (skipWindow_.isActive()) {
        // Cancelling makes the next tap a closing one. The effect timer is left alone, so a skip
        // in the first second still gets its effect.
        skipWindow_.cancel();
        return build(Stage::whole);
    }
    // The options are copied into the callback because remove() takes this scene away before they
    // are used. marryAnimation is called ahead of onComplete.
    scene_->popOut({*this, [this, options = options_] {
                        remove();
                        if (options.isMarry) FindViewModel::marryAnimation(options.result);
                        options.onComplete();
                    }});
}

}  // namespace tavorin::visits
