/*
 * Runs the fight against one boss, from joining it to the board that names its killer.
 * `joinFight()` fetches the state and opens the screen, which then reads the shared model after
 * its own strikes and after timed polls. A strike stops the polling, and closing its result starts
 * it again, so the two take turns. Whichever of them finds the boss dead leads to
 * `showKillBoard()`, which clears the fight and leaves the ranking and the way out.
 */
#include "scene/map/rootDemon/bossFight.h"

#include <fmt/format.h>

#include "gamelib/battle/bloodBar.h"
#include "gamelib/battle/endPlate.h"
#include "gamelib/battle/strikeFlow.h"
#include "gamelib/battle/strikeResult.h"
#include "gamelib/battle/tauntBubble.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/skeletalRole.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/rootDemon/demonTables.h"
#include "scene/map/rootDemon/shopView.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::rootDemon {
namespace {

constexpr Point figurePlace{screen::center.x, 470};
constexpr Point slotPlace{screen::center.x, 860};
constexpr Point rankPlace{screen::center.x, 1150};
constexpr double rankRow = 40;
// Upper limit for the stepwise growth of the poll interval in `refreshTmr()`.
constexpr Milliseconds longestPoll = 10'000ms;

const std::vector<std::string> chiefTaunts{"本座修行千年，豈懼爾等凡夫！", "九尾在此，誰敢上前？",
                                           "本座一尾便可掀翻京城！", "來得正好，正缺幾個祭品。"};
const std::vector<std::string> henchTaunts{"大王有令，擅闖者死！", "嘿嘿，又來送死的！",   "我家大王豈是你能見的？",
                                           "吃我一爪！",           "區區門客，不堪一擊！", "這片山林是我們的地盤！"};

// The nodes that belong to the living boss sit in `live_`, so that one `clear()` takes them away
// together. The ranking and the close button are outside it and outlast the boss.
class BossFight final : public Group {
public:
    BossFight(DemonNav nav, Group& group, Action onComplete)
        : nav_(std::move(nav)),
          model_(nav_.model),
          group_(&group),
          onComplete_(std::move(onComplete)),
          npcIndex_(model_->fight.tEnemy.npcIndex),
          npcID_(model_->fight.tEnemy.npcID) {
        // A layer of alpha 0 would let touches through to the hall's pages beneath.
        add(ui::newMaskLayer());
        add(newImage("assets/image/scene/rootDemon/bg/bg2.jpg", screen::size), screen::center);
        live_ = add(newGroup());
        rank_ = add(newGroup(), rankPlace);
        close_ = insertWithTag("btnClose",
                               ui::newButton({.image = "assets/image/button/btn67.png",
                                              .onRelease = gUI::withClick({*this, [this] { close(); }})}),
                               {700, 84});
        // The ranking comes before the check for a dead boss, because it is shown in both cases. A
        // boss that is dead on entry gets no figure, slot, shop or poll.
        refreshBottom();
        if (model_->fight.isDead()) {
            showKillBoard();
            return;
        }
        addEnemy();
        // Must follow `addEnemy()`, since the strike flow is given `figure_` as its target.
        addSlot();
        addShop();
        refreshTmr();
    }

private:
    double percent() const {
        const auto& enemy = model_->fight.tEnemy;
        // Health below 0 counts as 0, and a full health of 0 gives 0 instead of dividing by it.
        // The cast comes before the division, so 250 of 1000 gives 25 and not 0.
        return enemy.fullHP > 0 ? static_cast<double>(std::max<Amount>(enemy.hp, 0)) / enemy.fullHP * 100 : 0;
    }

