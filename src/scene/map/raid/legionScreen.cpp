#include "scene/map/raid/legionScreen.h"

#include <fmt/format.h>

#include "gamelib/battle/bloodBar.h"
#include "gamelib/battle/endPlate.h"
#include "gamelib/battle/resultCard.h"
#include "gamelib/battle/servantPicker.h"
#include "gamelib/battle/strikeSlot.h"
#include "gamelib/battle/tauntBubble.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/fightAnimation.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "model/userModel.h"
#include "scene/map/raid/raidPages.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::raid {
namespace {

constexpr Point enemyPlace{screen::center.x, 385};
constexpr double enemyScale = 0.75;
constexpr Point slotPlace{screen::center.x, 850};
constexpr Size logSize{690, 200};
constexpr double logRowHeight = 40;

const std::vector<std::string> taunts{"螻蟻之輩，也敢擋我鐵騎？", "城門已破，爾等還不速降！",
                                      "我軍所到之處，寸草不生！", "來一個，斬一個！",
                                      "今日便踏平此城！",         "哈哈哈，就憑這些門客？"};

class LegionScreen final : public Group {
public:
    LegionScreen(Ref<RaidViewModel> model, RaidNav nav, int servantID)
        : model_(std::move(model)), nav_(std::move(nav)), wave_(model_->intoCropsData.wave) {
        add(ui::newMaskLayer(0));
        addBattleGround(*this);
        const LegionRow* row = legionRow(wave_);
        if (row) {
            addWave(*row);
            slot_ = add(make<StrikeSlot>({.platePath = "assets/image/bg/bg108.png",
                                          .platePlace = {0, 160},
                                          .strikePlace = {0, -262},
                                          .valueStyle = StrikeSlot::ValueStyle::large,
                                          .isPlateHiddenInStrike = true,
                                          .onPick = {*this, [this] { openPicker(); }},
                                          .onStrike = {*this, [this](int id) { strike(id); }}}),
                        slotPlace);
            servantChoose(servantID);
        }
        addKillLog();
        insertWithTag(
            "btnClose",
            ui::newButton({.image = "assets/image/button/btn67.png", .onRelease = gUI::withClick(nav_.createMainView)}),
            {700, 84});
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
        const Amount left = row.power - model_->intoCropsData.damage;
        bar_ = add(make<BloodBar>({.value = BloodBar::shareOf(left, row.power) * 100}), {screen::center.x, 150});
        bar_->showBlood(left, row.power, {.kind = BloodText::Kind::number});
        add(newImage("assets/image/bg/bg112.png"), {screen::center.x, 210});
        add(newText(fmt::format("第{}波{}", wave_, waveName(wave_)), {.size = 28, .color = gColor::yellow3}),
            {screen::center.x, 210});
        add(createTauntBubble({.lines = taunts}), {screen::center.x + 170, 300});
    }

    void servantChoose(int servantID) {
        if (slot_) slot_->show(servantID);
    }

    void openPicker() {
        add(make<ServantPicker>(
            {.source = model_->legionStrikes, .listener = {*this, [this](int id) { servantChoose(id); }}}));
    }

    void addKillLog() {
        constexpr Point logPlace{screen::center.x, 1180};
        add(ui::newSprite9Image("assets/image/image9/image56.png", {logSize.width + 20, logSize.height + 20}, 20),
            logPlace);
        const auto fill = [kills = model_->intoCropsData.kills](Group& row, int index) {
            const KillLogRow& kill = kills[index - 1];
            layout::Nodes line{
                row.add(ui::newStrokeText(fmt::format("{}.", index),
                                          {.size = 22, .color = gColor::lightWhite, .strokeColor = gColor::black})),
                row.add(newText(kill.nickName, {.size = 22, .color = gColor::orange}))};
            if (const auto honor = playerFigure::createHonorImg(kill.honorID)) line.push_back(row.add(honor));
            line.push_back(row.add(newText(fmt::format("擊敗了第{}波蒙古軍獲得了", kill.wave), {.size = 22})));
            line.push_back(
                row.add(newText(userModel().getFormatName(kill.award), {.size = 22, .color = gColor::green})));
            // Spans the row, so that the row's anchor keeps the line at its left.
            row.add(newRect({logSize.width, logRowHeight}, gColor::black), {0, logRowHeight / 2})->alpha = 0;
            layout::rightInX(-logSize.width / 2 + 10, line, 6);
            layout::setY(logRowHeight / 2, line);
        };
        add(gUI::createRowView({.width = logSize.width,
                                .height = logSize.height,
                                .rowHeight = logRowHeight,
                                .rowNum = static_cast<int>(model_->intoCropsData.kills.size()),
                                .isTableView = true,
                                .createItemFunc = {*this, fill}}),
            logPlace);
    }

    void strike(int servantID) {
        gMusic().playEffect("start");
        const Amount before = model_->intoCropsData.damage;
        model_->reqAttackCrops(wave_, servantID, {*this, [this, before] { play(before); }});
    }

    void play(Amount damageBefore) {
        slot_->hideForStrike();
        const LegionRow* row = legionRow(wave_);
        const Amount power = row ? row->power : 0;
        const StrikeOnWave hit = model_->adkValue(wave_);
        const Amount damage = hit.damage - damageBefore;
        const auto follow = [this, hit, power, damage, damageBefore](gUI::StrikePhase phase) {
            if (phase == gUI::StrikePhase::hurt) return showHit(hit, power, damageBefore);
            showResult(hit.isKill, damage);
        };
        gUI::createFightAnimation({.myObj = slot_->body(),
                                   .enemyObj = enemy_,
                                   .hurtValue = damage,
                                   .listener = {*this, follow},
                                   .iViewID = 1});
    }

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
        const int next = std::min(wave_ + 1, count);
        const int nextServant =
            isKill ? model_->getNotCombat(RaidFight::legion, next) : model_->getNotCombat(RaidFight::legion, wave_);
        const Action rebuild{*this, [nav = nav_, nextServant] { nav.openLegion(nextServant); }};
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

    Ref<RaidViewModel> model_;
    RaidNav nav_;
    int wave_;
    Ref<BloodBar> bar_;
    Ref<Node> enemy_;
    Ref<StrikeSlot> slot_;
};

}  // namespace

Ref<Group> createLegionScreen(Ref<RaidViewModel> model, const RaidNav& nav, int servantID) {
    return make<LegionScreen>(std::move(model), nav, servantID);
}

}  // namespace tavorin::raid
