/*
 * Builds the hunt's main page and keeps it in step with the view-model: what is left of the boss,
 * enemies and boxes, the explore button, the score ranking, the shared enemies and a strip of
 * running notices. The bubble, the explore button and the ranking each sit in a group that a
 * refresh method clears and draws again from the model. Exploring, buying and the shared list
 * first check the hunt's hours, and what a request brings is drawn in its callback. Pages opened
 * from here are added to the hall itself. A countdown leads the player out when the day's hunt
 * ends.
 */
#include "scene/map/rootDemon/hallPage.h"

#include <fmt/format.h>

#include "data/tables/playerTables.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/skeletalRole.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/ticker.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/rootDemon/demonTables.h"
#include "scene/map/rootDemon/encounters.h"
#include "scene/map/rootDemon/killRecords.h"
#include "scene/map/rootDemon/sharedEnemies.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::rootDemon {
namespace {

constexpr Point bubblePlace{480, 400};
constexpr Point explorePlace{screen::center.x, 680};
constexpr Point rankPlace{screen::center.x, 1040};
constexpr Point noticePlace{screen::center.x, 1260};
constexpr double stripLeft = 20;
constexpr double stripHeight = 40;
/// Between the running notices and "查看更多".
constexpr double moreGap = 16;
constexpr double noticeGap = 40;
// With the ticker's interval of 20 ms, 5 units a step make 250 a second.
constexpr double noticeStep = 5;
constexpr Amount explorePriceStep = 10;
constexpr Color underline{1, 0.91, 0.34};

class Hall final : public Group {
public:
    explicit Hall(DemonNav nav) : nav_(std::move(nav)), model_(nav_.model) {
        add(ui::newMaskLayer(0.7));
        add(newImage("assets/image/scene/rootDemon/bg/bg3.jpg", screen::size), screen::center);
        add(newImage("assets/image/scene/rootDemon/title/title2.png"), {screen::center.x, 100});
        add(newImage("assets/image/scene/rootDemon/box/box13.png"), rankPlace);
        add(newImage("assets/image/scene/rootDemon/title/title8.png"), {rankPlace.x, rankPlace.y - 125});
        add(gUI::newSkeletalRole({.skeletonName = "fire", .x = screen::center.x, .y = 560}));
        // These three groups have to exist before the first refresh calls below, which clear and
        // fill them.
        info_ = add(newGroup(), bubblePlace);
        explore_ = add(newGroup(), explorePlace);
        rank_ = add(newGroup(), rankPlace);
        refreshInfo();
        refreshBtn();
        refreshRank();
        addSharedButton();
        addNoticeStrip();
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn67.png",
                                     .onRelease = gUI::withClick({*this, [this] { remove(); }})}),
                      {700, 84});
        watchStatus();
        // Comes last: the reopened page has to lie above everything else in the hall, and its
        // callback uses `red_` and `notices_`, which the calls before have set.
        resumeEncounter();
    }

    /// An encounter found earlier and not dealt with opens again.
    void resumeEncounter() {
        // An index or an id of 0 stands for no pending encounter. Of the other ids, those up to 7
        // open the enemy page and the rest the box page.
        if (model_->lastNpcIndex == 0 || model_->lastNpcID == 0) return;
        if (isFought(model_->lastNpcID)) {
            createEnemyFoundView(nav_, model_->lastNpcID, model_->lastNpcIndex, *this,
                                 {*this, [this] { refreshAfterEncounter(); }});
        } else {
            createBoxFoundView(nav_, model_->lastNpcID, model_->lastNpcIndex, *this);
        }
    }

