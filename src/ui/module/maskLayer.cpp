#include "ui/module/maskLayer.h"

#include <algorithm>

namespace tavorin::ui {

Ref<Shape> newMaskLayer(double alpha) {
    auto layer = newRect(screen::size, Color::grey(0));
    layer->setPosition(screen::center);
    // The touch search passes over what is wholly transparent: an unseen layer blocks touches at the least alpha.
    layer->alpha = std::max(alpha, 0.01);
    layer->blockTouches();
    return layer;
}

}  // namespace tavorin::ui
