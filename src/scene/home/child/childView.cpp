/*
 * Runs the children's screen: a panel for the selected child above, a scrolling list of seats
 * below, and one button that acts on all children at once. createMainView takes the list of
 * minors, picks the starting seat and builds the nodes; from then on refreshViewState redraws the
 * screen from minors_ and selectIndex_, while select only moves the light and replaces the panel.
 * Training and vitality requests go through the view model, which writes replies into the
 * ChildModel objects that minors_ points to, so a refresh shows new values without taking the list
 * again. After a training the effects come first and the refresh last.
 */
#include <fmt/format.h>

#include "gamelib/celebrations.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/gainTip.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/levelUpEffect.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rename.h"
#include "gamelib/gUI/seats.h"
#include "gamelib/gUI/titleBar.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "scene/home/child/adultNotice.h"
#include "scene/home/child/childPanel.h"
#include "scene/home/child/seatList.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::children {
namespace {

constexpr double footY = 1292;

class ChildView final : public View<ChildViewModel> {
    // A child id passed to the scene picks that child's seat, or seat 1 if the child is not among
    // the minors. With id 0 the screen opens on the first child that has a name and vitality.
    void create() override {
        createMainView(params_.childID ? Model::getchildIdIndex(params_.childID).value_or(1)
                                       : Model::getFirstCanTransIndex());
    }

    void createMainView(int position) {
        // The list must be taken before selected() is asked, because selected() looks the seat up
        // in it.
        minors_ = Model::getMinorList();
        selectIndex_ = position;
        if (selected()) voice_ = childFigure::playSound(selected()->childID);

        add(newImage("assets/image/bg/bg150.png"), {0, gUI::titleBarHeight}, anchor::topLeft);
        add(newImage("assets/image/bg/bg154.png"), {0, screen::height}, anchor::bottomLeft);
        add(gUI::createTitleBar("assets/image/title/title92.png", RulesPage::children,
                                {*this, [this] { stopVoice(); }}));
        top_ = add(newGroup());
        list_ = add(make<SeatList>({.onSelect = {*this, [this](int seat) { select(seat); }},
                                    .onExtend = {*this, [this](Amount price) { askToExtend(price); }}}),
                    {screen::center.x, 1017});
        seatText_ = add(newText("", {.size = 24}), {720, footY}, anchor::right);
        oneKey_ = add(newGroup(), {30, footY});
        // Every node that refreshViewState fills has to exist by now. Scrolling comes after it,
        // since the list gets its scroll size only when its rows are made.
        refreshViewState();
        list_->scrollToSeat(selectIndex_);
    }

    /// Null for a free seat.
    ChildModel* selected() const { return selectIndex_ <= std::ssize(minors_) ? minors_[selectIndex_ - 1] : nullptr; }

    // The exchange empties voice_ as it reads it, so a channel is handed over for stopping only
    // once, even if the player changes seats and then leaves.
    void stopVoice() { gMusic().stopChannel(std::exchange(voice_, std::nullopt)); }

    // The rows do not depend on the selection, so they are left alone; only the light and the
    // upper panel follow it.
    void select(int seat) {
        selectIndex_ = seat;
        stopVoice();
        list_->setLight(seat);
        refreshGTop();
    }

    void refreshViewState() {
        // The first number counts the minors, not the adults: three minors with five seats bought
        // read 3/5.
        seatText_->setText(fmt::format("當前席位：{}/{}", minors_.size(), userModel().data.childSeat));
        list_->refreshScrollView(minors_, selectIndex_);
        refreshGTop();
        refreshOneKey();
    }

    /// The end of a request that went well.
    Action succeed(const char* message) {
        return {*this, [this, message] {
                    gUI::toast(message);
                    refreshViewState();
                }};
    }

