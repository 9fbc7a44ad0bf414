/*
 * Draws the notice strip at the foot of the hall and the list that slides up from below the
 * screen. Closed, the strip shows the first notice; a tap on its button requests the notices,
 * builds the list from the model and slides it in, and a second tap, or one on the shade, slides
 * it out again. A touch-blocking layer covers the request and the slides, so that one change ends
 * before the next begins. The challenge buttons lead on to the dispatch list.
 */
#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/yamen/arenaScreens.h"
#include "scene/map/yamen/hallParts.h"
#include "scene/map/yamen/noticeLines.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

/// The strip's box, drawn at 0.8 of its height.
constexpr double boxHeight = 120;
// 120 * 0.8 = 96, so the strip takes the bottom 96 units of the screen, and bannerTop is where the
// open list comes to rest.
constexpr double bannerHeight = boxHeight * 0.8;
constexpr double bannerTop = screen::height - bannerHeight;
constexpr Milliseconds slideTime = 100ms;

/// The position of a notice row that names the winner's area, where the arena has areas.
constexpr int winnerArea = 12;

// Field 9 is read only in variants with honours. Null means that there is no picture to place, so
// callers must test the result.
Ref<Node> honourOf(const YamenViewModel& model, const Json& row) {
    const std::optional<int> honorID = model.variant.hasHonours ? pictureID(row[9]) : std::nullopt;
    return honorID ? Ref<Node>(playerFigure::createHonorImg(*honorID)) : nullptr;
}

/// A name in the colour of its area: the own area's blue, the other's red; one colour where there are no areas.
Color areaColour(const YamenViewModel& model, const Json& areaType, Color withoutAreas) {
    const std::optional<bool> isOwn = model.isOwnArea(areaType);
    if (!isOwn) return withoutAreas;
    return *isOwn ? gColor::blue1 : gColor::red;
}

// Reads the notices from the model each time they are needed and keeps no copy, so what is drawn
// follows the model at that moment. It holds the screens by reference, so they must outlive it.
class NoticeBanner final : public Group {
public:
    explicit NoticeBanner(ArenaScreens& screens) : screens_(screens) {
        add(newImage("assets/image/box/box20.png", {screen::width, boxHeight}), {screen::center.x, screen::height},
            anchor::bottom)
            ->yScale = bannerHeight / boxHeight;
        textArea_ = add(newGroup(), {30, bannerTop + 6});
        // With no notices the strip stays bare: the button and the arrow are not made, and toggle_
        // and arrow_ remain null. The methods opened and close use them, but are reached only
        // through that button or the shade of a list that it opened.
        if (notices().size() == 0) return;
        refresh(false);
        toggle_ = insertWithTag("btnNotice",
                                ui::newButton({.image = "assets/image/button/btn29.png",
                                               .onRelease = gUI::withClick({*this, [this] { onToggle(); }})}),
                                {665, bannerTop + bannerHeight / 2});
        arrow_ = add(newImage("assets/image/scene/yamen/noticeArrow.png"), {665, bannerTop - 8});
        animations::upDownAction(*arrow_, 500ms);
    }

private:
    const Json& notices() { return screens_.model().data.noticeInfo; }

    void refresh(bool isOpen) {
        textArea_->clear();
        if (isOpen) {
            textArea_->add(
                newText(fmt::format("上榜條件：擊敗≥{}名門客", screens_.model().data.noticeConditions), {.size = 26}),
                {0, 40}, anchor::left);
            textArea_->toFront();
            return;
        }
        // Reached when a list that was opened empty is closed, in variants that allow this; the
        // strip is then left blank.
        if (notices().size() == 0) return;
        const Json& first = notices()[1];
        const auto name = textArea_->add(
            newText(first.text(2),
                    {.size = 26, .color = areaColour(screens_.model(), first[winnerArea], gColor::orange)}),
            {0, 14}, anchor::left);
        if (const Ref<Node> honour = honourOf(screens_.model(), first))
            textArea_->add(honour, {name->width() + honour->width() / 2 + 10, 14});
        const auto line = textArea_->add(ui::newMultiText({.texts = noticeLine(first, NoticeWording::banner),
                                                           .size = 26,
                                                           .width = 440,
                                                           .yDis = 13,
                                                           .defaultColor = gColor::lightWhite}),
                                         {0, 36});
        if (line->lineNum() > 1) {
            for (int each = 2; each <= line->lineNum(); ++each) {
                for (const Ref<Text>& text : line->lineObject(each)) text->isVisible = false;
            }
            const Ref<Text>& last = line->lineObject(1).back();
            line->add(newText("....", {.size = 26, .color = gColor::green}), {last->x + last->width(), last->y});
        }
    }

