/*
 * Stages the fight against the raid boss. The constructor shows either the battlefield with a
 * strike flow or the end plate, depending on the blood that is left. In a strike the flow calls
 * back for the request, strikeOf turns the reply into what is to be played, and afterResult renews
 * the ranking and brings up the end plate once the boss is dead. The boss and the servant's slot
 * have groups of their own, so that the plate can clear both and leave the rest of the screen
 * standing.
 */
#include "scene/map/raid/bossScreen.h"

#include <fmt/format.h>

#include "gamelib/battle/bloodBar.h"
#include "gamelib/battle/endPlate.h"
#include "gamelib/battle/resultCard.h"
#include "gamelib/battle/tauntBubble.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/textDialog.h"
#include "model/userModel.h"
#include "scene/map/raid/damageBoard.h"
#include "scene/map/raid/fightScreen.h"
#include "scene/map/raid/raidPages.h"
#include "scene/map/raid/rankBoxes.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::raid {
namespace {

constexpr Point bossPlace{screen::center.x, 400};
constexpr double bossScale = 0.8;
constexpr Point slotPlace{screen::center.x, 850};
constexpr Point boardPlace{screen::center.x, 1185};
constexpr Milliseconds autoRankDelay = 600ms;

const std::vector<std::string> taunts{"區區凡人，也想傷我分毫？",   "本王的鐵蹄將踏遍中原！",
                                      "再多的門客也只是送死！",     "跪下求饒，饒你不死！",
                                      "哈哈哈，這就是你們的全力？", "戰火燒起來吧！"};

class BossScreen final : public FightScreen {
public:
    BossScreen(Ref<RaidViewModel> model, RaidNav nav, int servantID)
        : FightScreen(std::move(model), std::move(nav), RaidFight::boss) {
        boss_ = add(newGroup());
        slotGroup_ = add(newGroup());
        // Missing blood data is treated like a dead boss. addBoss relies on this check when it
        // dereferences bossBlood.
        if (model_->bossBlood && model_->bossBlood->current > 0) {
            addBoss();
            addStrike(servantID);
        } else {
            showEndPlate();
        }
        // The ranking, the close button and the countdown belong to both states, so they are added
        // after the choice.
        refreshBottom();
        addCloseButton();
        startWindowCountdown(*this, getStartOverTimeTable().boss.end, "圍剿Korvash活動已結束", nav_.createMainView);
    }

private:
    void addBoss() {
        boss_->add(newImage("assets/image/bg/raid/raid5.png"), {screen::center.x, 760});
        boss_->add(newImage("assets/image/bg/raid/raid3.png"), {screen::center.x, 620});
        boss_->add(gUI::createEffectSprite({.name = "soldierSmoke", .time = 800ms, .loop = endless, .noRemove = true}),
                   {screen::center.x, 620});
        // One group for the boss and his effects, so that a single scale covers them and the
        // strike flow gets a single node as its enemy. Places inside are relative and scaled: the
        // fire at 200 lies 160 below bossPlace, at 560. The name and the bar stay outside and keep
        // their size.
        figure_ = boss_->add(newGroup(), bossPlace);
        figure_->setScale(bossScale);
        figure_->add(gUI::createEffectSprite({.name = "smoke", .time = 800ms, .loop = endless, .noRemove = true}));
        figure_->add(newImage("assets/image/otherRole/raid/boss/enemy0.png"));
        figure_
            ->add(gUI::createEffectSprite({.name = "fire", .time = 800ms, .loop = endless, .noRemove = true}), {0, 200})
            ->setScale(0.6);
        boss_->add(ui::newSprite9Image("assets/image/bg/bg112.png", {240, 56}, 20), {screen::center.x, 200});
        boss_->add(newText("Korvash", {.size = 30, .color = gColor::deepYellow}), {screen::center.x, 200});
        const BossBlood blood = *model_->bossBlood;
        bar_ = boss_->add(make<BloodBar>({.value = BloodBar::shareOf(blood.current, blood.full) * 100}),
                          {screen::center.x, 130});
        bar_->showBlood(blood.current, blood.full, {.leastPercent = 0.01});
        boss_->add(createTauntBubble({.lines = taunts}), {screen::center.x + 170, 290});
    }

    // The board shows the ranking as it was when the board was made, so it is replaced after each
    // strike. On the first call board_ is still empty.
    void refreshBottom() {
        discard(board_);
        board_ = add(createDamageBoard(*model_), boardPlace);
    }