    void addEnemy() {
        figure_ = live_->add(newGroup(), figurePlace);
        figure_->add(newImage("assets/image/scene/rootDemon/role/force.png"), {0, 200});
        const auto body = figure_->add(newImage(fmt::format("assets/image/scene/rootDemon/role/role{}.png", npcID_)));
        body->setScale(0.9);
        // Two of the ids have a skeleton, which fades in over the still picture. Any other id
        // keeps the picture alone.
        const char* skeleton = npcID_ == bossID ? "rootDemon/boss1hand" : npcID_ == 2 ? "rootDemon/boss2" : nullptr;
        if (skeleton) {
            const auto moving = figure_->add(gUI::newSkeletalRole({.skeletonName = skeleton}));
            moving->alpha = 0;
            tween::to(*moving, {.alpha = 1, .time = 1500ms});
        }
        live_->add(ui::newSprite9Image("assets/image/bg/bg112.png", {260, 56}, 20), {screen::center.x, 200});
        live_->add(newText(npcName(npcID_), {.size = 30, .color = gColor::deepYellow}), {screen::center.x, 200});
        bar_ = live_->add(make<BloodBar>({.value = percent()}), {screen::center.x, 130});
        refreshBlood();
        live_->add(createTauntBubble({.lines = npcID_ == bossID ? chiefTaunts : henchTaunts}),
                   {screen::center.x + 170, 300});
    }

    /// The trailing bar glides after a strike and jumps with a poll.
    void refreshBlood(bool trailGlides = false) {
        // The bar is null once the kill board is up, and a refresh that comes later has nothing to
        // draw on.
        if (!bar_) return;
        const auto& enemy = model_->fight.tEnemy;
        // The chief's health is written with `hpPercent`, that of the others as a plain number.
        const BloodText text = npcID_ == bossID ? hpPercent : BloodText{.kind = BloodText::Kind::number};
        bar_->showBlood(enemy.hp, enemy.fullHP, text, trailGlides);
    }

    void addSlot() {
        // The flow leads the player through picking and striking, and calls back here for what
        // needs the server or the screen. `request` ends in `strike()`, which answers through the
        // `PlayStrike` it was given. `onForestalled` covers a strike that came after somebody
        // else's kill, so it skips the result card and goes straight to the ranking and the kill
        // board.
        flow_ = live_->add(make<StrikeFlow>({.host = *this,
                                             .source = model_->strikes,
                                             .slot = {.platePath = "assets/image/bg/bg108.png",
                                                      .platePlace = {0, 160},
                                                      .strikePlace = {0, -262},
                                                      .isFrameScaled = true,
                                                      .valueColor = gColor::deepYellow,
                                                      .isPlateHiddenInStrike = true},
                                             .enemy = figure_,
                                             .pickerNotice = {*this, [this] { return pickerNotice(); }},
                                             .pickSound = "button",
                                             .isOnlyFreeShown = true,
                                             .request = {*this, [this](int id, PlayStrike play) { strike(id, play); }},
                                             .onForestalled = {*this,
                                                               [this] {
                                                                   refreshBottom();
                                                                   showKillBoard();
                                                               }},
                                             .nextServant = {*this, [this] { return firstServant(); }}}),
                           slotPlace);
        flow_->offerNext();
    }

    int firstServant() const { return model_->strikes.roster.nextServantID(model_->strikes.upDown()); }

    Ref<Node> pickerNotice() const {
        // The percentages add up rather than compound: three tokens of 20 percent give 60.
        const int bonus = model_->strikes.tokens * model_->strikes.tokenPercent;
        const auto notice = newGroup();
        layout::centerInX(
            0,
            {notice->add(newImage("assets/image/scene/alliance/other/add.png")),
             notice->add(newText(fmt::format("強化符提升{}%戰斗力", bonus), {.size = 24, .color = gColor::green}))},
            6);
        return notice;
    }

    void addShop() {
        shop_ = live_->add(newGroup(), {100, 330});
        const auto button = shop_->add(ui::newButton({.image = "assets/image/scene/rootDemon/button/btn4.png",
                                                      .onRelease = gUI::withClick({*this, [this] { openShop(); }})}));
        (void)button;
        bonus_ = shop_->add(newText("", {.size = 24, .color = gColor::green}), {0, 62});
        refreshBonus();
    }

    void refreshBonus() {
        // The shop view hangs on `nav_.parent`, not on this screen's nodes, so its callback can
        // come when `bonus_` has already been dropped.
        if (bonus_) bonus_->setText(fmt::format("{}%", model_->strikes.tokens * model_->strikes.tokenPercent));
    }

    bool isRunning() {
        // The action handed over ends the whole group, not just this fight. It is bound to the
        // group and holds its own copy of `onComplete_` and its own reference to the group, so it
        // does not depend on this object while the group is being removed. Callers must stop when
        // the result is false.
        return isEventRunning(*model_, {*group_, [onComplete = onComplete_, group = Ref<Group>(group_)] {
                                            onComplete();
                                            group->remove();
                                        }});
    }

