#include "ui/module/maskLayer.h"

namespace tavorin::ui {

Ref<Shape> newMaskLayer(double alpha) {
    auto layer = newRect(screen::size, Color::grey(0));
    layer->setPosition(screen::center);
    layer->alpha = alpha;
    layer->blockTouches();
    return layer;
}

}  // namespace tavorin::ui
