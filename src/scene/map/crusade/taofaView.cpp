/*
 * Shows the crusade scene: the player's strength and merit at the top, the current wave's enemies
 * in the middle, and the one-key button or its hint at the foot. The top and middle are groups
 * that are emptied and rebuilt from the view-model, while the buttons around them are created
 * once. An attack leads from the request to the fight panel, then to the result card, and closing
 * that card refreshes the scene. A one-key crusade goes from its picker straight to a result card.
 * Wins are followed by an animated change of wave, a lost fight by a plain refresh.
 */
#include "gamelib/gFunc/merit.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/maskedBar.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/rulesPage.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/ladder/ladderWidgets.h"
#include "gamelib/ladder/oneKeyPicker.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/crusade/enemyRow.h"
#include "scene/map/crusade/fightPanel.h"
#include "scene/map/crusade/resultPanel.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::crusade {
namespace {

constexpr Point wavePlace{screen::center.x, 292};
// A row's origin is its top-left corner, so half of the leftover width centres it on the screen.
constexpr Point firstRowPlace{(screen::width - enemyRowSize.width) / 2, 344};
constexpr double rowGap = 11;
constexpr Point footPlace{screen::center.x, 1270};

Ref<Group> createWaveLabel(int wave) {
    auto label = newGroup();
    label->add(newRect({155, 45}, gColor::black))->alpha = 0.01;
    // The number sits between two pictures, and the three are centred as one, so the label stays
    // in the middle however many digits the wave has.
    layout::centerInX(0, {label->add(newImage("assets/image/num/35/di.png")),
                          label->add(gUI::createNumImg(wave, {.imgType = 35}), {}, anchor::center),
                          label->add(newImage("assets/image/num/35/bo.png"))});
    return label;
}

class TaofaView final : public View<TaofaViewModel> {
    void create() override {
        gMusic().rePlayBGM("card");
        add(newImage("assets/image/bg/bg203.jpg", screen::size), screen::center);
        top_ = add(newGroup());
        mid_ = add(newGroup());
        add(gUI::createRuleBtn(RulesPage::crusade), {60, 54});
        addOneKey();
        // Has to come after `addOneKey()`, because a finished crusade makes the refresh hide
        // `btnOneKey_`, and after the two groups it fills.
        refresh();

        const auto btnRank = insertWithTag("btnRank", newImage("assets/image/button/btn86.png"), {680, 278});
        btnRank->setScale(1.2);
        gFunc::setTap(*btnRank, ladder::rankAction(*this, model_, "assets/image/title/title144.png"));
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn8.png",
                                     .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
                      {694, 54});
    }

    void addOneKey() {
        // The picker opens only in the callback of this request, not on the tap itself.
        const Action fetch{*this, [this] { model_->reqEnterOneKey({*this, [this] { createOneKeyPanel(); }}); }};
        btnOneKey_ = insertWithTag(
            "btnOneKey",
            ui::newButton({.image = "assets/image/button/btn87.png", .onRelease = ladder::onSameDay(*model_, fetch)}),
            footPlace);
        const ui::TextPiece wins(std::to_string(model_->oneKeyNeedWave), gColor::green);
        hint_ = add(ui::newMultiText({.texts = {"*玩家累計勝場數達", wins, "場，即可開啟一鍵討伐"}}), footPlace,
                    anchor::center);
        showOneKeyState();
    }

    // The button and the hint share one place and are shown in turn. With 30 wins needed, 29 show
    // the hint and 30 the button.
    void showOneKeyState() {
        btnOneKey_->isVisible = model_->isOneKeyUnlocked();
        hint_->isVisible = !model_->isOneKeyUnlocked();
    }

    void refresh() {
        refreshTop();
        refreshMid();
    }

    void refreshTop() {
        top_->clear();
        addPlate("assets/image/tip/15.png", userModel().getForce(), 205);
        addPlate("assets/image/res/1.png", userModel().data.soldier, 555);

        // Plate, bar and text share this point, so the order in which they are added decides what
        // lies on top.
        constexpr Point barPlace{380, 186};
        top_->add(ui::newSprite9Image("assets/image/progress/progress1_bg1.png", {640, 36}, 17), barPlace);
        gUI::pakProgress(top_->add(newImage("assets/image/scene/crusade/meritBar.png"), barPlace),
                         gFunc::meritPercent());
        top_->add(newImage("assets/image/res/5.png"), {65, barPlace.y});
        top_->add(ui::newStrokeText(gFunc::meritText(), {.color = gColor::lightWhite, .strokeColor = gColor::black}),
                  barPlace);
    }

    void addPlate(std::string_view icon, Amount value, double x) {
        constexpr double y = 132;
        top_->add(ui::newSprite9Image("assets/image/progress/progress1_bg1.png", {290, 36}, 17), {x, y});
        top_->add(newImage(icon), {x - 140, y});
        top_->add(newText(numlib::Y(value), {.size = 24}), {x + 8, y - 1});
    }

