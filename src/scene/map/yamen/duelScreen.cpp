/*
 * Plays a finished duel back on screen, hit by hit, and then shows the result. The constructor
 * fetches the script from the model and builds both fighters, and play() starts a chain of timed
 * steps for each hit: talk, afterTalk, hurt, land, then the next play() or die(). The steps'
 * callbacks and passing nodes hang on steps_, and their tweens carry replayTag, so end() can stop
 * the replay at any point. Nothing here decides the duel: end() sets the bars from the server's
 * result and opens the fight-end view.
 */
#include <fmt/format.h>

#include "engine/core/log.h"
#include "gamelib/battle/bloodBar.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/sprites.h"
#include "scene/map/yamen/hallParts.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

/// Of every tween of the replay, so that skipping stops those alone.
constexpr std::string_view replayTag = "yamenReplay";
// Set before the spoken lines as a first-line indent.
constexpr std::string_view spaces = "\u3000\u3000";
constexpr double rivalBannerY = 332;
constexpr double ownBannerY = 1007;

/// One fighter on the screen.
struct Corner {
    // The two corners are members of the screen and are told apart by address, as in `&side ==
    // &rival_`. Pass them by reference: a copy would be drawn as the own side.
    Ref<Group> figure;
    // The size at rest. The tweens grow or shrink the figure relative to this and come back to it.
    double scale = 1;
    Ref<BloodBar> bar;
    Ref<Group> info;
    Ref<Image> banner;
    Point bubbleAt;
    Point hurtAt;
    // The HP shown so far, lowered as hits land; it starts at the fighter's HP before the duel,
    // which may be less than maxHP.
    Amount hp = 0;
    Amount maxHP = 0;
    ServantModel servant;
};

class DuelScreen final : public Group {
public:
    DuelScreen(ArenaScreens& screens, bool isOver) : screens_(screens), isOver_(isOver) {
        const YamenData& data = screens.model().data;
        const Fighter& one = data.fightInfo.fightData.roleOne;
        const Fighter& two = data.fightInfo.fightData.roleTwo;
        // Must come before play(0), which reads the hits from it.
        script_ = screens.model().replayLastDuel();
        add(ui::newMaskLayer(1))->blockTouches();
        add(newImage("assets/image/bg/yamen/yamen_bg6.jpg", {750, 1334}), screen::center);
        // The dark layer of a crit darkens the background alone, and each crit banner passes behind its own fighter.
        shade_ = add(ui::newMaskLayer(0.9));
        shade_->isVisible = false;
        const auto rivalBanner = addBanner(rivalBannerY);
        rival_ = makeSide(two, {screen::center.x, 350}, 0.85, 20, true);
        rival_.banner = rivalBanner;
        add(newImage("assets/image/bg/yamen/yamen_bg12.png"), screen::center)->setScale(0.87);
        const auto ownBanner = addBanner(ownBannerY);
        own_ = makeSide(one, {screen::center.x, 1070}, 1.45, screen::height - 20, false);
        own_.banner = ownBanner;
        own_.servant = data.fightInfo.myInfo.sModel;
        // The own side has a full servant model from the server; the rival's is built from its ID
        // and level, enough for the lines it speaks.
        rival_.servant = ServantModel(two.servantID);
        rival_.servant.lv = two.lv;
        drawInfo(own_, one);
        drawInfo(rival_, two);
        // Added after the fighters, so bubbles and effects appear above them, and before the skip
        // button, which stays on top of both.
        steps_ = add(newGroup());
        insertWithTag("btnSkip",
                      ui::newButton({.image = "assets/image/button/btn33.png",
                                     .over = "assets/image/button/btn33_over.png",
                                     .onRelease = gUI::withClick({*this, [this] { end(); }})}),
                      {660, 1230});
        // A script without hits goes straight to end().
        play(0);
    }

private:
    // Builds the figure, bar and info group for one fighter. The banner and the servant model are
    // filled in by the constructor, because the banners have to be added at their own place in the
    // drawing order.
    Corner makeSide(const Fighter& fighter, Point foot, double scale, double barY, bool isTop) {
        Corner side{.scale = scale, .hp = fighter.curHP, .maxHP = fighter.maxHP};
        side.figure = add(servantFigure::createFullBody(fighter.servantID), foot);
        side.figure->setScale(scale);
        // A fighter may enter the duel already hurt: 3000 of 4000 HP starts the bar at 75.
        side.bar = add(make<BloodBar>(BloodBar::Options{.value = percent(fighter.curHP, fighter.maxHP),
                                                        .width = 750,
                                                        .trailTime = 500ms,
                                                        .labelColor = gColor::white,
                                                        .labelSize = 22}),
                       {screen::center.x, barY});
        side.bar->setLabel(fmt::format("{}/{}", fighter.curHP, fighter.maxHP));
        side.info = add(newGroup(), isTop ? Point{170, 110} : Point{580, 1100});
        // The rival speaks from its left, in mirrored bubbles, so that every tail points at its speaker; the own
        // servant's bubble stands above the hat, clear of the face.
        side.bubbleAt = isTop ? Point{270, 470} : Point{470, 672};
        side.hurtAt = isTop ? Point{190, 330} : Point{560, 820};
        return side;
    }

