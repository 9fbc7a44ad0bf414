/*
 * Builds the two pages shown after props have been used: a popup with a grid of awards, and a full
 * board with one card for each receiver. Both open with the same heading, whose fanfare is tied to
 * the page that holds it. The board first groups the awards by receiver, then turns each group
 * into a card with a figure and its gain lines. Each page carries its own tap handler for closing,
 * so a caller has just to place what it gets.
 */
#include "scene/home/props/useResults.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "tools/grid.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::bag {
namespace {

constexpr int iconsPerRow = 4;
// Also the step by which the award box grows: each further row of icons adds this much to its
// height.
constexpr double iconPitch = 150;
constexpr Size boardSize{550, 1100};
constexpr Size cardSize{236, 284};
constexpr Size cardPitch{310, 300};

/// Also starts the fanfare, which ends with the page.
void addHeading(Group& page, const AwardTuple& used, double y) {
    page.add(newImage("assets/image/tip/tip130.png"), {screen::center.x, y});
    page.add(newText(fmt::format("共使用{}個{}", used.amount, PropModel::getPropName(used.id)),
                     {.size = 28, .color = gColor::yellow}),
             {screen::center.x, y + 90});
    // The capture is evaluated here, so the fanfare starts while the heading is being built; the
    // removal handler just stops the channel that it got.
    page.onRemove({page, [channel = gMusic().playEffect("up_bgm")] { gMusic().stopChannel(channel); }});
}

Ref<Node> newGainLine(const AwardTuple& award) {
    const std::string amount = fmt::format("+{}", award.amount);
    return ui::newMultiText({.texts = {{userModel().getFormatName(award), gColor::color3}, {amount, gColor::green}}});
}

/// `gains` all go to one receiver.
Ref<Group> newCard(const Awards& gains) {
    constexpr Size plateSize{220, 84};
    // Kind and id are the same in all of `gains`, so the first speaks for the card. `gains` must
    // not be empty.
    const AwardTuple& first = gains.front();
    const bool isServant = first.kind == AwardKind::servant;
    auto card = newGroup();
    card->add(ui::newSprite9Image(isServant ? "assets/image/bg/bg198.png" : "assets/image/bg/bg197.png", cardSize, 20));
    // For a kind that is neither servant nor wife the window stays empty.
    const auto window = card->add(newContainer({200, 180}), {0, -42});
    if (isServant) window->add(servantFigure::createFullBody(first.id), {0, 35})->setScale(0.5);
    if (first.kind == AwardKind::wife) window->add(wifeFigure::createFullBody(first.id), {0, 35})->setScale(0.25);

    const auto plate = card->add(ui::newSprite9Image("assets/image/image9/image24.png", plateSize, 20), {0, 91});
    const auto lines = newGroup();
    // The number of lines so far gives the next offset: 0, 28, 56 and so on.
    for (const AwardTuple& gain : gains) lines->add(newGainLine(gain), {0, lines->numChildren() * 28}, anchor::top);
    // Shrinks the lines until they fit the plate, but never enlarges them: a height of 112 gives
    // 84 / 112 = 0.75. The inner max keeps a group without height from dividing by zero.
    lines->setScale(std::min(1.0, plateSize.height / std::max(lines->height(), 1.0)));
    card->add(lines, plate->position(), anchor::center);
    return card;
}

}  // namespace

Ref<Group> newAwardBox(const AwardTuple& used, const Awards& awards) {
    const int count = static_cast<int>(awards.size());
    // Integer division counts the rows after the first: 4 awards give 320, 5 give 470. Without
    // awards, -1 / 4 is 0, so the height stays 320.
    const double height = 320 + iconPitch * ((count - 1) / iconsPerRow);
    const double top = screen::center.y - height / 2;
    const auto box = make<gUI::Popup>(0.7);
    Group& panel = box->panel();
    panel.add(ui::newSprite9Image("assets/image/image9/image42.png", {700, height}, 40), screen::center);
    addHeading(panel, used, top);
    panel.add(particleLoader::newEmitter("assets/particle/3.json"), {screen::center.x, top});

    // Fewer than a row are centred.
    panel.add(gUI::createAwardGrid(awards, {.perRow = std::clamp(count, 1, iconsPerRow),
                                            .pitch = {iconPitch, iconPitch},
                                            .glow = false,
                                            .fillsLastRow = false}),
              {screen::center.x, top + 205 - iconPitch / 2});
    box->shade().onTap({*box, [box] { box->popOut(); }});
    box->popIn();
    return box;
}

Ref<Group> newHouseholdBoard(const AwardTuple& used, const Awards& awards) {
    // The key puts the cards in order of kind, then id, while the gains of one receiver keep the
    // order in which they came. Each entry holds at least one award, as newCard needs.
    std::map<std::pair<AwardKind, int>, Awards> byReceiver;
    for (const AwardTuple& award : awards) byReceiver[{award.kind, award.id}].push_back(award);

    const auto board = newGroup();
    const auto shade = board->add(ui::newMaskLayer(1));
    board->add(newImage("assets/image/bag/boardGround.jpg"), screen::center);
    addHeading(*board, used, 90);
    const auto list = board->add(newScrollView({.size = boardSize}), {screen::center.x, 220}, anchor::top);
    int index = 0;
    for (const auto& [receiver, gains] : byReceiver) {
        // A single card stands in the middle of the list; with more, two share a row.
        const int columns = byReceiver.size() == 1 ? 1 : 2;
        list->add(newCard(gains), Point(boardSize.width / 2, 0) + layout::gridCentre(index, columns, cardPitch));
        ++index;
    }

    // The list takes the touches on it, so it needs a way out of its own.
    const Size wholeList(boardSize.width, std::max(boardSize.height, list->contentSize().height));
    const auto sensor = list->add(newSensor(wholeList), {}, anchor::topLeft);
    const auto allowClosing = [board, shade, sensor] {
        const Action close{*board, [board] { board->remove(); }};
        shade->onTap(close);
        sensor->onTap(close);
    };
    // Taps in the first 50 ms do not close the board, since neither handler is set until then.
    after(50ms, {*board, allowClosing});
    return board;
}

}  // namespace tavorin::bag
