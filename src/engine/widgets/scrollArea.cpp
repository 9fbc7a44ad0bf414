#include "engine/widgets/scrollArea.h"

#include "engine/display/stage.h"

namespace tavorin {

ScrollArea::ScrollArea(const ScrollOptions& options)
    : Container(options.size), listener(options.listener), axes_(options.axes), padding_(options.padding) {
    insert(corner_, 0);
    ScrollArea::setSize(options.size);
    content_->setPosition({padding_.left, padding_.top});
    onTouch({*this, [this](const Touch& touch) {
                 follow(touch);
                 return true;
             }});
}

ScrollArea* ScrollArea::around(const Node& node) {
    for (Group* group = node.parent(); group; group = group->parent()) {
        auto* area = dynamic_cast<ScrollArea*>(group);
        if (area && !area->isLocked && area->axes_ != ScrollAxes::none) return area;
    }
    return nullptr;
}

void ScrollArea::setSize(Size size) {
    Container::setSize(size);
    corner_->setPosition({-size.width / 2, -size.height / 2});
}

Size ScrollArea::contentSize() const {
    const bool isFixed = (scrollSize_.width > 0 || !scrollsHorizontally()) && scrollSize_.height > 0;
    const Bounds added = isFixed ? Bounds{} : content_->box().value_or(Bounds{});
    return {padding_.left + padding_.right + (scrollSize_.width > 0 ? scrollSize_.width : added.right),
            padding_.top + padding_.bottom + (scrollSize_.height > 0 ? scrollSize_.height : added.bottom)};
}

Bounds ScrollArea::range() const {
    const Size all = contentSize();
    return {std::min(width() - all.width, 0.0), std::min(height() - all.height, 0.0), 0, 0};
}

Point ScrollArea::withinRange(Point position) const {
    const Bounds ends = range();
    return {scrollsHorizontally() ? std::clamp(position.x, ends.left, ends.right) : view_->x,
            scrollsVertically() ? std::clamp(position.y, ends.top, ends.bottom) : view_->y};
}

void ScrollArea::place(Point position) {
    view_->setPosition(position);
    listener();
}

bool ScrollArea::setViewPosition(Point position) {
    const Point before = getContentPosition();
    place(withinRange(position));
    return getContentPosition() != before;
}

void ScrollArea::startMotion(Action step) {
    motion_.cancel();
    motion_ = everyFrame(std::move(step));
}

void ScrollArea::scrollToPosition(ScrollTarget target) {
    const Point from = getContentPosition();
    const Point to(target.x.value_or(from.x), target.y.value_or(from.y));
    startMotion({*this, [this, from, to, target, start = deviceClock().uptime()] {
                     const Milliseconds elapsed = deviceClock().uptime() - start;
                     if (elapsed < target.time)
                         return place(from + (to - from) * target.ease(elapsed / (target.time * 1.0)));
                     stopFling();
                     place(to);
                     target.onComplete();
                 }});
}

bool ScrollArea::wheel(double steps) {
    constexpr double pointsPerStep = 90;
    if (isLocked || axes_ == ScrollAxes::none) return false;
    stopFling();
    const double way = steps * pointsPerStep;
    setViewPosition(getContentPosition() + (scrollsVertically() ? Point(0, way) : Point(way, 0)));
    return true;
}

void ScrollArea::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        grip_.reset();
        if (isLocked || axes_ == ScrollAxes::none) {
            if (ScrollArea* outer = around(*this)) stage().handOver(*outer, touch);
            return;
        }
        grip_ = touch.at - getContentPosition();
        dragStart_ = deviceClock().uptime();
        stopFling();
    } else if (grip_ && touch.isOver()) {
        grip_.reset();
        letGo(touch);
    } else if (grip_ && !isLocked) {
        drag(touch.at - *grip_, touch);
    }
}

}  // namespace tavorin
