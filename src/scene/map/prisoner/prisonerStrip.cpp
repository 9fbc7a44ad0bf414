/*
 * Draws the row of prisoners: a count above a horizontal scroll view with one slot per captured
 * prisoner and some question marks after them. A slot's look follows from comparing its position
 * with the model's prisonerID, and a tap hands its prisoner to the caller. Nothing here is updated
 * later, so a change in the model calls for a new strip.
 */
#include "scene/map/prisoner/prisonerStrip.h"

#include <fmt/format.h>

#include "gamelib/figures/npcFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::prison {
namespace {

constexpr Size stripSize{600, 150};
constexpr double slotStep = 100;
/// Leaves room for the enlarged head in the first slot.
constexpr double margin = 20;
/// The current prisoner is shown no further right than this slot.
constexpr int leadingSlots = 3;

// Positions count from 1 and name the middle of a slot: 1 lies at 20 + 0.5 * 100 = 70, and 3 at
// 270.
Point slotPlace(int position) {
    return {margin + (position - 0.5) * slotStep, stripSize.height / 2};
}

Ref<Group> addSlot(Group& strip, int position) {
    auto slot = strip.add(newGroup(), slotPlace(position));
    slot->setScale(0.4);
    slot->add(newImage("assets/image/headBg/headBg3.png"));
    return slot;
}

void highlight(Node& slot) {
    slot.setScale(0.6);
    animations::breathingScale(slot, {.showScale = 0.65, .hideScale = 0.55});
}

void crossOut(Group& slot) {
    slot.setGray();
    slot.add(newImage("assets/image/other/x.png"))->setScale(2);
}

}  // namespace

Ref<Group> newPrisonerStrip(const PrisonerViewModel& model, const Callback<void(const Prisoner&)>& onTap) {
    const int captured = model.capturedCount();
    // When all are done, prisonerID is past the last one. With 4 captured and prisonerID 5 the
    // count reads 4/4, and the fourth head is highlighted, not crossed out.
    const int shown = std::min(model.prisonerID, captured);
    // Two captured prisoners give 2 + 5 = 7 slots, three give 3 + 3 = 6.
    const int slots = captured + (captured < leadingSlots ? 5 : 3);

    auto group = newGroup();
    group->add(ui::newMultiText(
                   {.texts = {"收押犯人：", {fmt::format("{}/{}", shown, captured), gColor::deepYellow}}, .size = 24}),
               {screen::center.x, 112}, anchor::center);
    const auto strip = group->add(newScrollView({.size = stripSize, .axes = ScrollAxes::horizontal}), {375, 196});
    strip->setScrollSize({2 * margin + slots * slotStep, 0});
    strip->add(newLine(slotPlace(1), slotPlace(slots), 6, gColor::blue3));
    for (int position = slots; position > captured; --position)
        addSlot(*strip, position)->add(newText("?", {.size = 80, .color = gColor::deepYellow}));

    for (int position = 1; position <= captured; ++position) {
        const Prisoner& prisoner = model.hadPrisonerConfig[position - 1];
        const auto slot = addSlot(*strip, position);
        slot->name = fmt::format("head{}", position);
        slot->add(npcFigure::createHead(prisoner.imageID));
        // The lambda holds its own copy of the record, so a tap does not depend on
        // hadPrisonerConfig, which is emptied and refilled on entry.
        gFunc::touchRelease(*slot, {*slot, [onTap, prisoner] { onTap(prisoner); }});
        if (position == shown) {
            highlight(*slot);
        } else if (position < model.prisonerID) {
            crossOut(*slot);
        }
    }
    // Moves the content left by whole slots: for position 5 by 200, which brings its middle from
    // 470 to 270, the place of slot 3. Up to position 3 nothing moves.
    strip->setViewPosition({-std::max(shown - leadingSlots, 0) * slotStep, 0});
    return group;
}

}  // namespace tavorin::prison