    void openShop() {
        if (!isRunning()) return;
        model_->reqActivityShop({*this, [this] {
                                     nav_.parent->add(createShopView(nav_, {*this, [this] {
                                                                                refreshBonus();
                                                                                // Buying can change the tokens, so the bonus text is
                                                                                // renewed and the flow makes its offer again, unless
                                                                                // the kill board has meanwhile taken the flow away.
                                                                                if (flow_) flow_->offerNext();
                                                                            }}));
                                 }});
    }

    // The rank.

    void refreshBottom() {
        rank_->clear();
        // The timer belongs to the list and the pinned line of the previous build, which have just
        // been cleared. It must not go on working with them.
        pin_.cancel();
        // A copy, which the list's callback captures in turn. Rows drawn later still come from the
        // same ranking, even if a reply has replaced `tRank` by then.
        const std::vector<DemonFight::RankRow> rows = model_->fight.tRank;
        const int me = userModel().data.userID;
        const std::string name = npcName(npcID_);
        rank_->add(newText("傷害排行：", {.size = 26, .color = gColor::orange}), {-340, -110}, anchor::left);
        // Shared by the list and the pinned line, so that both look alike. It captures the boss's
        // name by value because the list calls it after this method has returned.
        const auto line = [name](Group& row, int place, const DemonFight::RankRow& entry, Color color) {
            row.add(newText(fmt::format("{}.{}", place, entry.nickName), {.size = 22, .color = color}), {-330, 0},
                    anchor::left);
            // A fighter who has put his title away shows none.
            if (const auto honor = playerFigure::createHonorImg(entry.honorID)) row.add(honor, {-90, 0})->setScale(0.5);
            row.add(
                newText("對" + name + "造成了" + std::to_string(entry.damage) + "點傷害", {.size = 22, .color = color}),
                {330, 0}, anchor::right);
        };
        const auto list = rank_->add(
            gUI::createRowView({.width = 700,
                                .height = rankRow * 4,
                                .rowHeight = rankRow,
                                .rowNum = static_cast<int>(rows.size()),
                                .createItemFunc = {*this,
                                                   [rows, me, line](Group& row, int index) {
                                                       // The row view counts from 1, the vector from 0.
                                                       const auto& entry = rows[index - 1];
                                                       line(row, index, entry,
                                                            entry.userID == me ? gColor::green : gColor::lightWhite);
                                                   }},
                                .emptyText = gUI::emptyListText}),
            {0, -10});
        const auto mine = std::ranges::find(rows, me, &DemonFight::RankRow::userID);
        // A player who is not in the ranking gets no pinned line, and `pin_` stays cancelled.
        if (mine == rows.end()) return;
        // The distance from the start counts from 0, so the third entry is 2 away and takes place
        // 3.
        const int place = static_cast<int>(mine - rows.begin()) + 1;
        DemonFight::RankRow own = *mine;
        // The name and title come from the user model, while the damage remains that of the
        // ranking.
        own.nickName = userModel().data.nickName;
        own.honorID = userModel().data.honorID;
        const auto pinned = rank_->add(newGroup(), {0, 110});
        line(*pinned, place, own, gColor::green);
        pin_ = gUI::pinOwnLine(list, pinned, place, rankRow);
    }

    // Strikes and polls.

    void strike(int servantID, const PlayStrike& play) {
        // Stops the next poll from firing while the strike is played, which would move the health
        // bar ahead of the blow. `afterResult()` arms it again if the boss still lives.
        poll_.cancel();
        if (!isRunning()) return;
        model_->reqStartFight(servantID, {*this, [this, play] {
                                              // Kept as a copy, because the result card and the
                                              // kill board read it later and a poll's reply may
                                              // have changed `tInfo` by then.
                                              strike_ = model_->fight.tInfo;
                                              // A dead boss without `isKill` means that another
                                              // player was faster. If this strike killed it, the
                                              // blow is played as usual and the result card
                                              // announces the kill.
                                              play({.isForestalled = model_->fight.isDead() && !strike_.isKill,
                                                    .hurtValue = strike_.damage,
                                                    .onHurt = {*this, [this] { refreshBlood(true); }},
                                                    .showResult = {*this, [this](Action next) { showResult(next); }}});
                                          }});
    }