    // A panel belongs to one child for its whole life, so a new selection or new values need a new
    // panel in place of the old one.
    void refreshGTop() {
        ChildModel* child = selected();
        discard(panel_);
        // The name, train, restore and examine actions dereference child, so the panel may run
        // them only for a taken seat. lvUpEffect() is called inside the train action, not here, so
        // its copy of the child dates from the moment of the press.
        panel_ = top_->add(make<ChildPanel>({
            .child = child,
            .onName = {*this, [this, child] { askForName(*child); }},
            .onTrain = {*this, [this, child] { model_->reqCultivate(*child, lvUpEffect()); }},
            .onRestore = {*this, [this, child] { askToRestore(child->childID); }},
            .onExamine = {*this, [this, child] { examine(*child); }},
            .onOutdated = {*this, [this] { refreshViewState(); }},
        }));
    }

    // Offers at most one thing: nothing while the switch is off, a hint while the seat limit is
    // not met, else training if some child can train, and restoring only when none can but at
    // least one lacks just the vitality.
    void refreshOneKey() {
        const auto addButton = [this](const char* image, Action action) {
            oneKey_->insertWithTag("btnOneKey", ui::newButton({.image = image, .onRelease = gUI::withClick(action)}),
                                   {100, 0});
        };
        oneKey_->clear();
        if (!userModel().sceneData.oneKeySwitch.oneKeyChild) return;
        if (!checkLimit(OneKeyFeature::child, userModel().data.childSeat)) {
            oneKey_->add(newText("*席位達5個解鎖一鍵培養", {.size = 24, .color = gColor::yellow}), {0, 0},
                         anchor::left);
        } else if (Model::isCanTrain()) {
            addButton("assets/image/button/btn78.png", {*this, [this] { model_->reqOneKey(lvUpEffect()); }});
        } else if (Model::isCanRestore()) {
            addButton("assets/image/button/btn85.png", {*this, [this] { askToRestoreAll(); }});
        }
    }

    // Questions.

    void askForName(const ChildModel& child) {
        // Decided before the dialog opens, because a successful naming fills nickName and the
        // wording could no longer be chosen from it.
        const bool isFirst = child.nickName.empty();
        const auto named = [this, done = succeed(isFirst ? "賜名成功！" : "改名成功！")] {
            discard(nameDialog_);
            done();
        };
        nameDialog_ = add(gUI::rename({.birth = isFirst ? gUI::Naming::newborn : gUI::Naming::child,
                                       .childID = child.childID,
                                       .defaultName = child.nickName,
                                       .onComplete = {*this, named}}));
    }

    void askToRestore(int childID) {
        // The stock is checked on confirming rather than on opening, so the dialog appears even
        // for a player who holds none of the prop.
        const auto restore = [this, childID] {
            if (userModel().getPropNumber(vitalityProp) <= 0) {
                gUI::toast("道具不足！");
                return;
            }
            model_->reqRecoverVitality(childID, vitalityProp, succeed("恢復成功！"));
        };
        gUI::createItemFrame(
            {.prop = vitalityProp, .text1 = "是否使用", .text2 = "恢復活力？", .okListener = {*this, restore}});
    }

    void askToRestoreAll() {
        // One prop for each exhausted child: with three of them the dialog asks for 3, and the
        // same number goes to reqOneRestore, which compares it with the stock.
        const int need = Model::getRestoreNeedValue();
        const auto restore = [this, need] { model_->reqOneRestore(vitalityProp, need, succeed("恢復成功！")); };
        gUI::createItemFrame({.prop = vitalityProp,
                              .num = need,
                              .text1 = "是否消耗",
                              .text2 = "一鍵恢復活力",
                              .okListener = {*this, restore}});
    }

    // The price is only shown in the offer; reqExtension sends none and takes the new gold from
    // the reply.
    void askToExtend(Amount price) {
        gUI::offerSeat({.price = price,
                        .question = "擴建席位？",
                        .buy = {*this, [this](Action done) { model_->reqExtension(done); }},
                        .onBought = {*this, [this] { refreshViewState(); }}});
    }