    static double percent(Amount hp, Amount maxHP) {
        return maxHP > 0 ? static_cast<double>(hp) * 100 / static_cast<double>(maxHP) : 0;
    }

    Ref<Image> addBanner(double y) {
        // Anchored by its left edge at the right edge of the screen, so it waits just outside the
        // view.
        const auto banner = add(newImage("assets/image/bg/yamen/yamen_bg13.png"), {screen::width, y}, anchor::left);
        banner->xScale = 6;
        banner->yScale = 1.6;
        banner->isVisible = false;
        return banner;
    }

    void drawInfo(Corner& side, const Fighter& fighter) {
        side.info->clear();
        const auto plate = side.info->add(newImage("assets/image/bg/yamen/yamen_bg9.png"));
        // Mirrors the plate alone; the texts are siblings of it and stay readable.
        if (&side == &rival_) plate->xScale = -1;
        const std::string name = ServantModel::getName(fighter.servantID);
        side.info->add(newText(fmt::format("{}（等級：{}）", name, fighter.lv), {.size = 26, .color = gColor::yellow}),
                       {-130, -18}, anchor::left);
        const auto label =
            side.info->add(newText("綜合資質：", {.size = 24, .color = gColor::color3}), {-130, 18}, anchor::left);
        // Placed by the measured width of the label, so the number follows it directly.
        side.info->add(newText(std::to_string(fighter.totalBookAttr), {.size = 24, .color = gColor::green}),
                       {label->x + label->width(), 18}, anchor::left);
    }

    /// A step of the replay that is dropped when the replay is skipped.
    void wait(Milliseconds time, std::function<void()> then) { after(time, {*steps_, std::move(then)}); }

    // Use this rather than tween::to() for a replay step: end() cancels by tag, and an untagged
    // tween would run on after a skip.
    void move(Node& node, TweenOptions options) {
        options.tag = replayTag;
        tween::to(node, std::move(options));
    }

    // Starts one hit. The steps after it pass the hit and its index along, and land() calls play()
    // again with the next index. Running out of hits also ends the replay, which covers a script
    // that stopped at its hit limit with both fighters alive.
    void play(std::size_t index) {
        if (index >= script_.hits.size()) return end();
        const Hit& hit = script_.hits[index];
        if (screens_.model().variant.comparesHits) compareWithServer(index, hit);
        const bool isOwn = hit.attacker == Side::own;
        Corner& attacker = isOwn ? own_ : rival_;
        Corner& defender = isOwn ? rival_ : own_;
        logHit(hit, isOwn);
        // The defender stays dimmed while the attacker speaks; afterTalk() brings its colour back.
        defender.figure->setColor(Color::grey(0.5));
        const auto bubble = talk(attacker, hit.isCrit);
        // The speaker steps forward, the own figure from 1.45 to 1.75 and the rival from 0.85 to
        // 1.15. It keeps that size through the hit, until land() shrinks it again.
        move(*attacker.figure, {.scale = attacker.scale + 0.3,
                                .time = 200ms,
                                .onComplete = {*steps_, [this, bubble, &attacker, &defender, hit, index] {
                                                   bubble->isVisible = true;
                                                   animations::popIn(*bubble);
                                                   wait(1000ms, [this, bubble, &attacker, &defender, hit, index] {
                                                       afterTalk(attacker, defender, hit, index, bubble);
                                                   });
                                               }}});
    }

