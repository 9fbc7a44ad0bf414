/*
 * Puts a stroked label over a nine-slice button whose pictures come either from a numbered type or
 * from given paths. For a purchase, the release action is wrapped so that it runs one at a time.
 */
#include "gamelib/gUI/commonButton.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "ui/module/sprite9Image.h"

namespace tavorin::gUI {
namespace {

Ref<ui::Button> newPlate(Node& owner, const CommonButtonOptions& options) {
    // A `btnType` wins over both paths: type 3 gives "btn3.png" and, for the over state,
    // "btn3_over.png".
    const auto look = [&](const std::string& path, std::string_view state) {
        return ui::newSprite9Image(
            options.btnType ? fmt::format("assets/image/button/btn{}{}.png", *options.btnType, state) : path,
            {options.width, options.height}, ui::Edges(15, 40, 40, 40));
    };
    return ui::newButton({.image = look(options.path, ""),
                          .over = look(options.pathOver, "_over"),
                          .onRelease = options.purchase ? gFunc::oneAtATime(owner, options.onRelease, *options.purchase)
                                                        : options.onRelease});
}

}  // namespace

CommonButton::CommonButton(const CommonButtonOptions& options)
    : btn(add(newPlate(*this, options))),
      txtLabel(add(ui::newStrokeText(
          options.text,
          {.size = options.size, .color = gColor::hex(options.colorHex), .strokeColor = gColor::hex("4D2818")}))) {}

// Disabling the button alone would leave the label in colour, so the grey is set on the whole
// group.
void CommonButton::setAvailable(bool isAvailable) {
    btn->setEnabled(isAvailable);
    setGray(!isAvailable);
}

Ref<CommonButton> createCommonButton(const CommonButtonOptions& options) {
    return make<CommonButton>(options);
}

}  // namespace tavorin::gUI
