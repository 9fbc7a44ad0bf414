/*
 * Builds a hint box that grows with its lines, and can show it on the stage over a dim layer. Both
 * the layer's touch and the box's button remove the whole hint; the button then changes the scene
 * as well.
 */
#include "gamelib/gUI/warmHint.h"

#include "gamelib/gUI/commonButton.h"
#include "gamelib/navigation.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

Ref<Group> newLines(const std::vector<std::string>& lines) {
    auto block = newGroup();
    double separatorX = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto line = block->add(newText(lines[index], {.size = 30}), {0, 50 * (index + 1)}, anchor::left);
        // Half the first line's width centres the separators under it. Later lines keep that x
        // whatever their own width, so the separators stay in one column.
        if (index == 0) separatorX = line->width() / 2;
        if (index + 1 < lines.size())
            block->add(newImage("assets/image/other/line9.png"), {separatorX, line->bounds().bottom + 8});
    }
    return block;
}

}  // namespace

Ref<Group> createWarmHint(const std::vector<std::string>& lines, Action onGo) {
    // Three lines give a height of 175 + 135 = 310, which puts the button at 155 - 55 = 100 below
    // the middle.
    const Size size(749, 175 + 45 * lines.size());
    auto box = newGroup();
    box->add(ui::newSprite9Image("assets/image/box/box123.png", size, ui::Edges(80, 80, 40, 40)));
    box->add(newLines(lines), {0, -20}, anchor::center);
    box->add(createCommonButton({.text = "前往經營", .onRelease = std::move(onGo)}), {0, size.height / 2 - 55});
    return box;
}

Ref<Group> showWarmHint(const std::vector<std::string>& lines) {
    auto hint = stage().add(newGroup());
    hint->add(ui::newMaskLayer(0.5))->onTouch({*hint, [hint] {
                                                   hint->remove();
                                                   return true;
                                               }});
    const Action go{*hint, [hint] {
                        // The hint hangs on the stage and not on the scene, so it is taken off
                        // here before the scene changes.
                        hint->remove();
                        gFunc::gotoScene("home.producingView");
                    }};
    hint->add(createWarmHint(lines, go), {375, 1100});
    return hint;
}

}  // namespace tavorin::gUI