    /// The debug line of a hit, in the columns that the server's own log uses.
    void logHit(const Hit& hit, bool isOwn) const {
        const FightInfo& fight = screens_.model().data.fightInfo;
        // The script stores HP by side, while the log wants it by role, so the two values swap
        // with the attacker.
        const Amount attackerHP = isOwn ? hit.ownHPBefore : hit.rivalHPBefore;
        const Amount defenderHP = isOwn ? hit.rivalHPBefore : hit.ownHPBefore;
        logs::debug(fmt::format(
            "進攻方 {:<2},進攻方血量 {:<10},防守方 {:<2},防守方血量 {:<10},總傷害 {:<10},是否暴擊 {:<10},"
            "暴擊概率 {:<10},隨機暴擊概率 {:<10},總書籍資質 {:<5},傷害隨機值 {:<10}",
            isOwn ? 1 : 2, attackerHP, isOwn ? 2 : 1, defenderHP, hit.damage, hit.isCrit, hit.critThreshold,
            hit.critDraw, (isOwn ? fight.fightData.roleOne : fight.fightData.roleTwo).totalBookAttr, hit.factor));
    }

    // Returns the bubble hidden; play() shows it once the attacker has grown. The crit sound,
    // though, starts here, at the beginning of that growth.
    Ref<Group> talk(Corner& attacker, bool isCrit) {
        const auto bubble = steps_->add(newGroup(), attacker.bubbleAt);
        bubble->isVisible = false;
        const std::string line = std::string(spaces) + attacker.servant.getRandomChat();
        const auto plate =
            bubble->add(newImage(isCrit ? "assets/image/chat/chat3.png" : "assets/image/chat/chat4.png"));
        // Only the plate is mirrored for the rival, so the text in the bubble still reads
        // normally.
        plate->xScale = &attacker == &rival_ ? -0.8 : 0.8;
        plate->yScale = 0.7;
        if (isCrit) {
            bubble->add(
                ui::newStrokeText(
                    line,
                    {.size = 28, .color = gColor::hex("713500"), .strokeColor = gColor::hex("ffeeb1"), .width = 350}),
                {0, 0}, anchor::center);
            gMusic().playEffect("raidHit2");
        } else {
            const Color colour = screens_.model().variant.speaksInWhite ? gColor::white : gColor::lightWhite;
            bubble->add(newText(line, {.size = 26, .color = colour, .width = 380}), {0, 0}, anchor::center);
        }
        return bubble;
    }

    void afterTalk(Corner& attacker, Corner& defender, const Hit& hit, std::size_t index, const Ref<Group>& bubble) {
        if (hit.isCrit) {
            // A crit reaches hurt() after 800 ms, so this sound comes 200 ms into it, about when
            // the struck figure is at its smallest. An ordinary hit sounds and hurts at once.
            wait(1000ms, [] { gMusic().playEffect("raidHit"); });
        } else {
            gMusic().playEffect("raidHit");
        }
        defender.figure->setColor(Color::grey(1));
        bubble->remove();
        if (!hit.isCrit) return hurt(attacker, defender, hit, index);
        shade_->isVisible = true;
        Image& banner = *attacker.banner;
        banner.isVisible = true;
        // Slides left until its whole scaled width has passed the left edge: an image 200 wide at
        // xScale 6 ends at -1200. Then it goes back to its starting place, hidden, ready for this
        // fighter's next crit.
        move(banner, {.x = -banner.width() * banner.xScale, .time = 1000ms, .onComplete = {banner, [&banner] {
                                                                                               banner.x = screen::width;
                                                                                               banner.isVisible = false;
                                                                                           }}});
        // The blow falls 200 ms before the banner has finished its pass.
        wait(800ms, [this, &attacker, &defender, hit, index] { hurt(attacker, defender, hit, index); });
    }

