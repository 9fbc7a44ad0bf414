/*
 * Draws a resource's icon and amount, reading the amount from the user model at construction and
 * at each refresh, so a later change shows only after another call.
 */
#include "gamelib/gUI/resourceLabel.h"

#include <fmt/format.h>

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "gamelib/gColor.h"
#include "model/userModel.h"
#include "util/numlib.h"

namespace tavorin::gUI {

ResourceLabel::ResourceLabel(PlayerValue resource) : resource_(AwardTuple::of(resource, 0)) {
    add(newRoundedRect({200, 40}, 20, gColor::black))->alpha = 0.4;
    add(newImage(fmt::format("assets/image/res/{}.png", resource_.id)), {-76, 0});
    amount_ = add(newText("", {.size = 24}), {-46, 0}, anchor::left);
    // Needs amount_, so it comes last.
    refresh();
}

void ResourceLabel::refresh() {
    amount_->setText(numlib::Y(userModel().getCurNumber(resource_)));
}

}  // namespace tavorin::gUI
