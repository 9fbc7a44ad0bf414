/*
 * Main screen of the alliance fight. create() loads the model and createView() stacks a dim layer,
 * an overlay with the preparation or fight-day page, and the shared strip, buttons and notices.
 * Pages reach back through callbacks stored on the overlay, which redraw the player's strip or
 * close the screen. Closing removes the overlay at once and lets the dim layer fade out by itself.
 */
#include "data/clientTables.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rulesPage.h"
#include "gamelib/navigation.h"
#include "model/servantModel.h"
#include "scene/map/alliance/allianceParams.h"
#include "scene/map/allianceFight/awardScreen.h"
#include "scene/map/allianceFight/fightPages.h"
#include "tools/timelib.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::allianceFight {
namespace {

constexpr double stripY = 1185;
constexpr Point awardPlace{685, 190};
constexpr Point rankPlace{685, 335};
constexpr Point closePlace{700, 60};
constexpr GameTime awardWindow = 129600;

class AllianceFightView final : public View<AllianceFightViewModel> {
    void create() override {
        // Entry without alliance parameters is allowed: the model is then created from default
        // values.
        if (const auto shared = params_.shared.as<alliance::AllianceFightParams>()) {
            model_->create(*shared);
        } else {
            model_->create({});
        }
        createView();
    }

    void createView() {
        // Added before the overlay so that it lies beneath it. It is a child of the view and not
        // of the overlay, so removing the overlay leaves it standing; the handle stored in
        // dimLayer is what removeDimLayer() works with.
        const auto dim = add(ui::newMaskLayer(0.6));
        overlay_ = add(make<FightOverlay>(*model_, *this));
        overlay_->dimLayer = dim;
        // Runs before refreshMySend and colseFun are assigned below, so the page builders may use
        // those callbacks only in later events, not while building.
        model_->isPreparing() ? buildPreparePage(*overlay_) : buildFightDayPage(*overlay_);

        overlay_->add(newImage("assets/image/scene/alliance/bg/bg9.png"), {375, stripY});
        overlay_->add(gUI::createRuleBtn(RulesPage::allianceFight), gUI::ruleButtonPlace);
        // A group of its own, so that refreshStrip() can clear the texts without touching the
        // background image.
        strip_ = overlay_->add(newGroup());
        addAwardButton();
        addNoticeStrip();
        overlay_->refreshMySend = {*this, [this] { refreshMySend(); }};
        overlay_->colseFun = {*this, [this] { colseFun(); }};
        refreshMySend();
        addRankButton();
        overlay_->insertWithTag("btnClose",
                                ui::newButton({.image = "assets/image/button/btn67.png",
                                               .onRelease = gUI::withClick({*this,
                                                                            [this] {
                                                                                colseFun();
                                                                                model_->refreshExp();
                                                                            }})}),
                                closePlace);
    }

    // Redraws the strip from the model's my* values. A servant ID of 0 or less means nobody was
    // sent, so the lower line shows "none" and a fight value of 0.
    void refreshStrip() {
        strip_->clear();
        const TextStyle style{.size = 24, .color = gColor::orange};
        strip_->add(
            newText("參戰總戰斗力：" + numlib::Y(static_cast<double>(model_->myAllianceTotalFightValue)), style),
            {40, stripY - 20}, anchor::left);
        const double y = stripY + 20;
        if (model_->myJoinServantID <= 0) {
            strip_->add(newText("門客：無", style), {40, y}, anchor::left);
            strip_->add(newText("戰斗力：0", style), {400, y}, anchor::left);
            return;
        }
        strip_->add(newText("門客：" + ServantModel::getName(model_->myJoinServantID), style), {40, y}, anchor::left);
        strip_->add(newText("戰斗力：" + numlib::Y(static_cast<double>(model_->myJoinServantFightValue)), style),
                    {400, y}, anchor::left);
    }