    // Tints the defender, red for a crit and paler otherwise, and makes it flinch for 400 ms;
    // land() then restores the colour and takes off the HP.
    void hurt(Corner& attacker, Corner& defender, const Hit& hit, std::size_t index) {
        defender.figure->setColor(hit.isCrit ? Color{1, 0, 0} : Color{1, 0.4, 0.4});
        // Above the figure's middle, and the larger the larger the figure.
        const auto effect =
            steps_->add(gUI::createEffectSprite({.name = hit.isCrit ? "bong6" : "bong7", .time = 700ms}),
                        defender.figure->position() - Point(0, 100));
        effect->setScale(defender.scale + 1);
        // A chain does not go through move(), so each step needs the tag set by hand.
        tween::chain(*defender.figure, {{.scale = defender.scale - 0.2, .time = 200ms, .tag = std::string(replayTag)},
                                        {.scale = defender.scale,
                                         .time = 200ms,
                                         .tag = std::string(replayTag),
                                         .onComplete = {*steps_, [this, &attacker, &defender, hit, index] {
                                                            land(attacker, defender, hit, index);
                                                        }}}});
    }

    // Takes the damage off the defender's HP, shows the number and the defender's reply, and after
    // a second sends the attacker back to its place. Whether the duel goes on is decided only when
    // that has finished.
    void land(Corner& attacker, Corner& defender, const Hit& hit, std::size_t index) {
        defender.figure->setColor(Color::grey(1));
        // The height follows the figure's size: 217.5 above the own figure and 127.5 above the
        // rival.
        const auto number = steps_->add(gUI::createNumImg("-" + std::to_string(hit.damage), {.imgType = 19}),
                                        defender.figure->position() - Point(60, 150 * defender.scale));
        animations::upToDisappera(*number);
        // Kept because defender.hp is overwritten next, and the label counts down from the old
        // value.
        const Amount before = defender.hp;
        // Clamped as in replayDuel(), so the HP shown keeps step with the script: 500 HP less 800
        // damage gives 0, although the number on screen still reads 800.
        defender.hp = std::max<Amount>(before - hit.damage, 0);
        defender.bar->setValue(percent(defender.hp, defender.maxHP));
        const Amount maxHP = defender.maxHP;
        animations::changeValue(*defender.bar,
                                {.fromValue = static_cast<double>(before),
                                 .toValue = static_cast<double>(defender.hp),
                                 .time = 500ms,
                                 .onChange = {*steps_, [bar = defender.bar.get(), maxHP](double hp) {
                                                  bar->setLabel(fmt::format("{}/{}", static_cast<Amount>(hp), maxHP));
                                              }}});
        const auto bubble = steps_->add(newGroup(), defender.hurtAt);
        bubble->add(newImage("assets/image/chat/chat4.png", {270, 140}))->xScale = &defender == &rival_ ? -1 : 1;
        bubble->add(newText(std::string(spaces) + screens_.model().getHurtText(),
                            {.size = 26, .color = gColor::lightWhite, .width = 240}),
                    {0, 0}, anchor::center);
        animations::popIn(*bubble);
        wait(1000ms, [this, bubble, &attacker, &defender, hit, index] {
            bubble->remove();
            move(*attacker.figure,
                 {.scale = attacker.scale, .time = 200ms, .onComplete = {*steps_, [this, &defender, hit, index] {
                                                                             // The background stays dark from afterTalk() until
                                                                             // the crit's attacker has stepped back.
                                                                             if (hit.isCrit) shade_->isVisible = false;
                                                                             // At 0 HP the duel is over, so the fall is shown and
                                                                             // no further hit is looked up.
                                                                             if (defender.hp <= 0) return die(defender);
                                                                             play(index + 1);
                                                                         }}});
        });
    }