    void onToggle() {
        // Faint enough to let the hall show through, yet it takes the touches. Each way out of the
        // steps below has to remove it, or the hall stays blocked.
        const auto layer = screens_.view().add(ui::newMaskLayer(0.01));
        layer->blockTouches();
        if (isOpen_) return close(layer);
        screens_.model().reqNotice({*this, [this, layer] { opened(layer); }},
                                   // Whatever ends the request frees the hall.
                                   {*layer, [layer] { layer->remove(); }});
    }

    void opened(const Ref<Node>& layer) {
        textArea_->clear();
        // The reply may be empty although the strip had a notice when it was built. Unless the
        // variant opens empty lists, the main view is then redrawn instead of sliding in a list
        // without rows.
        if (notices().size() == 0 && !screens_.model().variant.opensEmptyNotices) {
            layer->remove();
            screens_.redrawMainView();
            return;
        }
        list_ = add(buildList(), {0, 0});
        // buildList must have run, as it sets listTotal_. Since the list extends upwards from its
        // origin, this start puts its top edge level with the bottom of the screen; the slide ends
        // with its foot on the strip.
        list_->y = screen::height + listTotal_;
        tween::to(*list_, {.y = bannerTop, .time = slideTime, .onComplete = {*this, [this, layer] {
                                                                                 layer->remove();
                                                                                 isOpen_ = true;
                                                                                 refresh(true);
                                                                             }}});
        arrow_->rotation = 180;
        // The list was added last and would lie on top, so the button and the arrow are raised
        // above it to stay in reach for closing.
        toggle_->toFront();
        arrow_->toFront();
    }

    void close(const Ref<Node>& layer) {
        textArea_->clear();
        tween::to(*list_, {.y = screen::height + listTotal_, .time = slideTime, .onComplete = {*this, [this, layer] {
                                                                                                   refresh(false);
                                                                                                   discard(list_);
                                                                                                   arrow_->rotation = 0;
                                                                                                   layer->remove();
                                                                                                   isOpen_ = false;
                                                                                               }}});
    }

    Ref<Group> buildList();
    void addLastChallenge(Group& list, double& y);
    void addKillBanner(Group& list, double& y);
    void fillRow(Group& row, int index);
    void challenge(Amount userID, std::optional<int> index);

    ArenaScreens& screens_;
    Ref<Group> textArea_;
    Ref<ui::Button> toggle_;
    Ref<Image> arrow_;
    Ref<Group> list_;
    // Height of the open list, kept from buildList because close needs it to slide the list fully
    // out of sight.
    double listTotal_ = 0;
    // Changes at the end of a slide: still false while the list comes in, still true while it goes
    // out.
    bool isOpen_ = false;
};

/// The list stands on the banner: its origin is its bottom edge.
Ref<Group> NoticeBanner::buildList() {
    const YamenData& data = screens_.model().data;
    const bool hasLast = screens_.model().variant.hasLastChallenge && data.lastChallenge.amount(1) != 0;
    // The last-challenge strip takes 90 and the rows give up the same 90 (920 to 830), so the
    // total is 940 with or without it, and 1020 with the kill banner. The 20 is a margin of 10 at
    // the top and the bottom.
    const double listHeight = hasLast ? 830 : 920;
    const double killHeight = data.killInfo.size() > 0 ? 80 : 0;
    const double total = listHeight + killHeight + (hasLast ? 90 : 0) + 20;
    listTotal_ = total;
    const auto list = newGroup();
    // A tap on the shade closes the list, as the toggle does.
    const auto shade = list->add(ui::newMaskLayer(0.6), {0, -bannerTop}, anchor::topLeft);
    shade->blockTouches();
    shade->onTap({*this, [this] {
                      // While the list slides in, isOpen_ is still false and onToggle would send a
                      // second request, so such a tap does nothing.
                      if (!isOpen_) return;
                      gMusic().playEffect("button");
                      onToggle();
                  }});
    list->add(ui::newSprite9Image("assets/image/image9/image57.png", {screen::width, total}),
              {screen::center.x, -total / 2});
    // Top edge of the next part, counted from the list's foot. With both strips it runs -1020 + 10
    // = -1010, then -920, then -840, and the 830 of rows end at -10. Each helper must move it on
    // by the height counted for it above.
    double y = -total + 10;
    if (hasLast) addLastChallenge(*list, y);
    if (killHeight > 0) addKillBanner(*list, y);
    list->add(gUI::createRowView({.width = 750,
                                  .height = listHeight,
                                  .rowHeight = 200,
                                  .rowNum = data.noticeInfo.size(),
                                  .isTableView = true,
                                  .createItemFunc = {*list, [this](Group& row, int index) { fillRow(row, index); }}}),
              {screen::center.x, y + listHeight / 2});
    return list;
}