    // Emptying the group is not enough: `tItems_` and `gWave_` also refer to its old children and
    // are reset with it. `gWave_` stays null when everything is won, which the wave animation
    // checks.
    void refreshMid() {
        mid_->clear();
        tItems_.clear();
        gWave_ = nullptr;
        if (model_->isAllWon()) return showAllWon();

        mid_->add(newImage("assets/image/scene/crusade/waveBanner.png"), wavePlace);
        gWave_ = mid_->insertWithTag("gWave", createWaveLabel(model_->curWaveNum), wavePlace);
        Point place = firstRowPlace;
        // `enemyID` counts from 1, as `reqFight` expects, and each action captures its own copy
        // because the counter moves on. Rows start at y = 344 and follow every 280 + 11 = 291, so
        // the second is at 635.
        for (int enemyID = 1; const Enemy& enemy : model_->npcList) {
            const Action attack{*this, [this, enemyID] {
                                    model_->reqFight(enemyID, {*this, [this](const Fight& fight) { play(fight); }});
                                }};
            tItems_.push_back(mid_->add(createEnemyRow(*model_, enemy, ladder::onSameDay(*model_, attack)), place));
            place.y += enemyRowSize.height + rowGap;
            ++enemyID;
        }
    }

    void showAllWon() {
        btnOneKey_->isVisible = false;
        mid_->add(newImage("assets/image/bg/bg57.png", {screen::width, 170}), screen::center);
        const TextStyle style{.size = 30, .color = gColor::orange};
        // Both lines start at the same point; `centerInY` then spreads them around the middle with
        // a gap of 10.
        const layout::Nodes lines{mid_->add(newText("恭喜大人已通關討伐戰", style), screen::center),
                                  mid_->add(newText("請明日再戰", style), screen::center)};
        layout::centerInY(screen::center.y, lines, 10);
    }

    // Slides the old rows out to the right one after another, then rebuilds the scene and fades
    // the middle in. The mask layer is added over everything first and goes only when the fade has
    // ended.
    void refreshWithAnimation() {
        const auto blocker = add(ui::newMaskLayer());
        for (Milliseconds delay = 0ms; const Ref<Group>& row : tItems_) {
            tween::to(*row, {.x = row->x + row->width(), .time = 400ms, .delay = delay});
            delay += 150ms;
        }
        // Row n, from 0, starts at n × 150 ms and takes 400 ms, so three rows are out after 700
        // ms. Up to four rows (850 ms) finish before the refresh replaces them.
        after(900ms, {*this, [this, blocker] {
                          refresh();
                          // This is the new label that `refresh()` has just made, or null if that
                          // was the last wave. `mid_` itself survives the refresh, so it can be
                          // faded.
                          if (gWave_) animations::seal(*gWave_);
                          mid_->alpha = 0;
                          tween::to(*mid_, {.alpha = 1, .onComplete = {*blocker, [blocker] { blocker->remove(); }}});
                      }});
        // Runs at once, before the delayed refresh. A hidden button here means that the feature
        // was still locked when last shown, so the toast appears on the win that reaches the
        // needed count and not on later ones.
        if (model_->isOneKeyUnlocked() && !btnOneKey_->isVisible) {
            showOneKeyState();
            gUI::toast("開啟一鍵討代功能！");
        }
    }

    // The callbacks run long after this call, so they hold copies of the fight or of its result.
    // The panel stays beneath the result card and is discarded only when that card is closed.
    void play(const Fight& fight) {
        const Action goOn = gUI::withClick({*this, [this, isWon = fight.isWon] {
                                                discard(fightPanel_);
                                                isWon ? refreshWithAnimation() : refresh();
                                            }});
        fightPanel_ = add(
            createFightPanel(fight, {*this, [this, fight, goOn] { add(createFightResult(*model_, fight, goOn)); }}));
    }

    void createOneKeyPanel() {
        // No fight panel is involved here: the picker reports how many waves were won, and the
        // scene moves on once the result card has closed.
        const auto showResult = [this](int wavesWon) {
            add(createOneKeyResult(*model_, wavesWon, {*this, [this] { refreshWithAnimation(); }}));
        };
        add(make<ladder::OneKeyPicker>(model_,
                                       ladder::OneKeyPicker::Options{.titlePath = "assets/image/title/title143.png",
                                                                     .prompt = "請選擇需要推到的波數：",
                                                                     .onFought = {*this, showResult}}));
    }

    Ref<Group> top_;
    Ref<Group> mid_;
    Ref<Group> gWave_;
    std::vector<Ref<Group>> tItems_;
    Ref<Node> btnOneKey_;
    Ref<Node> hint_;
    Ref<Group> fightPanel_;
};

// A namespace-scope object that ties the view to its scene name; nothing else here refers to it.
const SceneEntry<TaofaView> entry{"map.taofaView"};

}  // namespace
}  // namespace tavorin::crusade