    // The replay ends only after the fade, so the result view does not cover it.
    void die(Corner& defender) {
        move(*defender.figure, {.alpha = 0, .onComplete = {*steps_, [this] { end(); }}});
    }

    /// The client's hit should equal the server's; the state is final either way, so a difference is only logged.
    void compareWithServer(std::size_t index, const Hit& hit) {
        const Json& hits = screens_.model().data.sequence[4];
        // The server's rows count from 1, so the hit at index 0 is compared with row 1.
        const Json& row = hits[static_cast<int>(index) + 1];
        if (!row.has(4)) {
            logs::debug(
                fmt::format("yamen hit {} is missing from the server's list; computed {}", index + 1, hit.damage));
        } else if (row.amount(4) != hit.damage) {
            logs::debug(
                fmt::format("yamen hit {} differs: server {}, computed {}", index + 1, row.amount(4), hit.damage));
        }
    }

    // Reached from the skip button, from die() and from play() when the hits run out.
    void end() {
        // The skip button stays in place after the replay, so a second call must not open another
        // fight-end view.
        if (hasEnded_) return;
        hasEnded_ = true;
        // Takes the bubbles and effects away and drops the waiting steps. This and the cancel
        // below come before showOutcome(), so that no late step changes the settled figures.
        steps_->remove();
        tween::cancel(replayTag);
        showOutcome();
        // Taken out of the members now, because the callback below uses them after remove().
        ArenaScreens& screens = screens_;
        const bool isOver = isOver_;
        const int servantID = screens.model().data.fightInfo.fightData.roleOne.servantID;
        add(createFightEndView(screens, {*this, [this, &screens, isOver, servantID] {
                                             remove();
                                             // After the last duel the player returns to the main
                                             // view, with the rival view for the same servant on
                                             // top; otherwise the pre-fight view opens for the
                                             // next one.
                                             if (isOver) {
                                                 gMusic().rePlayBGM("yamen");
                                                 screens.createMainView();
                                                 screens.createRivalView(servantID, true);
                                             } else {
                                                 screens.preFightView(screens.model().data.isYaMenShow);
                                             }
                                         }}));
    }

    /// The duel as the server ended it, whether it played to its end or was skipped: the fight-end view tells who won,
    /// the next screen shows the own servant's HP, and the bars read the same.
    void showOutcome() {
        const Amount ownHP = screens_.model().data.fightInfo.myInfo.curHP;
        settle(own_, ownHP);
        // Own HP above 0 means that the rival lost. If the own servant fell, the rival's remaining
        // HP is taken from the replay, for example 1200 if the script ended there.
        settle(rival_, ownHP > 0 ? 0 : script_.rivalHPAfter);
    }

    static void settle(Corner& side, Amount hp) {
        side.hp = std::max<Amount>(hp, 0);
        side.bar->setValue(percent(side.hp, side.maxHP), false);
        side.bar->setLabel(fmt::format("{}/{}", side.hp, side.maxHP));
        // A skip can stop a tween halfway, so size and colour are set back to their values at
        // rest.
        side.figure->setScale(side.scale);
        side.figure->setColor(Color::grey(1));
        // Hides the loser even when the replay was skipped before die() could fade it.
        if (side.hp == 0) side.figure->alpha = 0;
    }

    ArenaScreens& screens_;
    bool isOver_;
    DuelScript script_;
    Corner own_;
    Corner rival_;
    Ref<Node> shade_;
    Ref<Group> steps_;
    bool hasEnded_ = false;
};

}  // namespace

// The screen reads the model's last duel as soon as it is made, so the fight data must already be
// there. isOver chooses which view follows the result.
void playDuel(ArenaScreens& screens, bool isOver) {
    screens.view().insertWithTag("duelReplay", make<DuelScreen>(screens, isOver));
}

}  // namespace tavorin::yamen
