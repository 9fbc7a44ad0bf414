/*
 * Shows what an explore found, an enemy or a treasure box, as a full-screen page with a yes and a
 * no button. The base class holds the shared look, the check of the hunt's hours and the way out
 * through the server; the two subclasses add their pictures and what yes does. Attacking hands
 * over to `joinFight`, while opening a box asks the server, shakes the box, shows the awards and
 * closes the page. The create functions at the end build a page and add it to the caller's group.
 */
#include "scene/map/rootDemon/encounters.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardsPopup.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/skeletalRole.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/propModel.h"
#include "model/userModel.h"
#include "scene/map/rootDemon/bossFight.h"
#include "scene/map/rootDemon/demonTables.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::rootDemon {
namespace {

constexpr Point figurePlace{screen::center.x, 560};
constexpr double buttonsY = 1080;

/// Both pages: a dark backdrop, the line "大人探索到 <name> <question>" and two buttons.
class Encounter : public Group {
public:
    Encounter(DemonNav nav, Group& group, int npcID, int npcIndex, double shade)
        : nav_(std::move(nav)), model_(nav_.model), group_(&group), npcID_(npcID), npcIndex_(npcIndex) {
        add(newImage("assets/image/scene/rootDemon/bg/bg2.jpg", screen::size), screen::center);
        add(ui::newMaskLayer(shade));
    }

protected:
    void addQuestion(const std::string& question, double y) {
        add(ui::newMultiText({.texts = {"大人探索到 ", {npcName(npcID_), gColor::orange}, question}, .size = 28}),
            {screen::center.x, y})
            ->setAnchor(anchor::center);
    }

    void addButtons(const std::string& yes, Action onYes, const std::string& no, Action onNo) {
        add(gUI::createCommonButton({.text = yes, .onRelease = gUI::withClick(onYes)}),
            {screen::center.x - 150, buttonsY});
        add(gUI::createCommonButton({.text = no, .onRelease = gUI::withClick(onNo)}),
            {screen::center.x + 150, buttonsY});
    }

    /// Shows "活動時間已結束", whose OK closes the hall with this page.
    bool isRunning() {
        // The popup's action is bound to the group that holds this page, not to the page, since
        // that group is what the OK removes; the page goes with it as its child.
        return isEventRunning(*model_, {*group_, [group = Ref<Group>(group_)] { group->remove(); }});
    }

    /// Leaves the encounter on the server, then closes the page.
    void leave(Action then) {
        // The page stays up until the request's callback comes: only then is it removed and `then`
        // run, so a caller redraws a hall that is uncovered again.
        model_->reqEnterFight(2, {*this, [this, then] {
                                      remove();
                                      then();
                                  }});
    }

    DemonNav nav_;
    Ref<RootDemonViewModel> model_;
    Group* group_;
    int npcID_;
    int npcIndex_;
};

class EnemyFound final : public Encounter {
public:
    EnemyFound(DemonNav nav, Group& group, int npcID, int npcIndex, Action onRefresh)
        : Encounter(std::move(nav), group, npcID, npcIndex, 0.6), onRefresh_(std::move(onRefresh)) {
        gMusic().playEffect("findNpc");
        const int id = pictureID(npcID);
        // The boss has a glow and a plate of its own; ids 2 to 4 get glow 5, and 5 to 7 get glow
        // 6. An id that `pictureID` turned into 0 falls in with 2 to 4.
        const std::string glow = id == bossID ? "1" : id <= 4 ? "5" : "6";
        const std::string plate = id == bossID ? "box2" : "box12";
        const auto light = add(newImage("assets/image/scene/rootDemon/other/" + glow + ".png"), figurePlace);
        light->setScale(0.1);
        tween::to(*light, {.scale = 1.1, .time = 1000ms});
        const std::string figure = fmt::format("assets/image/scene/rootDemon/role/role{}.png", id);
        // The same figure is added twice: this larger copy fades to 0.2 and pulses between 1.3 and
        // 1.2, as an aura behind the one added below.
        const auto shadow = add(newImage(figure), figurePlace);
        shadow->setScale(1.3);
        tween::to(*shadow, {.alpha = 0.2, .time = 1000ms});
        animations::breathingScale(*shadow, {.showScale = 1.3, .hideScale = 1.2});
        // For the boss the order of adding makes the layers: back, body, then hand. Moving this
        // call past the body would put the back in front of it.
        if (id == bossID) fadeIn("rootDemon/boss1back", 1000ms);
        const auto body = add(newImage(figure), figurePlace);
        body->alpha = 0;
        tween::to(*body, {.alpha = 1, .time = 1000ms});
        if (id == bossID) fadeIn("rootDemon/boss1hand", 1500ms);
        if (id == 2) fadeIn("rootDemon/boss2", 1500ms);
        add(newImage(fmt::format("assets/image/scene/rootDemon/name/{}.png", id)), {screen::center.x, 200});
        add(newImage("assets/image/scene/rootDemon/box/" + plate + ".png"), {screen::center.x, 950});
        addQuestion(" 是否立即鏟除？", 950);
        // Retreating passes an empty action, so `onRefresh_` runs by way of a fight only.
        addButtons("攻擊", {*this, [this] { attack(); }}, "撤退", {*this, [this] { leave({}); }});
    }

private:
    void fadeIn(const char* skeleton, Milliseconds time) {
        const auto moving = add(gUI::newSkeletalRole({.skeletonName = skeleton}), figurePlace);
        moving->alpha = 0;
        tween::to(*moving, {.alpha = 1, .time = time});
    }