    void showResult(const Action& next) {
        const DemonFight::Strike& info = strike_;
        const bool isKill = model_->fight.isDead() && info.isKill;
        // The first kill award is added to the strike's score, and the sum is shown for both
        // gains: a score of 120 with an award of 500 reads +620 twice. Without a kill, or with an
        // empty list, the bonus is 0.
        const Amount bonus = isKill && !info.killAward.empty() ? info.killAward.front().amount : 0;
        const Amount gain = info.score + bonus;
        const std::string name = npcName(npcID_);
        Awards prop;
        // The prop is the third entry of the kill awards, so a shorter list shows none.
        if (isKill && info.killAward.size() >= 3) prop.push_back(info.killAward[2]);
        // The card plays "fight_success" as it comes in.
        add(createStrikeResult({.card = {.particles = "assets/particle/3.json", .shade = 0.7},
                                .caption = isKill ? "恭喜大人擊殺 " + name : "",
                                .gains = {{{"分數"}, {"+" + std::to_string(gain), gColor::green}},
                                          {{"積分"}, {"+" + std::to_string(gain), gColor::green}}},
                                .isGainsSideBySide = isKill,
                                .gainsY = 230,
                                .awards = prop,
                                .awardsY = 310,
                                .lines = {"對【" + name + "】造成了" + std::to_string(info.damage) + "點傷害"},
                                .onClosed = {*this, [this, next] { afterResult(next); }}}));
    }

    void afterResult(const Action& next) {
        // The ranking is renewed first, since it stays visible on either path. With the boss dead,
        // `next` must not run, because the kill board drops the flow that it would continue.
        refreshBottom();
        if (model_->fight.isDead()) return showKillBoard();
        next();
        refreshTmr();
    }

    // Arms a single poll whose reply arms the next, so polls do not pile up behind a slow answer.
    // While the health stays the same the wait grows by a second each time, up to `longestPoll`. A
    // start of 3 seconds goes on to 4, 5 and so on up to 10, and a change of health returns it to
    // what the model gives for the current percentage.
    void refreshTmr() {
        // This is reached both from a poll's reply and after a strike, so a pending timer is
        // dropped before a new one is set.
        poll_.cancel();
        const Amount hp = model_->fight.tEnemy.hp;
        if (hp == lastArmedHP_) {
            if (interval_ < longestPoll) interval_ += 1000ms;
        } else {
            interval_ = std::chrono::seconds(model_->getRefreshTime(percent()));
        }
        // Must come after the comparison above, which needs the health of the previous arming.
        lastArmedHP_ = hp;
        poll_ = after(interval_, {*this, [this] {
                                      model_->reqJoinFight(npcIndex_, {*this, [this] {
                                                                           if (model_->fight.isDead()) {
                                                                               refreshBottom();
                                                                               // Leaves without arming another poll, which ends the
                                                                               // chain.
                                                                               return showKillBoard();
                                                                           }
                                                                           refreshBottom();
                                                                           refreshBlood();
                                                                           refreshTmr();
                                                                       }});
                                  }});
    }

