/*
 * Builds the screen for striking at the legion's current wave. The constructor takes the wave from
 * the model and, if it has a row, adds the enemy, its blood bar and the strike flow. A strike then
 * runs from the flow's request through the model to `strikeOf`, which hands back what to show:
 * `showHit` for the bar, then `showResult` for the closing page. Closing that page opens a new
 * screen, so this one serves a single wave and never moves itself to the next.
 */
#include "scene/map/raid/legionScreen.h"

#include <fmt/format.h>

#include "gamelib/battle/bloodBar.h"
#include "gamelib/battle/endPlate.h"
#include "gamelib/battle/resultCard.h"
#include "gamelib/battle/tauntBubble.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "model/userModel.h"
#include "scene/map/raid/fightScreen.h"
#include "scene/map/raid/logLine.h"
#include "scene/map/raid/raidPages.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::raid {
namespace {

constexpr Point enemyPlace{screen::center.x, 385};
constexpr double enemyScale = 0.75;
constexpr Point slotPlace{screen::center.x, 850};
constexpr Size logSize{690, 200};
// With a `logSize` height of 200, five rows of the log are visible at a time.
constexpr double logRowHeight = 40;

const std::vector<std::string> taunts{"螻蟻之輩，也敢擋我鐵騎？", "城門已破，爾等還不速降！",
                                      "我軍所到之處，寸草不生！", "來一個，斬一個！",
                                      "今日便踏平此城！",         "哈哈哈，就憑這些門客？"};

class LegionScreen final : public FightScreen {
public:
    // `wave_` is read through the base's `model_`, since the parameter `model` has already been
    // moved from. It stays fixed for the screen's life, even if the model's wave changes after a
    // strike.
    LegionScreen(Ref<RaidViewModel> model, RaidNav nav, int servantID)
        : FightScreen(std::move(model), std::move(nav), RaidFight::legion), wave_(model_->intoCropsData.wave) {
        const LegionRow* row = legionRow(wave_);
        // A wave without a row means that no wave is left. `enemy_`, `bar_` and `flow_` then stay
        // null, which is harmless to the rest because only the strike's callbacks use the first
        // two. `addWave` comes first, as `addStrike` passes `enemy_` on.
        if (row) {
            addWave(*row);
            addStrike(servantID);
        }
        addKillLog();
        addCloseButton();
        if (!row)
            add(make<EndPlate>({.header = "assets/image/tip/tip78.png"}))
                ->content()
                .add(newText("蒙古軍團已被全部殲滅", {.size = 40, .color = gColor::yellow}));
        startWindowCountdown(*this, getStartOverTimeTable().legion.end, "蒙古軍來襲活動已結束", nav_.createMainView);
    }

private:
    void addWave(const LegionRow& row) {
        add(newImage("assets/image/bg/raid/raid5.png"), {screen::center.x, 760});
        add(newImage("assets/image/bg/raid/raid4.png"), {screen::center.x, 380});
        enemy_ = add(newImage(fmt::format("assets/image/otherRole/raid/raid/enemy{}.png", legionPicture(wave_))),
                     enemyPlace);
        enemy_->setScale(enemyScale);
        // The model holds the damage done so far, not the blood left: a power of 1000 with 250
        // damage leaves 750. The bar itself takes a percentage, hence the factor 100.
        const Amount left = row.power - model_->intoCropsData.damage;
        bar_ = add(make<BloodBar>({.value = BloodBar::shareOf(left, row.power) * 100}), {screen::center.x, 150});
        bar_->showBlood(left, row.power, {.kind = BloodText::Kind::number});
        add(newImage("assets/image/bg/bg112.png"), {screen::center.x, 210});
        add(newText(fmt::format("第{}波{}", wave_, waveName(wave_)), {.size = 28, .color = gColor::yellow3}),
            {screen::center.x, 210});
        add(createTauntBubble({.lines = taunts}), {screen::center.x + 170, 300});
    }