    // Sends a grown child to its examination. Once it is an adult it leaves the list and later
    // children move up a seat, so the stored selection may mean another child; selectFirst puts it
    // back to seat 1 and redraws.
    void examine(const ChildModel& child) {
        const Action selectFirst{*this, [this] {
                                     selectIndex_ = 1;
                                     refreshViewState();
                                 }};
        // The child is captured by reference to the model's own object. Replacing minors_ swaps
        // pointers only, so the notice can still read the child after it has left the list.
        model_->reqAdult(child.childID, {*this, [this, &child, selectFirst] {
                                             minors_ = Model::getMinorList();
                                             showAdultNotice(*this, child, selectFirst);
                                         }});
    }

    // Training.

    /// The end of a training that starts now: it shows how the selected child has grown since.
    Callback<void(const Training&)> lvUpEffect() {
        // A copy by value, because the reply is written into the very object selected() returns. A
        // one-key training can start with a free seat selected, and then an empty ChildModel
        // stands in.
        const ChildModel before = selected() ? *selected() : ChildModel();
        return {*this, [this, before](const Training& training) { showTraining(before, training); }};
    }

    // Plays the effects for the selected child, then hands over to finishTraining. A free seat has
    // no experience bar to fill, and a grown child skips the filling.
    void showTraining(const ChildModel& before, const Training& training) {
        if (training.isMiracle) add(gUI::miracle(gUI::Miracle::children));
        const ChildModel* child = selected();
        if (!child) return refreshViewState();

        const bool hasRisen = child->lv > before.lv;
        // The level-up effect also asks for vitality beforehand, so a child that had none shows no
        // gains.
        if (hasRisen && before.trainTimes > 0) showLevelUp(before, *child);
        if (Model::isGrown(*child)) return finishTraining(training);

        constexpr Milliseconds fillTime = 100ms;
        const auto cover = add(ui::newMaskLayer());
        panel_->fillExperience(hasRisen, fillTime);
        // finishTraining replaces the panel, so it waits until the bar in the present one has been
        // filled; the cover stays for the same 100 ms.
        after(fillTime, {*this, [this, cover, training] {
                             cover->remove();
                             finishTraining(training);
                         }});
    }

    void showLevelUp(const Attributes& before, const Attributes& now) {
        gMusic().playEffect("get");
        add(gUI::createLevelUpEffect(), {240, 450});
        for (const Attribute attribute : allAttributes) {
            const int number = static_cast<int>(attribute);
            const double gain = static_cast<double>(now[attribute]) - static_cast<double>(before[attribute]);
            // The gains start one after another, 300 ms apart, by attribute number: number 1 at
            // once, number 3 after 600 ms.
            after((number - 1) * 300ms, {*this, [this, number, gain] { floatGain(number, gain); }});
        }
    }

    void floatGain(int attribute, double gain) {
        // Tips start 140 below infoPlace, at (595, 545).
        const auto tip = add(gUI::createGainTip(fmt::format("assets/image/tip/attr/{}.png", attribute), gain, 5),
                             ChildPanel::infoPlace + Point(0, 140));
        animations::riseAndFade(*tip, 240, 1500ms);
    }

    void finishTraining(const Training& training) {
        // Seats are counted along with minors_, whose order is that of the rows, while the
        // summaries are looked up by child id. reqCultivate leaves the summaries empty; reqOneKey
        // fills them.
        for (int seat = 1; const ChildModel* child : minors_) {
            const TrainingSummary summary = valueOr(training.summaries, child->childID);
            if (summary.hasTrained) list_->showTrained(seat, summary.hasRisen);
            ++seat;
        }
        refreshViewState();
    }

    Model::Minors minors_;  // Taken anew only after an examination.
    // Counts from 1. A value above the size of minors_ means a free seat, for which selected()
    // gives null.
    int selectIndex_ = 1;
    std::optional<int> voice_;
    Ref<Group> top_;
    Ref<ChildPanel> panel_;
    Ref<SeatList> list_;
    Ref<Text> seatText_;
    Ref<Group> oneKey_;
    Ref<Group> nameDialog_;
};

const SceneEntry<ChildView> entry{"home.childView"};

}  // namespace
}  // namespace tavorin::children