    void refreshMySend() {
        refreshStrip();
        // Guards against a refresh before addNoticeStrip() has created the list. An empty tNotice
        // passes nullopt, so no entry is built from front() of an empty container.
        if (notices_)
            notices_->refreshTopMsg(model_->tNotice.empty()
                                        ? std::nullopt
                                        : std::optional(createNoticeEntry(*overlay_, model_->tNotice.front())));
    }

    void addAwardButton() {
        // Any value other than 1 leaves out both the button and its clock.
        if (model_->isShowAward() != 1) return;
        const auto open = [this] { model_->reqPersonAward({*this, [this] { showAwardScreen(*model_, *overlay_); }}); };
        overlay_->insertWithTag(
            "btnAward",
            ui::newButton({.image = "assets/image/button/btn97.png", .onRelease = gUI::withClick({*this, open})}),
            awardPlace);
        const GameTime now = timelib::getCurTime();
        const GameTime start = model_->awardGetInfo.awardTime;
        // The window is shortened by calcResultTime: with 600, it ends 129600 - 600 = 129000 after
        // the start.
        const GameTime end = start + awardWindow - model_->calcResultTime;
        // Outside the window the button stays but gets no countdown. Both ends are inclusive, so
        // at exactly the end time the clock is still added.
        if (now < start || now > end) return;
        const auto clock = overlay_->add(newText("", {.size = 26, .color = gColor::lightWhite}),
                                         {awardPlace.x, awardPlace.y + 68}, anchor::center);
        gFunc::countDown(clock, end);
    }

    void addNoticeStrip() {
        const auto fetch = [this](Callback<void(const gUI::Records&)> done) {
            model_->reqGetNotice({*this, [this, done] {
                                      // The list was created before the rank and close buttons, so
                                      // it is raised once the notices arrive.
                                      notices_->toFront();
                                      done(records());
                                  }});
        };
        // Starts with the notices the model already holds; fetch requests them again and hands
        // over a list rebuilt from the updated model.
        notices_ = overlay_->add(gUI::createRecord(
            {.initData = records(), .checkMoreFunc = {*this, fetch}, .contentSpanY = -60, .height = 200}));
    }

    // Keeps the order of tNotice, so the first entry matches the front() notice used by
    // refreshMySend().
    gUI::Records records() {
        gUI::Records list;
        for (const NoticeRow& notice : model_->tNotice) list.push_back(createNoticeEntry(*overlay_, notice));
        return list;
    }

    void addRankButton() {
        const auto button = overlay_->insertWithTag(
            "btnFightRank",
            ui::newButton({.image = "assets/image/button/btn71.png",
                           .onRelease = gUI::withClick({*this, [this] { model_->allianceRank(2); }})}),
            rankPlace);
        overlay_->add(newImage("assets/image/scene/alliance/button/8.png"), rankPlace);
    }

    // overlay_ is still used after remove(): the Ref held by this view keeps the object alive for
    // the call that fades the dim layer.
    void colseFun() {
        scenes().hideOverlay();
        overlay_->remove();
        overlay_->removeDimLayer();
    }

    Ref<FightOverlay> overlay_;
    Ref<Group> strip_;
    Ref<gUI::RecordList> notices_;
};

// Namespace-scope object that ties the view to its scene name; the string has to match the one
// used to open the scene.
const SceneEntry<AllianceFightView> entry{"map.allianceFightView"};

}  // namespace

void FightOverlay::removeDimLayer() {
    // A replay from a notice takes the dim layer away for good; later ones leave it alone.
    if (!isExist(dimLayer)) return;
    // The member is cleared before the fade begins, so a second call during the animation returns
    // early and starts no second tween. The local Ref, copied into the completion handler, keeps
    // the node reachable until it is removed.
    const Ref<Node> layer = dimLayer;
    dimLayer = nullptr;
    tween::to(*layer, {.alpha = 0, .onComplete = {*layer, [layer] { layer->remove(); }}});
}

}  // namespace tavorin::allianceFight
