/*
 * Plays out a contest for a seat whose result is already known. The two players stand face to face
 * while the lines of the dialogue slide into the log, each starting the next when it arrives.
 * After the last one the verdict pops up, and a tap on its shade stops the sound, removes the
 * scene and runs `onClosed`.
 */
#include "scene/map/academy/duelScene.h"

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "scene/map/academy/academyPictures.h"
#include "scene/map/academy/duelScript.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::academy {
namespace {

constexpr Size logSize{750, 365};
constexpr double lineWidth = 720;
constexpr double lineMargin = 25;
constexpr double lineGap = 15;

// The name and the office sit 18 above and 18 below the plate's centre at 215, so the three have
// to be moved together.
Ref<Group> createDuellist(const StudyMember& member, std::string_view plate, Color nameColor) {
    auto duellist = newGroup();
    duellist->add(playerFigure::createBody(member.look), {-7, 0})->setMask("assets/image/other/mask2.jpg").y = 230;
    duellist->add(newPicture(plate), {0, 215});
    duellist->add(newText(member.nickName, {.size = 28, .color = nameColor}), {0, 197});
    duellist->add(newText(UserModel::getOfficeName(member.look.officeLV), {.size = 24}), {0, 233});
    return duellist;
}

Ref<Group> createVerdict(DuelKind kind) {
    constexpr Point titlePlace{0, -100};
    // Every kind except `lost` counts as a victory, and `wonByOffice` differs only in the reason
    // given at the bottom. A defeat gets the reason for equal offices, which agrees with `canRob`:
    // it admits no target of higher office.
    const bool isWon = kind != DuelKind::lost;
    auto verdict = newGroup();
    verdict->add(newImage(isWon ? "assets/image/bg/bg57.png" : "assets/image/bg/bg56.png"));
    verdict->add(newPicture(isWon ? "light/1.png" : "light/2.png"), titlePlace);
    verdict->add(newPicture(isWon ? "tip/4.png" : "tip/5.png"), titlePlace);
    if (isWon) verdict->add(particleLoader::newEmitter("assets/particle/3.json"), titlePlace);
    verdict->add(
        newText(isWon ? "恭喜大人打壓成功" : "打壓失敗", {.size = 36, .color = isWon ? gColor::green : gColor::red}),
        {0, 70});
    verdict->add(
        newText(kind == DuelKind::wonByOffice ? "不同官品，官品較高者勝利" : "同官品政績較高者獲勝", {.size = 26}),
        {0, 135});
    return verdict;
}

class DuelScene : public Group {
public:
    DuelScene(DuelKind kind, StudyMember target, Action onClosed)
        : kind_(kind), lines_(getDialogue(kind, target)), onClosed_(std::move(onClosed)) {
        add(ui::newMaskLayer(0.7));
        add(newPicture("bg/9.jpg"), {0, screen::height}, anchor::bottomLeft);
        // Changes only this scene's copy of the target, and must come before the figure is made
        // from its look.
        target.look.honorID = 0;
        add(createDuellist(ownMember(), "box/5.png", gColor::blue2), {175, 620});
        add(createDuellist(target, "box/6.png", gColor::red), {575, 620});
        add(newImage("assets/image/scene/multiListRank/other/vs.png"), {screen::center.x, 600});
        add(newText("官斗信息", {.size = 30, .color = gColor::deepYellow}), {screen::center.x, 935});
        log_ = add(newScrollView({.size = logSize}), {0, screen::height}, anchor::bottomLeft);
        say(0, 2 * lineGap);
    }

private:
    // Adds one line and hands the next index and height to the tween's completion. The first line
    // lies at 30; if it is 40 high, the second goes to 30 + 40 + 15 = 85. Even lines start beyond
    // the left edge and odd ones at the right, and both stop at the margin. At 900 ms a line, four
    // lines delay the verdict by 3.6 seconds. With no lines at all it comes at once.
    void say(std::size_t index, double y) {
        if (index == lines_.size()) return showVerdict();
        const auto line = ui::newMultiText({.texts = {lines_[index].text},
                                            .size = 20,
                                            .width = lineWidth,
                                            .yDis = 10,
                                            .defaultColor = lines_[index].color});
        log_->add(line, {index % 2 == 0 ? -lineWidth : screen::width, y});
        const Action next{*this, [this, index, nextY = y + line->height() + lineGap] { say(index + 1, nextY); }};
        tween::to(*line, {.x = lineMargin, .time = 900ms, .onComplete = next});
    }

    void showVerdict() {
        const auto channel = gMusic().playEffect(kind_ == DuelKind::lost ? "fight_fail" : "up_bgm");
        // Holds its own copy of `onClosed`, which is called after the scene has been removed. The
        // channel is kept so that closing early cuts the effect short.
        const auto close = [this, channel, onClosed = onClosed_] {
            gMusic().stopChannel(channel);
            remove();
            onClosed();
        };
        const auto popup = add(make<gUI::Popup>(0.5));
        popup->panel().add(createVerdict(kind_), screen::center);
        popup->shade().onTap(gUI::withClick({*this, close}));
        popup->popIn();
    }

    DuelKind kind_;
    std::vector<DuelLine> lines_;
    Action onClosed_;
    Ref<Group> log_;
};

}  // namespace

// The outcome is turned into a `DuelKind` here, and the scene picks its lines, sound and verdict
// by that kind alone.
Ref<Group> createDuelScene(RobOutcome outcome, const StudyMember& target, Action onClosed) {
    return make<DuelScene>(getVictorydefeat(outcome, target), target, std::move(onClosed));
}

}  // namespace tavorin::academy