    void addKillLog() {
        constexpr Point logPlace{screen::center.x, 1180};
        add(ui::newSprite9Image("assets/image/image9/image56.png", {logSize.width + 20, logSize.height + 20}, 20),
            logPlace);
        // The rows work on a copy of the kills, so a later change of the model can't shift them.
        // `index` counts from 1 and also serves as the number shown, so row 1 reads `kills[0]`.
        const auto fill = [kills = model_->intoCropsData.kills](Group& row, int index) {
            const KillLogRow& kill = kills[index - 1];
            fillLogLine(row,
                        {.place = index,
                         .nickName = kill.nickName,
                         .honorID = kill.honorID,
                         .words = {{fmt::format("擊敗了第{}波蒙古軍獲得了", kill.wave), std::nullopt},
                                   {gFunc::getAwardToStr({kill.award}, "x"), gColor::green}}},
                        {logSize.width, logRowHeight});
        };
        add(gUI::createRowView({.width = logSize.width,
                                .height = logSize.height,
                                .rowHeight = logRowHeight,
                                .rowNum = static_cast<int>(model_->intoCropsData.kills.size()),
                                .isTableView = true,
                                .createItemFunc = {*this, fill},
                                .emptyText = gUI::emptyListText}),
            logPlace);
    }

    // Hides the base's `addStrike`, which is why the call at the end names `FightScreen`
    // explicitly.
    void addStrike(int servantID) {
        StrikeFlow::Options flow = flowOptions();
        flow.slot = {.valueStyle = StrikeSlot::ValueStyle::large};
        flow.enemy = enemy_;
        flow.viewID = 1;
        // The inner `servantID` is the one the flow strikes with, which may differ from the one
        // first offered.
        flow.request = {
            *this, [this](int servantID, PlayStrike play) {
                // Must be read before the request goes out, because `strikeOf` needs the total
                // from before the strike to work out this strike's share.
                const Amount before = model_->intoCropsData.damage;
                model_->reqAttackCrops(wave_, servantID, {*this, [this, before, play] { play(strikeOf(before)); }});
            }};
        FightScreen::addStrike(*this, slotPlace, std::move(flow), servantID);
    }

    StrikePlay strikeOf(Amount damageBefore) {
        const LegionRow* row = legionRow(wave_);
        const Amount power = row ? row->power : 0;
        const StrikeOnWave hit = model_->adkValue(wave_);
        // `hit.damage` is the wave's running total. With 250 before the strike and 400 after it,
        // this servant did 150.
        const Amount damage = hit.damage - damageBefore;
        return {.hurtValue = damage,
                .onHurt = {*this, [this, hit, power, damageBefore] { showHit(hit, power, damageBefore); }},
                // The screen is built again for the next servant.
                .showResult = {*this, [this, hit, damage] { showResult(hit.isKill, damage); }}};
    }

    // The bar gets its new percentage at once, while the label counts down over one second. With a
    // power of 1000, 250 damage before and 1100 after, it runs from 750 towards -100, and the
    // clamp keeps the text at 0 from there on.
    void showHit(const StrikeOnWave& hit, Amount power, Amount damageBefore) {
        bar_->setValue(hit.percentLeft);
        const auto from = static_cast<double>(power - damageBefore);
        animations::changeValue(
            *bar_,
            {.fromValue = from,
             .toValue = static_cast<double>(power - hit.damage),
             .time = 1000ms,
             .onChange = {*bar_, [bar = bar_.get()](double value) {
                              bar->setLabel(fmt::format("血量：{}", std::max<Amount>(static_cast<Amount>(value), 0)));
                          }}});
    }

    void showResult(bool isKill, Amount damage) {
        const LegionStrike& result = model_->attackCropsData.attackResult;
        const int count = legionCount();
        // Stays on the last wave when there is no further one: after wave 30 of 30, the servant is
        // still looked up for wave 30.
        const int next = std::min(wave_ + 1, count);
        const int nextServant =
            isKill ? model_->getNotCombat(RaidFight::legion, next) : model_->getNotCombat(RaidFight::legion, wave_);
        // The servant is chosen now and captured with a copy of `nav`, because `openLegion`
        // removes this screen while the action runs.
        const Action rebuild{*this, [nav = nav_, nextServant] { nav.openLegion(nextServant); }};
        // A surviving wave passes on only the damage; points and awards are read from the reply
        // for a kill alone.
        if (!isKill) {
            add(createResultPage(
                {.index = ResultKind::waveSurvived, .hurtValue = damage, .level = wave_, .listener = rebuild}));
            return;
        }
        add(createResultPage({.index = ResultKind::waveDestroyed,
                              .nPoint = result.points,
                              .tAward = result.awards,
                              .level = wave_,
                              .listener = rebuild}));
    }

    int wave_;
    Ref<BloodBar> bar_;
    Ref<Node> enemy_;
};

}  // namespace

Ref<Group> createLegionScreen(Ref<RaidViewModel> model, const RaidNav& nav, int servantID) {
    return make<LegionScreen>(std::move(model), nav, servantID);
}

}  // namespace tavorin::raid
