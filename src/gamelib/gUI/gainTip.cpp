#include "gamelib/gUI/gainTip.h"

#include <algorithm>

#include "engine/display/image.h"
#include "gamelib/gUI/numImg.h"
#include "util/numlib.h"

namespace tavorin::gUI {

Ref<Group> createGainTip(std::string_view labelPath, double gain, int imgType) {
    constexpr double largest = 1e13;  // Anything longer is written with an exponent, for which there is no picture.
    auto tip = newGroup();
    const auto label = newImage(labelPath);
    const auto number = createNumImg("+" + numlib::text(std::clamp(gain, 0.0, largest)), {.imgType = imgType});
    const Point joint((label->width() - number->width()) / 2, 0);
    tip->add(label, joint, anchor::right);
    tip->add(number, joint);
    return tip;
}

}  // namespace tavorin::gUI
