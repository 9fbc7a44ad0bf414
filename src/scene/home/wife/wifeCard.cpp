/*
 * Builds a wife's card from back to front: backdrop, head, veil and frame, then either the texts
 * on how to meet her or her name and favour plates. Her lock is read once, in the constructor, so
 * a wife who is unlocked later needs a new card. refresh() only updates the plates of a card that
 * was built unlocked.
 */
#include "scene/home/wife/wifeCard.h"

#include <fmt/format.h>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "ui/ui.h"

namespace tavorin::wives {
namespace {

constexpr Size cardSize{730, 300};
// The card is centred on its origin, so its foot lies at y = 150.
constexpr double cardFoot = cardSize.height / 2;

}  // namespace

Ref<Group> newNamePlate(int wifeID) {
    auto plate = newGroup();
    plate->add(newImage("assets/image/box/box42.png"));
    plate->add(wifeFigure::createNameImg(wifeID));
    return plate;
}

WifeCard::WifeCard(const WifeModel& wife) {
    const auto backdrop = newOptionalImage(fmt::format("assets/image/bg/wife/{}.jpg", wife.wifeID));
    // A width of 0 means that there is no picture. The constructor then adds nothing and plates_
    // stays null.
    if (backdrop->width() <= 0) return;
    add(backdrop)->setSize(cardSize);
    const auto head = add(wifeFigure::createFullHead(wife.wifeID), {-50, cardFoot}, anchor::bottom);
    // Dims the backdrop and the head alike; the frame, plates and texts are added later and so
    // stay bright.
    add(newImage("assets/image/wives/veil.png", cardSize))->alpha = 0.7;
    add(ui::newSprite9Image("assets/image/image9/image73.png", cardSize, 50));
    if (wife.isLock) {
        head->setColor(Color::grey(0.5));
        addUnmetTexts(wife);
    } else {
        add(newNamePlate(wife.wifeID), {-295, -25});
        plates_ = add(make<AffectionPlates>(wife, Point(0, 54)), {250, 45});
    }
}

void WifeCard::addUnmetTexts(const WifeModel& wife) {
    constexpr TextStyle way{.size = 22, .color = gColor::yellow};
    add(newImage("assets/image/bg/bg82.png"), {0, cardFoot - 4}, anchor::bottom)->yScale = 0.3;
    add(newText("解鎖途徑", way), {240, cardFoot - 62});
    add(newText(wife.unLock, way), {240, cardFoot - 30});
    add(ui::newStrokeText(wife.name + "：" + wife.info,
                          {.size = 22, .color = gColor::lightWhite, .strokeColor = gColor::black, .width = 450}),
        {-330, cardFoot - 46}, anchor::left);
}

void WifeCard::refresh() {
    if (plates_) plates_->refresh();
}

void WifeCard::highlight() {
    const auto frame = add(ui::newSprite9Image("assets/image/image9/image95.png", cardSize, 40));
    frame->alpha = 0;
    // Two rounds of 500 ms up and 500 ms down take 2 s. The frame ends at alpha 0 and stays on the
    // card unseen.
    tween::chain(*frame, {{.alpha = 1, .time = 500ms}, {.alpha = 0, .time = 500ms}}, 2);
}

}  // namespace tavorin::wives
