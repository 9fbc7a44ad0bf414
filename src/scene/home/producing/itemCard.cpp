/*
 * Draws one card and keeps it in step with the recovery of its item. Construction and later
 * changes both go through redraw, which empties the group and builds picture, title, lines and
 * button anew from the item. The title starts a countdown, and when that brings a collect back it
 * calls redraw, which puts a new title and a new countdown in place. The item is held by reference
 * and has to outlive the card.
 */
#include "scene/home/producing/itemCard.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "ui/ui.h"

namespace tavorin::producing {
namespace {

struct Wording {
    const char* picture;
    const char* title;
    const char* attribute;
    const char* yield;
};

const Wording& wordingOf(const Item& item) {
    static constexpr Wording wordings[] = {{"assets/image/bg/bg8.png", "經營商產：", "當前智力：", "預計收益："},
                                           {"assets/image/bg/bg9.png", "經營農產：", "當前政治：", "預計收益："},
                                           {"assets/image/bg/bg10.png", "招募士兵：", "當前魅力：", "預計招募："}};
    // Slot values count from 1, so a slot of value 2 reads row 1, the farm card. The index is not
    // checked, so a new slot needs a row here.
    return wordings[static_cast<int>(item.slot) - 1];
}

/// Below the top band, where the tutorial writes its line about the card above this one.
constexpr double titleY = -58;

}  // namespace

ItemCard::ItemCard(Item& item, Action onCollect, Action onRestore)
    : item_(item), onCollect_(gUI::withClick(std::move(onCollect))), onRestore_(gUI::withClick(std::move(onRestore))) {
    redraw();
}

void ItemCard::redraw() {
    // Brings in a collect that is already due before anything is drawn, at most one per redraw. At
    // the maximum, recover would move the stamp to now, so a full item is left alone.
    if (item_.count < item_.maximum()) item_.recover();

    clear();
    add(newImage(wordingOf(item_).picture));
    add(ui::newSprite9Image("assets/image/image9/image56.png", {300, 52}, 20), {-188, titleY});
    addTitle();
    addLines();
    const bool isSpent = item_.count <= 0;
    // The tag stays the same while caption, type and action switch together: at a count of 0 the
    // button restores, from 1 on it collects.
    insertWithTag("btn",
                  gUI::createCommonButton({.text = isSpent ? "恢復" : "經營",
                                           .width = 190,
                                           .height = 69,
                                           .size = 30,
                                           .btnType = isSpent ? 13 : 6,
                                           .onRelease = isSpent ? onRestore_ : onCollect_}),
                  {213, 113});
}

void ItemCard::addLines() {
    // Soldiers get a third line for their food, so their lines start higher: 72, 108 and 144
    // against 96 and 132. The lambda is mutable because it moves y on by 36 per call.
    const bool costsFood = item_.resource == PlayerValue::soldier;
    auto addLine = [this, y = costsFood ? 72.0 : 96.0, amount = item_.yield()](const char* label, Color color) mutable {
        add(ui::newStrokeText(fmt::format("{}{}", label, amount),
                              {.size = 25, .color = color, .strokeColor = gColor::black}),
            {-322, std::exchange(y, y + 36)}, anchor::left);
    };
    addLine(wordingOf(item_).attribute, gColor::lightWhite);
    addLine(wordingOf(item_).yield, gColor::green);
    if (costsFood) addLine("消耗糧草：", gColor::red);
}

/// The count, or while there is none the time to the next.
void ItemCard::addTitle() {
    const auto title = add(newText("", {.size = 26, .color = gColor::yellow}), {-322, titleY}, anchor::left);
    const gFunc::CountdownWords words = [this](std::int64_t seconds) {
        return wordingOf(item_).title +
               (item_.count > 0 ? fmt::format("{}/{}", item_.count, item_.maximum()) : timelib::format(seconds));
    };
    title->setText(words(0));
    gFunc::countRecovery({.text = title,
                          .nextUnit = [this]() -> std::optional<GameTime> {
                              // No value means that nothing is left to wait for. Otherwise the sum
                              // comes to stamp plus cooling time: a stamp of 1000 and 600 seconds
                              // of cooling give 1600, whatever the time is now.
                              if (item_.count >= item_.maximum()) return {};
                              return timelib::getCurTime() + item_.getProducingCool();
                          },
                          .words = words,
                          .onUnit = {*this, [this] {
                                         // The recover inside redraw finds the stamp just moved to
                                         // now, so with a cooling time above 0 it does not add a
                                         // second collect.
                                         if (item_.recover()) redraw();
                                     }}});
}

}  // namespace tavorin::producing