    void attack() {
        if (!isRunning()) return;
        // `onRefresh_` goes along as the action for the fight's end; the last argument is for an
        // enemy already dead, whose OK leaves the encounter just as a retreat does.
        joinFight(nav_, *group_, *this, npcIndex_, onRefresh_, {*this, [this] { leave({}); }});
    }

    Action onRefresh_;
};

class BoxFound final : public Encounter {
public:
    BoxFound(DemonNav nav, Group& group, int boxID, int boxIndex, Action onComplete)
        : Encounter(std::move(nav), group, boxID, boxIndex, 0.65), onComplete_(std::move(onComplete)) {
        gMusic().playEffect("findBox");
        const DemonNpcRow* row = npcRow(boxID);
        keyID_ = row ? row->npcOpen : 0;
        // Box ids 8, 9 and 10 use pictures 1, 2 and 3. The clamp keeps the number in that range
        // for any other id: 0 gives -7, which becomes 1.
        picture_ = std::clamp(pictureID(boxID) - lastEnemyID, 1, 3);
        const auto rays = add(newImage("assets/image/scene/rootDemon/other/3.png"), figurePlace);
        animations::circle(*rays, 10'000ms);
        box_ = add(newImage(fmt::format("assets/image/scene/rootDemon/award/{}.png", picture_)), figurePlace);
        add(ui::newSprite9Image("assets/image/bg/bg112.png", {260, 56}, 20), {screen::center.x, 260});
        add(newText(npcName(boxID), {.size = 30, .color = gColor::deepYellow}), {screen::center.x, 260});
        addQuestion(" 是否立即開啟？", 950);
        addButtons("開啟", {*this, [this] { open(); }}, "放棄", {*this, [this] { leave(onComplete_); }});
        const Amount keys = userModel().getPropNumber(keyID_);
        add(newText(fmt::format("({} {}/1)", PropModel::getPropName(keyID_), keys),
                    {.size = 22, .color = keys > 0 ? gColor::green : gColor::red}),
            {screen::center.x - 150, buttonsY + 60});
    }

private:
    void open() {
        if (!isRunning()) return;
        // Counted again at the tap, since the number on the label dates from when the page was
        // built.
        if (userModel().getPropNumber(keyID_) <= 0) {
            gUI::toast("開啟寶箱所需道具不足");
            return;
        }
        model_->reqOpenCowry(npcIndex_, keyID_, {*this, [this] {
                                                     // There are two outcomes: with no `openerText` the
                                                     // box opens here and its awards show; with one, only
                                                     // that text shows, and its OK closes the page
                                                     // without awards.
                                                     if (model_->openerText.empty()) return playOpening();
                                                     gUI::showTextOption({.texts = {model_->openerText},
                                                                          .showType = gUI::ShowType::okOnly,
                                                                          .okListener = {*this, [this] { finish(); }}});
                                                 }});
    }

    void finish() {
        // A copy, because the page that owns the member may be gone once `remove` returns.
        const Action done = onComplete_;
        remove();
        done();
    }

    void playOpening() {
        // Unseen, but not of alpha 0, which would let the buttons take a second tap.
        const auto block = add(ui::newMaskLayer());
        gMusic().playEffect("get");
        shakes_ = every(
            100ms,
            {*this,
             [this, block] {
                 // Firings 1 to 10 swing the box to a rotation of 5 and -5 in turn, 100 ms each;
                 // the 11th, the last that the timer is given, ends the shaking and swaps in the
                 // picture of the open box.
                 if (++firings_ <= 10) {
                     tween::to(*box_, {.rotation = firings_ % 2 ? 5.0 : -5.0, .time = 100ms});
                     return;
                 }
                 shakes_.cancel();
                 const Point place{box_->x, box_->y};
                 box_->remove();
                 box_ = add(newImage(fmt::format("assets/image/scene/rootDemon/award/{}_over.png", picture_)), place);
                 // Lifted only after the last swing, so neither button can be tapped while the box
                 // shakes and start a second request.
                 block->remove();
                 showAwards();
             }},
            11);
    }

    void showAwards() {
        const auto line =
            ui::newMultiText({.texts = {"恭喜大人打開 ", {npcName(npcID_), gColor::orange}, " 獲得"}, .size = 28});
        line->setAnchor(anchor::center);
        // Closing this popup is what ends the page: `finish` hangs on `onClosed`, and without it
        // the box page would stay open.
        add(make<gUI::AwardsPopup>({.awards = model_->cowryAward,
                                    .title = "assets/image/tip/tip130.png",
                                    .line = line,
                                    .lineDrop = 70,
                                    .firstRowDrop = 180,
                                    .singleRowPitch = 120,
                                    .plate = "assets/image/image9/image28.png",
                                    .plateWidth = 600,
                                    .plateEdge = 20,
                                    .hasFanfare = true,
                                    .onClosed = {*this, [this] { finish(); }}}));
    }

    Action onComplete_;
    int keyID_ = 0;
    int picture_ = 1;
    Ref<Node> box_;
    Timer shakes_;
    int firings_ = 0;
};

}  // namespace

Ref<Group> createEnemyFoundView(const DemonNav& nav, int npcID, int npcIndex, Group& group, Action onRefresh) {
    return group.add(make<EnemyFound>(nav, group, npcID, npcIndex, std::move(onRefresh)));
}

Ref<Group> createBoxFoundView(const DemonNav& nav, int boxID, int boxIndex, Group& group, Action onComplete) {
    return group.add(make<BoxFound>(nav, group, boxID, boxIndex, std::move(onComplete)));
}

}  // namespace tavorin::rootDemon
