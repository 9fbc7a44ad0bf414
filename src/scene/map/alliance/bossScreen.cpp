/*
 * Runs the screen of a single boss: the fight while it is open, or a panel leading to the damage
 * ranking once it is over. Entering is a request, and the screen is built in its reply from the
 * boss and records the model then holds. In a fight, `StrikeFlow` asks for a strike, `reqFight`
 * answers, and `strikeOf` turns the answer into what the flow plays; a kill, by the player or by
 * someone else, replaces the fight with the end panel. The log of strikes and the close button
 * stay through both.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/battle/bloodBar.h"
#include "gamelib/battle/resultCard.h"
#include "gamelib/battle/strikeFlow.h"
#include "gamelib/battle/strikeResult.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/recordList.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/alliance/boss.h"
#include "scene/map/alliance/bossDamageRank.h"
#include "scene/map/alliance/logRow.h"
#include "tools/layout.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

/// Low enough, and small enough, that the boss's head clears the name and the blood bar and its feet the strike button.
constexpr Point bossPlace{375, 445};
constexpr double bossScale = 0.75;
constexpr Point slotPlace{375, 1010};

// Only a fled boss has its own wording; other states get the line for a killed one.
std::string killerLine(const BossEntry& boss) {
    return boss.state == BossState::fled ? "BOSS已逃跑，請查看副本戰報" : "BOSS已被擊殺，請查看副本戰報";
}

// The record is captured by value because the closure goes into the returned `Record` and outlives
// the argument. A servant that is not found leaves the name blank.
gUI::Record bossRecord(const BossRecord& record) {
    return newSpokenRecord(record.time, [record] {
        const ServantModel* servant = userModel().servant(record.servantID);
        return std::pair(ui::TextPiece(record.nickName, gColor::orange),
                         std::vector<ui::TextPiece>{"屬下門客 ",
                                                    {servant ? servant->name : "", Color::of(0x00d122)},
                                                    " 對BOSS造成 ",
                                                    {std::to_string(record.damage), Color::of(0xff0000)},
                                                    " 傷害"});
    });
}

gUI::Records bossRecords(const std::vector<BossRecord>& records) {
    gUI::Records shown;
    for (const BossRecord& record : records) shown.push_back(bossRecord(record));
    return shown;
}

// Stage and model are held by reference and must outlive the screen. Blood, state and records are
// read from the model and not kept here, so a reply has to reach the model before anything is
// redrawn.
class BossScreen final : public Group {
public:
    BossScreen(AllianceStage& stage, int servantID, int bossLV, Action onClosed)
        : stage_(stage), model_(stage.model()), bossLV_(bossLV), onClosed_(std::move(onClosed)) {
        add(ui::newMaskLayer());
        add(newImage("assets/image/scene/alliance/bg/bg3.jpg", screen::size), screen::center);
        // Holds all that belongs to the fight, so that the end panel can clear it in one go
        // without touching the background, the log or the close button.
        fight_ = add(newGroup());
        log_ = add(gUI::createRecord(
            {.initData = bossRecords(model_.tBossRecord),
             .checkMoreFunc = {
                 *this, [this](Callback<void(const gUI::Records&)> done) {
                     // The log's `done` gets the model's whole record list, converted again after
                     // the reply.
                     model_.reqTranNotice(bossLV_, {*this, [this, done] { done(bossRecords(model_.tBossRecord)); }});
                 }}}));
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn8.png",
                                     .onRelease = gUI::withClick({*this, [this] { close(); }})}),
                      {694, 54});
        // The boss is today's: its screen closes as the day turns.
        gFunc::countDown(
            {.stages = {{.end = timelib::get24Sec(), .onEnd = {*this, [this] { close(); }}}}, .owner = this});
        // Comes last because the end panel writes to both `fight_` and `log_`.
        model_.boss.state == BossState::open ? addFight(servantID) : createBossEndPanel();
    }

private:
    // Null when the table has no such level, so the callers test it before use.
    const BossRow* row() const { return serverData().table<BossRow>().at(bossLV_); }

    void addFight(int servantID) {
        const BossRow* config = row();
        // Images 4 and up get the third aura; images 1 to 3, or a missing row, get the first.
        const std::string aura = config && config->imageID > 3 ? "allianceBoss3" : "allianceBoss1";
        fight_->add(gUI::createEffectSprite({.name = aura, .time = 600ms, .loop = endless}), bossPlace);
        boss_ = fight_->add(newOptionalImage(config ? bossPicture(*config, "fight") : ""), bossPlace);
        boss_->setScale(bossScale);
        fight_->add(newImage("assets/image/bg/bg140.png", {360, 56}), {375, 140});
        fight_->add(newText(config ? config->bossName : "", {.size = 30, .color = gColor::yellow3}), {375, 140},
                    anchor::center);
        bloodBar_ =
            fight_->add(make<BloodBar>({.width = 600, .trailPath = "assets/image/scene/alliance/other/bloodTrail.png"}),
                        {375, 200});
        showBlood();
        // Built after `boss_`, which it takes as the enemy. The flow chooses when to strike and
        // passes the servant's ID; `play` hands it the outcome, so nothing is played before the
        // reply is in.
        flow_ = fight_->add(
            make<StrikeFlow>({.host = *this,
                              .source = model_,
                              .slot = {.platePlace = {0, 170}},
                              .enemy = boss_,
                              .request = {*this,
                                          [this](int id, PlayStrike play) {
                                              model_.reqFight(
                                                  bossLV_, id,
                                                  {*this, [this, play](const AllianceViewModel::Strike& result) {
                                                       play(strikeOf(result));
                                                   }});
                                          }},
                              .onForestalled = {*this, [this] { createBossEndPanel(); }},
                              .nextServant = {*this, [this] { return model_.getNotCombat(); }}}),
            slotPlace);
        // The first servant was picked by the caller; later ones come from `nextServant`.
        flow_->offer(servantID);
    }

    void showBlood() {
        const BossRow* config = row();
        const Amount full = config ? config->maxBlood : 0;
        // Reads the blood from the model and not from a strike's result, so the bar also shows
        // what others have dealt, as far as the model knows it.
        bloodBar_->showBlood(model_.boss.blood, full, bossPercent);
    }

    StrikePlay strikeOf(const AllianceViewModel::Strike& result) {
        const bool isKill = result.blood <= 0;
        // A strike is forestalled when the day's fight has ended, or when the boss is dead but not
        // by this strike. With 0 blood left and `my.isKill` false, someone else was faster; with
        // it true, this is the player's kill; with 300 left, the strike counts unless it is past
        // 23:30.
        return {.isForestalled = isPastFlight() || (isKill && !result.my.isKill),
                .hurtValue = result.fightValue,
                .onHurt = {*this,
                           [this] {
                               boss_->setColor(gColor::red);
                               // Bound to the boss's node and not to the screen, since a kill can
                               // clear the fight before the 600 ms are over.
                               after(600ms, {*boss_, [this] { boss_->setColor(gColor::white); }});
                               showBlood();
                           }},
                .showResult = {*this, [this, result, isKill](Action next) {
                                   // The end panel is built first, so it already stands beneath
                                   // the result card when the card is closed.
                                   if (isKill) createBossEndPanel();
                                   showResult(result, isKill, next);
                               }}};
    }

    void showResult(const AllianceViewModel::Strike& result, bool isKill, const Action& next) {
        const BossRow* config = row();
        const std::string name = config ? config->bossName : "";
        Awards awards;
        // The award is optional; without one the card gets an empty list.
        if (result.my.award) awards.push_back(*result.my.award);
        const Action onClosed{*this, [this, isKill, next] {
                                  // After a kill there is no next strike, as the flow was cleared
                                  // away with the fight, and the end panel has already updated the
                                  // log.
                                  if (isKill) return;
                                  next();
                                  if (!model_.tBossRecord.empty())
                                      log_->refreshTopMsg(bossRecord(model_.tBossRecord.front()));
                              }};
        add(createStrikeResult(
            {.card = {.isWin = true,
                      .background = "assets/image/bg/bg57.png",
                      .title = isKill ? "assets/image/tip/tip65.png" : "assets/image/tip/tip67.png",
                      .particles = "assets/particle/3.json",
                      .shade = 0.7,
                      .height = 330},
             .caption = isKill ? "恭喜大人成功擊殺" + name : fmt::format("對{}造成了{}點傷害", name, result.my.damage),
             .gains = {{"個人貢獻+", {std::to_string(result.my.contribution), gColor::green}}},
             .awards = awards,
             .awardsY = 290,
             .hushesOnClose = true,
             .onClosed = onClosed}));
    }

    // Reached from the constructor, from a forestalled strike and from a kill. Clearing `fight_`
    // takes the boss, the blood bar and the flow off the screen, so their members must not be used
    // for display afterwards.
    void createBossEndPanel() {
        fight_->clear();
        fight_->add(newImage("assets/image/bg/bg140.png", {600, 120}), {375, 560});
        fight_->add(newText(killerLine(model_.boss), {.size = 28, .color = gColor::yellow}), {375, 540},
                    anchor::center);
        // A copy, so the ranking opens with the boss as it was when the panel was built, whatever
        // the model holds by then.
        const BossEntry boss = model_.boss;
        fight_->insertWithTag(
            "btnLook",
            gUI::createCommonButton({.text = "查看",
                                     .width = 160,
                                     .height = 62,
                                     .onRelease = gUI::withClick({*this, [this, boss] { createBossRankPage(boss); }})}),
            {375, 620});
        // `front()` on an empty vector is undefined, hence the test.
        if (!model_.tBossRecord.empty()) log_->refreshTopMsg(bossRecord(model_.tBossRecord.front()));
        log_->toFront();
    }

    void createBossRankPage(const BossEntry& boss) {
        model_.reqBossRank(bossLV_, {*this, [this, boss](std::vector<DamageRow> rows) {
                                         // Without any rows there is no ranking to show, so a
                                         // toast takes its place.
                                         if (rows.empty()) return void(gUI::toast("無人參戰"));
                                         const BossRow* config = row();
                                         if (!config) return;
                                         add(createBossDamageRank(*config, boss, std::move(rows)));
                                     }});
    }

    void close() {
        // Copied first because `remove()` may destroy this screen and `onClosed_` with it.
        const Action closed = onClosed_;
        remove();
        closed();
    }

    AllianceStage& stage_;
    AllianceViewModel& model_;
    int bossLV_;
    Action onClosed_;
    Ref<Group> fight_;
    Ref<Node> boss_;
    Ref<BloodBar> bloodBar_;
    Ref<StrikeFlow> flow_;
    Ref<gUI::RecordList> log_;
};

}  // namespace

void createBossScreen(AllianceStage& stage, int servantID, int bossLV, Action onBuilt, Action onClosed) {
    // The callback is bound to the scene group, as no screen exists yet. `onBuilt` runs after the
    // screen has been added, so a caller may clear what lies beneath it.
    stage.model().reqEnterRaid(bossLV, {stage.sceneGroup(), [&stage, servantID, bossLV, onBuilt, onClosed] {
                                            stage.content().add(make<BossScreen>(stage, servantID, bossLV, onClosed));
                                            onBuilt();
                                        }});
}

}  // namespace tavorin::alliance