private:
    /// Shows "活動時間已結束" instead of acting, and closes the hall with its OK.
    bool isRunning() {
        // False means that the popup is already up, so the callers return at once; its OK removes
        // the hall, and the pages inside it go too.
        return isEventRunning(*model_, {*this, [this] { remove(); }});
    }

    void refreshInfo() {
        info_->clear();
        // Entry i of `npcLeft` belongs to NPC id i + 1: entry 0 is the boss's HP in percent, 1 to
        // 6 count the enemies 2 to 7, and 7 to 9 the boxes 8 to 10. An empty list reads as a boss
        // with 0 HP, so as one that is down.
        const double hp = model_->npcLeft.empty() ? 0 : model_->npcLeft[0];
        const auto sum = [this](std::size_t from, std::size_t to) {
            double total = 0;
            // The second bound lets a short list through: with 8 entries, the boxes are summed
            // over entry 7 alone.
            for (std::size_t i = from; i <= to && i < model_->npcLeft.size(); ++i) total += model_->npcLeft[i];
            return static_cast<Amount>(total);
        };
        const bool isDown = hp <= 0;
        // `hpPercent` keeps a living boss from reading as 0: 0.004 shows as 0.01.
        const std::string bossLine = npcName(bossID) + (isDown ? "" : "（" + bloodPercentText(hp, hpPercent) + "%）");
        std::vector<Ref<Text>> lines{
            newText(bossLine, {.size = 24, .color = isDown ? gColor::red : gColor::green}),
            newText("剩余敵軍：" + std::to_string(sum(1, 6)), {.size = 24, .color = gColor::lightWhite}),
            newText("剩余寶箱：" + std::to_string(sum(7, 9)), {.size = 24, .color = gColor::lightWhite})};
        // Goes in as the second line, right under the boss's name; the bubble is 200 high instead
        // of 160 to hold this fourth line.
        if (isDown)
            lines.insert(lines.begin() + 1,
                         newText("（" + model_->bossDownText + "）", {.size = 24, .color = gColor::red}));
        double width = 320;
        for (const auto& line : lines) width = std::max(width, line->width() + 40);
        // Only two widths occur, 320 and 390: a longest text of 280 gives 320 and keeps it, while
        // one of 281 gives 321 and jumps to 390.
        if (width > 320) width = 390;
        const auto bubble =
            info_->add(ui::newSprite9Image("assets/image/chat/chat19.png", {width, isDown ? 200.0 : 160.0}));
        layout::Nodes column;
        for (const auto& line : lines) column.push_back(info_->add(line));
        layout::centerInY(-8, column, 6);
        layout::setX(0, column);
        (void)bubble;
        animations::upDownAction(*info_);
    }

    GameTime coolDown() const {
        const OfficeRow* office = serverData().table<OfficeRow>().find(userModel().data.officeLV);
        // The minutes set for the player's office become seconds, so 30 gives 1800; an office that
        // the table lacks means no cooldown.
        return office ? office->demonSpanMinutes * 60 : 0;
    }

    void refreshBtn() {
        // The old countdown writes into a text that `clear` removes, and its end would add a try,
        // so it has to stop before the button is drawn anew.
        cool_.cancel();
        explore_->clear();
        const auto plate = explore_->add(newImage("assets/image/scene/rootDemon/other/4.png"));
        if (model_->exploreTime <= 0) {
            const auto button =
                explore_->add(ui::newButton({.image = "assets/image/scene/rootDemon/button/btn2.png",
                                             .over = "assets/image/scene/rootDemon/button/btn2_over.png",
                                             .onRelease = gUI::withClick({*this, [this] { askBuy(); }})}));
            animations::breathingScale(*button);
            const auto prompt =
                explore_->add(newText("下次探索：", {.size = 24, .color = gColor::deepYellow}), {0, 110}, anchor::left);
            const auto left =
                explore_->add(newText("", {.size = 24, .color = gColor::deepYellow}), {0, 110}, anchor::left);
            explore_->add(newText("(官品越高冷卻時間越短)", {.size = 22, .color = gColor::yellow}), {0, 145});
            // When the wait is over, the count rises here without a request, from 0 to 1, and the
            // redraw then takes the other branch, with the explore button.
            const auto explore = [this] {
                ++model_->exploreTime;
                refreshBtn();
            };
            // Runs to `nextExploreTime` plus the cooldown: with 10000 and 30 minutes, to 11800.
            cool_ = gFunc::countDown({.text = left,
                                      .stages = {{.end = model_->nextExploreTime + coolDown(),
                                                  .onEnd = {*this, explore},
                                                  .showsZero = false}},
                                      .isCallback = true,
                                      .onDraw = {*left, [prompt, left] {
                                                     // The two texts are centred as a pair at each draw,
                                                     // because the remaining time changes in width;
                                                     // before that they both start at x 0.
                                                     layout::centerInX(0, {prompt, left});
                                                 }}});
            return;
        }
        plate->xScale = plate->yScale = 0.7;
        const auto button =
            explore_->add(ui::newButton({.image = "assets/image/scene/rootDemon/button/btn1.png",
                                         .over = "assets/image/scene/rootDemon/button/btn1_over.png",
                                         .onRelease = gUI::withClick({*this, [this] { askExplore(); }})}));
        animations::breathingScale(*button);
        const auto prompt =
            explore_->add(newText("剩余探索次數：", {.size = 24, .color = gColor::deepYellow}), {0, 110}, anchor::left);
        const auto count =
            explore_->add(newText(std::to_string(model_->exploreTime), {.size = 24, .color = gColor::deepYellow}),
                          {0, 110}, anchor::left);
        layout::centerInX(0, {prompt, count});
    }

    void askBuy() {
        if (!isRunning()) return;
        // Each purchase adds 10 to the price: the first costs 10, and the fourth, with
        // `buyExploreTimes` at 3, costs 40.
        const Amount price = std::max<Amount>((model_->buyExploreTimes + 1) * explorePriceStep, 0);
        gUI::createItemFrame(
            {.format = {AwardKind::player, static_cast<int>(PlayerValue::gold), 0, userModel().data.gold},
             .num = price,
             .text1 = "是否消耗",
             .text2 = "購買一次探索次數",
             .okListener = {*this, [this, price] {
                                // The gold is checked at the OK, against the price that the popup
                                // showed; too little brings a toast and sends nothing.
                                if (price > userModel().data.gold) {
                                    gUI::toast("元寶不足，無法購買！");
                                    return;
                                }
                                model_->reqBuyExploreTimes({*this, [this] {
                                                                cool_.cancel();
                                                                refreshNotice();
                                                                refreshInfo();
                                                                refreshBtn();
                                                            }});
                            }}});
    }

    void askExplore() {
        if (!isRunning()) return;
        // Exploring goes straight on while the alliance has room for one more shared enemy: with a
        // maximum of 5, a count of 4 passes and 5 brings the question. The player may still choose
        // to explore then.
        if (model_->allianceMaxNum >= model_->allianceCurNum + 1) return explore();
        gUI::showTextOption({.texts = {"聯盟共享敵軍已達到上限", "是否先前往鏟除已共享敵軍？"},
                             .fontSize = 30,
                             .okText = "繼續探索",
                             .cancelText = "前往",
                             .okListener = {*this, [this] { explore(); }},
                             .cancelListener = {*this, [this] { openShared(); }}});
    }

    void explore() {
        model_->reqExplore(
            {*this, [this] {
                 refreshRed();
                 switch (model_->exploreInfo.npcType) {
                     case FoundKind::nothing: gUI::toast("本日敵軍已全部擊殺！"); return;
                     case FoundKind::enemy:
                         // Drawn before the found page opens, because `refreshAfterEncounter`
                         // leaves the explore button alone.
                         refreshBtn();
                         createEnemyFoundView(nav_, model_->exploreInfo.npcID, model_->exploreInfo.npcIndex, *this,
                                              {*this, [this] { refreshAfterEncounter(); }});
                         return;
                     case FoundKind::box:
                         refreshBtn();
                         createBoxFoundView(nav_, model_->exploreInfo.npcID, model_->exploreInfo.npcIndex, *this,
                                            {*this, [this] { refreshAfterEncounter(); }});
                         return;
                 }
             }});
    }

    /// Leaving an encounter brings the hall's state anew, scores included: all of it is drawn again.
    void refreshAfterEncounter() {
        refreshNotice();
        refreshInfo();
        refreshRed();
        refreshRank();
    }

    void refreshRank() {
        rank_->clear();
        // A copy, which the row callback holds by value, so a row drawn later doesn't depend on
        // `model_->rank`, which another answer may have replaced by then.
        const std::vector<DemonRankRow> rows = model_->rank;
        const int me = userModel().data.userID;
        const auto list = rank_->add(
            gUI::createRowView({.width = 750,
                                .height = 155,
                                .rowHeight = 40,
                                .rowNum = static_cast<int>(rows.size()),
                                .createItemFunc = {*this,
                                                   [rows, me](Group& row, int index) {
                                                       // Rows are counted from 1 and the vector from 0: row
                                                       // 1 shows `rows[0]`.
                                                       const DemonRankRow& entry = rows[index - 1];
                                                       const Color color =
                                                           entry.userID == me ? gColor::green : gColor::lightWhite;
                                                       row.add(newText(fmt::format("{}. {}", index, entry.nickName),
                                                                       {.size = 24, .color = color}),
                                                               {-330, 0}, anchor::left);
                                                       row.add(newText("累積獲得分數" + std::to_string(entry.score),
                                                                       {.size = 24, .color = color}),
                                                               {330, 0}, anchor::right);
                                                   }},
                                .emptyText = gUI::emptyListText}),
            {0, -10});
        (void)list;
        // The player's own place stands below the list in any case, so it can be seen even when
        // the player isn't among the rows.
        const DemonPlace& my = model_->my;
        rank_->add(newText(fmt::format("{}. {}", my.place, my.nickName), {.size = 24, .color = gColor::green}),
                   {-330, 100}, anchor::left);
        rank_->add(newText("累積獲得分數" + std::to_string(my.score), {.size = 24, .color = gColor::green}), {330, 100},
                   anchor::right);
    }

    void addSharedButton() {
        const auto button = add(ui::newButton({.image = "assets/image/scene/rootDemon/button/btn3.png",
                                               .over = "assets/image/scene/rootDemon/button/btn3_over.png",
                                               .onRelease = gUI::withClick({*this, [this] { askShared(); }})}),
                                {640, 620});
        red_ = add(newImage("assets/image/other/red.png"), {button->x + 45, button->y - 45});
        // The dot has to exist before this first call, which sets its visibility through `red_`.
        refreshRed();
    }

    void refreshRed() { red_->isVisible = model_->allianceCurNum > 0; }

    void askShared() {
        if (!isRunning()) return;
        // Without an alliance no request is sent. The callback tests the id again, because it may
        // have changed in the model by the time the answer is there.
        if (model_->allianceID == 0) {
            gUI::toast("大人暫未加入聯盟");
            return;
        }
        model_->reqAllianceEnemy(1, {*this, [this] {
                                         if (model_->allianceID == 0)
                                             gUI::toast("大人暫未加入聯盟");
                                         else
                                             openShared();
                                     }});
    }

    void openShared() {
        createAllianceEnemyView(nav_, *this, {*this, [this] { refreshAfterEncounter(); }});
    }

    void addNoticeStrip() {
        add(newImage("assets/image/scene/rootDemon/box/box5.png"), noticePlace);
        const auto more =
            add(newText("查看更多", {.size = 24, .color = gColor::deepYellow}), {700, noticePlace.y}, anchor::right);
        // The label is anchored at its right end, so its middle lies half a width to the left:
        // with a width of 96, at 700 - 48 = 652.
        add(newLine({0, 0}, {95, 0}, 1, underline), {more->x - more->width() / 2, noticePlace.y + 17});
        // The notices run from the right end of the strip, which stops short of "查看更多", out past its left end.
        const double stripRight = more->x - more->width() - moreGap;
        // With a label 96 wide the right end is 700 - 96 - 16 = 588, so the ticker is 568 wide and
        // centred on 304.
        notices_ = add(make<gUI::Ticker>(gUI::TickerOptions{.size = {stripRight - stripLeft, stripHeight},
                                                            .step = noticeStep,
                                                            .interval = 20ms,
                                                            .glides = true,
                                                            .style = {.size = 24, .color = gColor::lightWhite},
                                                            .gap = noticeGap}),
                       {(stripLeft + stripRight) / 2, noticePlace.y});
        // The sensor spans the whole strip, so a tap on the running notices opens the kill records
        // as well as one on "查看更多".
        const auto sensor = add(newSensor({750, 80}), noticePlace);
        gFunc::setTap(*sensor, {*this, [this] {
                                    gMusic().playEffect("button");
                                    model_->reqKillRank({*this, [this] { add(createKillRecordView(model_)); }});
                                }});
        refreshNotice();
    }

    /// Appends the latest notices to those already on the strip.
    void refreshNotice() {
        std::vector<std::string> texts;
        for (const DemonNotice& notice : model_->tNotice) {
            // The score is read from the first award, so it has to lead the list; no awards give
            // "0". Only the text of a kill uses it, and `propPart` leaves awards of the player
            // kind out of the rest.
            const std::string amount = notice.awards.empty() ? "0" : std::to_string(notice.awards.front().amount);
            // Ids 1 to 7 read as a kill with its score, higher ones as the opening of a box.
            texts.push_back(isFought(notice.npcID) ? notice.nickName + " 成功擊殺" + npcName(notice.npcID) +
                                                         ",獲得分數+" + amount + "," + propPart(notice.awards)
                                                   : notice.nickName + " 打開" + npcName(notice.npcID) + ",獲得" +
                                                         propPart(notice.awards));
        }
        notices_->append(texts);
    }

    /// Once today's hunt no longer runs, the hall says so and leads out.
    void watchStatus() {
        const Action ended{*this, [this] {
                               gUI::showTextOption({.texts = {"今日活動已結束"},
                                                    .showType = gUI::ShowType::okOnly,
                                                    .okListener = {*this, [] { gUI::homeORmap(); }}});
                           }};
        // Without an end time the current time stands in, an end that is already reached, so the
        // closing message is due at once instead of never.
        const GameTime last = model_->runsThrough().value_or(timelib::getCurTime());
        // No timer is kept here, unlike `cool_`; the hall is named as the countdown's owner
        // instead.
        gFunc::countDown({.stages = {{.end = last, .onEnd = ended}}, .owner = this});
    }

    DemonNav nav_;
    Ref<RootDemonViewModel> model_;
    Ref<Group> info_;
    Ref<Group> explore_;
    Ref<Group> rank_;
    Ref<Node> red_;
    Ref<gUI::Ticker> notices_;
    // Runs only while no try is left; `refreshBtn` alone starts it.
    Timer cool_;
};

}  // namespace

// The hall comes back without a parent: unlike the encounter pages, it has to be added to a group
// by the caller.
Ref<Group> createHallView(const DemonNav& nav) {
    return make<Hall>(nav);
}

}  // namespace tavorin::rootDemon