void NoticeBanner::addLastChallenge(Group& list, double& y) {
    const Json& last = screens_.model().data.lastChallenge;
    list.add(ui::newSprite9Image("assets/image/image9/image65.png", {700, 70}), {screen::center.x, y + 45});
    list.add(newImage("assets/image/scene/yamen/lastChallenge.png"), {120, y + 45});
    list.add(newText(last.text(2), {.size = 26, .color = gColor::orange}), {230, y + 45}, anchor::left);
    list.insertWithTag(
        "btnLastChallenge",
        ui::newButton({.image = "assets/image/button/btn6.png",
                       .over = "assets/image/button/btn6_over.png",
                       .text = "挑戰",
                       .size = 26,
                       .onRelease = gUI::withClick({*this,
                                                    [this, userID = last.amount(1)] {
                                                        // The rival's ID is fixed when the list is built,
                                                        // but the place among the notices is looked up at
                                                        // the tap. challenge accepts an empty index as well.
                                                        challenge(userID, screens_.model().getNoticeInfoIndex(userID));
                                                    }})}),
        {630, y + 45});
    y += 90;
}

void NoticeBanner::addKillBanner(Group& list, double& y) {
    const Json& kill = screens_.model().data.killInfo;
    list.add(ui::newSprite9Image("assets/image/image9/image120.png", {720, 66}), {screen::center.x, y + 40});
    const auto speaker = list.add(newImage("assets/image/scene/yamen/speaker.png"), {60, y + 40});
    animations::breathingScale(*speaker, {.showScale = 1, .hideScale = 0.85});
    list.add(newImage("assets/image/scene/yamen/extraSign.png"), {680, y + 40});
    Color killer = gColor::deepYellow;
    Color victim = gColor::green;
    if (screens_.model().variant.hasAreas()) {
        // Between two areas one of them is the player's; should neither be, both read as rivals.
        const bool isOwnKiller = screens_.model().isOwnArea(kill[4]) == true;
        // isOwnArea may give no answer, and the comparison with true counts that as a rival. If
        // both sides were of the player's area, the killer would be blue and the victim red, so at
        // most one name is blue.
        const bool isOwnVictim = !isOwnKiller && screens_.model().isOwnArea(kill[5]) == true;
        killer = isOwnKiller ? gColor::blue1 : gColor::red;
        victim = isOwnVictim ? gColor::blue1 : gColor::red;
    }
    list.add(ui::newMultiText(
                 {.texts = {{kill.text(2), killer}, " 連續擊殺 ", {kill.text(3), victim}, " " + kill.text(1) + "次"},
                  .size = screens_.model().variant.streakTextSize,
                  .width = screens_.model().variant.streakTextWidth,
                  .defaultColor = gColor::lightWhite}),
             {110, y + 28});
    y += 80;
}

void NoticeBanner::fillRow(Group& row, int index) {
    const Json& notice = notices()[index];
    row.add(gUI::createPlaceBadge(index, {.hasMedals = false, .color = gColor::orange}), {-320, 50});
    const auto name =
        row.add(newText(notice.text(2),
                        {.size = 26, .color = areaColour(screens_.model(), notice[winnerArea], gColor::orange)}),
                {-270, 30}, anchor::left);
    // The picture is placed by its centre: with a name 100 wide and a picture 40 wide, x is -270 +
    // 100 + 20 + 10 = -140, which leaves a gap of 10.
    if (const Ref<Node> honour = honourOf(screens_.model(), notice))
        row.add(honour, {-270 + name->width() + honour->width() / 2 + 10, 30});
    row.add(ui::newMultiText({.texts = noticeLine(notice, NoticeWording::list),
                              .size = 22,
                              .width = 460,
                              .yDis = 5,
                              .defaultColor = gColor::grayYellow}),
            {-270, 60});
    row.add(newText("時間：" + notice.text(7), {.size = 22, .color = gColor::grayYellow}), {-270, 170}, anchor::left);
    row.add(newImage("assets/image/other/line1.png", {700, 2}), {0, 198});
    // A row that cannot be challenged ends here without a button, so anything that every row
    // should show belongs above this line.
    if (!screens_.model().canChallenge(notice)) return;
    row.insertWithTag(
        fmt::format("btnChallenge{}", index),
        ui::newButton({.image = "assets/image/button/btn36.png",
                       .over = "assets/image/button/btn36_over.png",
                       .text = "挑戰",
                       .size = 26,
                       .onRelease = gUI::withClick(
                           {*this, [this, index, userID = notice.amount(1)] { challenge(userID, index); }})}),
        {280, 100});
}

// Both kinds of challenge button end here. The banner passes itself as the panel, so it goes,
// together with its open list, once a servant is picked.
void NoticeBanner::challenge(Amount userID, std::optional<int> index) {
    openDispatch(screens_, *this, {.fightType = FightType::challenge, .enemyUserID = userID, .index = index},
                 DispatchKind::challenge);
}

}  // namespace

Ref<Group> createNoticeView(ArenaScreens& screens, Group&) {
    // In screen coordinates, so that the pop-ups that it opens stand where they should.
    return make<NoticeBanner>(screens);
}

}  // namespace tavorin::yamen