    // Final state of the screen, reached on entry, after a strike or from a poll. It stops the
    // polling before it takes the fight apart, so no further round is started on the cleared
    // nodes.
    void showKillBoard() {
        poll_.cancel();
        live_->clear();
        // These references would keep the removed nodes alive and pass the null checks in
        // `refreshBlood()`, `refreshBonus()` and the shop's callback.
        flow_ = nullptr;
        bar_ = nullptr;
        bonus_ = nullptr;
        figure_ = nullptr;
        const DemonFight& fight = model_->fight;
        // The kill is this player's by the strike that made it, whatever a later poll says.
        const DemonFight::Strike& info = strike_.isKill ? strike_ : fight.tInfo;
        // Nothing is left to do here: a tap on the board or beside it leaves the screen, as its close button does.
        add(ui::newMaskLayer())->onTap(gUI::withClick({*this, [this] { close(); }}));
        const auto plate = add(make<EndPlate>({.place = {screen::center.x, 520}}));
        // The mask and the plate were added after the close button and would cover it, so it is
        // brought back above them.
        close_->toFront();
        layout::Nodes lines{plate->content().add(
            ui::newMultiText({.texts = {"擊殺者：", {fight.tEnemy.killer, gColor::red}}, .size = 30}))};
        // The awards are listed for this player's own kill. In the other case the killer's name
        // stands alone on the plate and a toast explains it.
        if (info.isKill && !info.killAward.empty()) {
            const Amount n = info.killAward.front().amount;
            lines.push_back(plate->content().add(ui::newMultiText(
                {.texts = {"擊殺獎勵：", {fmt::format("分數+{} 積分+{}", n, n), gColor::green}}, .size = 28})));
            if (info.killAward.size() >= 3) {
                const AwardTuple& prop = info.killAward[2];
                lines.push_back(
                    plate->content().add(newText(userModel().getFormatName(prop) + "x" + std::to_string(prop.amount),
                                                 {.size = 28, .color = gColor::green})));
            }
        } else {
            gUI::toast("該BOSS已被他人擊殺");
        }
        // The lines are centred at the end, when it is settled whether there are one, two or three
        // of them. Their anchors have to be in the middle before they are stacked around 0.
        for (const Ref<Node>& line : lines) line->setAnchor(anchor::center);
        layout::centerInY(0, lines, 16);
    }

    void close() {
        poll_.cancel();
        // The screen stays until this request has been answered, and only then goes.
        model_->reqEnterFight(2, {*this, [this] {
                                      // Copied out first, because `remove()` may release the last
                                      // reference to this fight and `onComplete_` with it.
                                      const Action done = onComplete_;
                                      remove();
                                      done();
                                  }});
    }

    // The constructor relies on this order of declaration: `model_` is taken from `nav_`, and
    // `npcIndex_` and `npcID_` are read through `model_`. Members are initialised as declared,
    // whatever the initialiser list says.
    DemonNav nav_;
    Ref<RootDemonViewModel> model_;
    // Does not own the group. The fight is the group's child, and a counted reference back to it
    // would tie the two into a cycle.
    Group* group_;
    Action onComplete_;
    int npcIndex_ = 0;
    int npcID_ = 0;
    Ref<Node> close_;
    Ref<Group> live_;
    Ref<Group> rank_;
    Ref<Group> figure_;
    Ref<StrikeFlow> flow_;
    Ref<BloodBar> bar_;
    Ref<Group> shop_;
    Ref<Text> bonus_;
    Timer poll_;
    Timer pin_;
    // The player's latest strike. Until the first one it holds defaults, and the kill board then
    // falls back on the model's `tInfo`.
    DemonFight::Strike strike_;
    // The boss's health when the last poll was armed. With its start of 0, a living boss makes the
    // first call take its interval from the model.
    Amount lastArmedHP_ = 0;
    Milliseconds interval_ = 0ms;
};

}  // namespace

// Fetches the boss's state and then either opens the fight in `group` or, at a health of 0, shows
// a message whose button runs `onDead`. The page stays beneath the fight and is removed when the
// fight completes, after `onEnded`. The two references keep the group and the page alive until the
// reply is in.
void joinFight(const DemonNav& nav, Group& group, Group& page, int npcIndex, Action onEnded, Action onDead) {
    const Ref<Group> held{&group};
    const Ref<Group> from{&page};
    nav.model->reqJoinFight(
        npcIndex, {page, [nav, held, from, onEnded, onDead] {
                       if (nav.model->fight.tEnemy.hp == 0) {
                           gUI::showTextOption(
                               {.texts = {"該BOSS已被擊殺"}, .showType = gUI::ShowType::okOnly, .okListener = onDead});
                           return;
                       }
                       createBossFightView(nav, *held, {*held, [from, onEnded] {
                                                            onEnded();
                                                            from->remove();
                                                        }});
                   }});
}

// The model must already hold the boss to be fought, as the constructor reads its index and id
// from `tEnemy`. `joinFight()` sees to that by calling this from its reply.
Ref<Group> createBossFightView(const DemonNav& nav, Group& group, Action onComplete) {
    return group.add(make<BossFight>(nav, group, std::move(onComplete)));
}

}  // namespace tavorin::rootDemon