    // Adds what is particular to the boss to the options that all of this screen's flows start
    // from. The servantID given here is only the first to strike.
    void addStrike(int servantID) {
        StrikeFlow::Options flow = flowOptions();
        flow.slot = {.isFrameScaled = true, .valueColor = gColor::deepYellow};
        flow.enemy = figure_;
        // The inner servantID hides the outer one on purpose of the signature: it is the servant
        // of the strike being requested, who changes from one strike to the next. strikeOf runs
        // inside the reply's callback, when the model already knows the outcome.
        flow.request = {*this, [this](int servantID, PlayStrike play) {
                            model_->reqBossFight(servantID, {*this, [this, servantID, play](const Awards& awards) {
                                                                 play(strikeOf(servantID, awards));
                                                             }});
                        }};
        flow.onForestalled = {
            *this, [this] {
                // Takes a copy of nav_, so the action does not read this member when it runs after
                // the dialog.
                const Action rebuild{*this, [nav = nav_] { nav.openBoss(0); }};
                gUI::showTextOption({.texts = {fmt::format("BOSS已被 {} 擊殺！", model_->bossKiller.nickName)},
                                     .showType = gUI::ShowType::okOnly,
                                     .okListener = rebuild});
            }};
        flow.nextServant = {*this, [this] { return model_->getNotCombat(RaidFight::boss); }};
        // The qualified name is needed, because the method of the same name in this class hides
        // the one in FightScreen.
        FightScreen::addStrike(*slotGroup_, slotPlace, std::move(flow), servantID);
    }

    StrikePlay strikeOf(int servantID, const Awards& awards) {
        // What rises from the boss is the servant's fight value.
        const ServantModel* servant = userModel().servant(servantID);
        // A servant that the user model does not find counts as 0, both above the boss and on the
        // result page.
        const Amount shown = servant ? servant->getFightValue() : 0;
        // A dead boss without killBoss means that somebody else was faster. If the player's own
        // strike killed him, the blow is played as usual.
        return {.isForestalled = model_->isBossDead() && !model_->killBoss,
                .hurtValue = shown,
                .onHurt = {*this,
                           [this] {
                               // Read when the blow lands, not when the reply arrives. Blood that
                               // is missing by then is shown as a default BossBlood.
                               const BossBlood blood = model_->bossBlood.value_or(BossBlood{});
                               bar_->showBlood(blood.current, blood.full);
                           }},
                .showResult = {*this, [this, awards, shown](Action next) {
                                   add(createResultPage(
                                       {.index = static_cast<ResultKind>(RaidViewModel::getPage(model_->killBoss)),
                                        .nPoint = model_->getPoint,
                                        .tAward = awards,
                                        .hurtValue = shown,
                                        .listener = {*this, [this, next] { afterResult(next); }}}));
                               }}};
    }

    // `next` belongs to the strike flow and has to run first, because showEndPlate leads to the
    // release of flow_.
    void afterResult(const Action& next) {
        next();
        refreshBottom();
        if (model_->isBossDead()) showEndPlate();
    }

    void showEndPlate() {
        // Passed to the plate as onPlaced, so the battlefield stays until the plate calls it. The
        // flow is released together with the slot in which it worked.
        const auto clear = [this] {
            boss_->clear();
            slotGroup_->clear();
            flow_ = nullptr;
        };
        const auto plate = add(make<EndPlate>({.header = "assets/image/tip/tip68.png", .onPlaced = {*this, clear}}));
        const layout::Nodes lines{
            plate->content().add(
                ui::newMultiText({.texts = {"擊殺者：", {model_->bossKiller.nickName, gColor::red}}, .size = 30})),
            plate->content().add(ui::newMultiText(
                {.texts = {"參與人數：", {std::to_string(model_->bossKiller.strikers), gColor::green}, "人"},
                 .size = 30}))};
        for (const Ref<Node>& line : lines) line->setAnchor(anchor::center);
        layout::centerInY(0, lines, 24);
        const auto button = plate->add(ui::newButton({.image = "assets/image/button/btn39.png",
                                                      .onRelease = gUI::withClick({*this, [this] { openRank(); }})}),
                                       {0, 170});
        plate->add(newImage("assets/image/title/title63.png"), button->position());
        // showRank asks for the ranking to open by itself, 600 ms after the plate is made. The
        // flag is cleared as that happens, so another plate on the same model does not open it
        // again unless it is set anew.
        if (!model_->showRank) return;
        after(autoRankDelay, {*this, [this] {
                                  model_->showRank = false;
                                  gMusic().playEffect("button");
                                  openRank();
                              }});
    }

    // The box is created in the callback, so it is built from the model as reqDamage leaves it.
    void openRank() {
        model_->reqDamage({*this, [this] { add(createDamageRankBox(model_)); }});
    }

    Ref<Group> boss_;
    // Lies inside boss_, as bar_ does, so clearing that group takes both out of the scene.
    Ref<Group> figure_;
    Ref<Group> slotGroup_;
    Ref<BloodBar> bar_;
    Ref<Node> board_;
};

}  // namespace

Ref<Group> createBossScreen(Ref<RaidViewModel> model, const RaidNav& nav, int servantID) {
    // The constructor takes nav by value, so the screen does not depend on the caller's object.
    return make<BossScreen>(std::move(model), nav, servantID);
}

}  // namespace tavorin::raid
