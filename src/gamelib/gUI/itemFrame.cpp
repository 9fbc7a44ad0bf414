/*
 * Builds a question with two answers: a dim layer, a panel, the item's icon, a sentence and two
 * buttons. The group joins the stage at once, before it is filled, and either button removes it.
 */
#include "gamelib/gUI/itemFrame.h"

#include <fmt/format.h>

#include "gamelib/figures/propIcon.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/commonButton.h"
#include "model/propModel.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

void addSentence(Group& frame, const ItemFrameOptions& options) {
    constexpr TextStyle plain{.size = 28, .color = Color::of(0xf6e6c8)};
    constexpr TextStyle item{.size = 28, .color = Color::of(0x6afd00)};
    layout::Nodes pieces{newText(options.text1, plain)};
    // A prop is given by name and amount in one text, such as the name followed by "x1"; any other
    // item by its small picture and then the bare number.
    if (options.prop) {
        pieces.push_back(newText(fmt::format("{}x{}", PropModel(*options.prop).name, options.num), item));
    } else {
        pieces.push_back(newOptionalImage(fmt::format("assets/image/res/{}.png", options.format.id)));
        pieces.push_back(newText(std::to_string(options.num), item));
    }
    pieces.push_back(newText(options.text2, plain));
    for (const auto& piece : pieces) frame.add(piece, screen::center + Point(0, 20));
    // The pieces all start at the same point and are set side by side only here, since their
    // widths depend on the texts.
    layout::centerInX(screen::center.x, pieces);
}

void addButton(Group& frame, std::string text, double x, const Action& listener) {
    // The frame goes first, so a listener that opens another one does not find this one still
    // there. The listener is copied, as the options may be gone by the time of the tap.
    const Action close{frame, [&frame, listener] {
                           frame.remove();
                           listener();
                       }};
    frame.add(createCommonButton({.text = std::move(text), .btnType = 36, .onRelease = withClick(close)}),
              screen::center + Point(x, 95));
}

}  // namespace

Ref<Group> createItemFrame(const ItemFrameOptions& options) {
    auto frame = stage().add(newGroup());
    frame->add(ui::newMaskLayer(0.2));
    frame->add(ui::newSprite9Image("assets/image/image9/image37.png", {0, 355}, 20), screen::center + Point(0, -10));
    frame->add(options.prop ? Ref<Node>(propIcon::createIconWithNum(*options.prop)) : createIconWithNum(options.format),
               screen::center + Point(0, -80));
    addSentence(*frame, options);
    addButton(*frame, "確定", -150, options.okListener);
    addButton(*frame, "取消", 150, options.cancelListener);
    layout::center(*frame);
    animations::popIn(*frame);
    return frame;
}

}  // namespace tavorin::gUI
