
/*
 * Runs the scene in which prisoners are educated. The fixed parts are built once, while the strip
 * and the figure sit in groups that refreshPrisoner empties and refills. An education passes from
 * educate to the model's request, then through strike, showAwards and endEducation, each started
 * by the callback of the one before. By then the model already holds the state after the
 * education, and a fightTimes of 0 is taken to mean that the struck prisoner is finished.
 */
#include "gamelib/battle/bloodBar.h"
#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/oneKey.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/map/prisoner/arrivalPopup.h"
#include "scene/map/prisoner/bottomPanel.h"
#include "scene/map/prisoner/flyingAwards.h"
#include "scene/map/prisoner/prisonerFigure.h"
#include "scene/map/prisoner/prisonerInfo.h"
#include "scene/map/prisoner/prisonerStrip.h"
#include "ui/ui.h"

namespace tavorin::prison {
namespace {

constexpr double titleY = 50;

class PrisonerView final : public View<PrisonerViewModel> {
    void create() override {
        gMusic().rePlayBGM("prisoner");
        addRoom();
        addOneKeyBoxAndFootnote();
        gStrip_ = add(newGroup());
        gFigure_ = add(newGroup());
        // The bar is made only here, if a regular prisoner is up on entry. refreshPrisoner can
        // discard it but does not create one.
        if (model_->current() && model_->isCurrentRegular()) {
            bloodBar_ = add(make<BloodBar>({.value = model_->bloodPercent(),
                                            .width = 500,
                                            .trailPath = "assets/image/progress/progress4.png"}),
                            {screen::center.x, 1080});
        }
        bottom_ = add(make<BottomPanel>(model_, Action{*this, [this] { educate(); }}));
        refreshPrisoner();
        bottom_->refresh();
        // The first position without any education means that nothing has been done yet, so this
        // arrival is announced on entry. Later ones are announced by endEducation.
        if (model_->prisonerID == 1 && model_->fightTimes == 0) announceArrival();
    }

    void addRoom() {
        add(newImage("assets/image/bg/bg115.jpg"), screen::center);
        add(newImage("assets/image/otherRole/prisoner/role2.png"), {105, 790})->xScale = -1;
        add(newImage("assets/image/otherRole/prisoner/role3.png"), {645, 790});
        add(newImage("assets/image/box/box40.jpg"), {screen::center.x, 0}, anchor::top);
        add(newImage("assets/image/box/box41.png"), {screen::center.x, screen::height}, anchor::bottom);
        add(newImage("assets/image/title/title80.png"), {screen::center.x, titleY});
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn46.png",
                                     .onRelease = gUI::withClick({*this, gUI::homeORmap})}),
                      {700, titleY});
    }

    void addOneKeyBoxAndFootnote() {
        const SceneData& state = userModel().sceneData;
        std::string footnote = "*戰勝關卡可獲得更多名望";
        if (state.oneKeySwitch.oneKeyPrisoner && model_->isOneKeyUnlocked()) {
            // Writes the shared flag that reqFight reads to choose the command and strike reads to
            // choose the style of the blow.
            const auto remember = [](bool isChecked) { userModel().sceneData.isOnePrisoner = isChecked; };
            add(make<gUI::OneKeyBox>(
                    {.text = "一鍵教育", .isChecked = state.isOnePrisoner, .listener = {*this, remember}}),
                {320, 1166});
        } else if (state.oneKeySwitch.oneKeyPrisoner) {
            footnote += "，抓捕4名犯人解鎖一鍵教育";
        }
        add(newText(footnote, {.size = 22}), {704, 1294}, anchor::right);
    }

    /// Redraws the strip, the figure and the blood bar.
    void refreshPrisoner() {
        const auto showInfo = [this](const Prisoner& prisoner) {
            gMusic().playEffect("button");
            add(make<PrisonerInfo>(prisoner));
        };
        gStrip_->clear();
        gStrip_->add(newPrisonerStrip(*model_, {*this, showInfo}));

        // Has to be read before figure_ is replaced below. The first prisoner drawn appears
        // silently, and those drawn after him speak.
        const bool isFirstDrawing = !figure_;
        gFigure_->clear();
        if (model_->current()) figure_ = gFigure_->add(make<PrisonerFigure>(!model_->isCurrentRegular()));
        if (model_->current() && !isFirstDrawing) figure_->speak();

        if (!model_->current() || !model_->isCurrentRegular()) discard(bloodBar_);
        showBlood(model_->bloodPercent());
    }

    // There is no bar for the special prisoner or when everyone is done, and callers do not check
    // for that.
    void showBlood(double percent) {
        if (!bloodBar_) return;
        bloodBar_->showPercent(percent);
    }

    void announceArrival() {
        if (const Prisoner* prisoner = model_->current()) add(make<ArrivalPopup>(*prisoner));
    }

    void educate() {
        // The awards are combined once here, so that the flying awards and the award effect show
        // the same list.
        model_->reqFight({*this, [this](const Awards& awards) { strike(gFunc::conbineFormat(awards)); }});
    }

    // Runs only after a successful request. The mask laid here stays through the blow and the
    // awards until endEducation discards it.
    void strike(const Awards& awards) {
        blocker_ = add(ui::newMaskLayer());
        bottom_->hideNamePlate();
        figure_->hit(userModel().sceneData.isOnePrisoner, {*this, [this, awards] { showAwards(awards); }});
    }

    void showAwards(const Awards& awards) {
        bottom_->refresh();
        add(newFlyingAwards(awards));
        add(gUI::createAwardFullEffectFast(awards, {*this, [this] { endEducation(); }}), screen::center);
        // With a count other than 0 the same prisoner goes on, so he is redrawn at once with less
        // blood. At 0 the model may already point to the next one, and drawing him now would show
        // him during the awards. So the bar is emptied and the old figure hidden until
        // endEducation redraws.
        if (model_->fightTimes != 0) return refreshPrisoner();
        showBlood(0);
        figure_->isVisible = false;
    }

    // By now current() is the next prisoner, or null after the last one, in which case
    // announceArrival does nothing.
    void endEducation() {
        if (model_->fightTimes == 0) announceArrival();
        discard(blocker_);
        refreshPrisoner();
    }

    // This group and the next stay in the scene while their content is replaced, so redrawn parts
    // keep their place among the scene's children.
    Ref<Group> gStrip_;
    Ref<Group> gFigure_;
    Ref<PrisonerFigure> figure_;
    Ref<BloodBar> bloodBar_;
    Ref<BottomPanel> bottom_;
    Ref<Node> blocker_;
};

const SceneEntry<PrisonerView> entry{"map.prisonerView"};

}  // namespace
}  // namespace tavorin::prison
