/*
 * Lets groups act as tabs and keeps one of a bar's tabs checked. A released button runs
 * `Tab::check`, whose listener, wrapped by `addTab`, calls `TabBar::check`. That updates every tab
 * and tells the bar's listener, and the tab's own listener comes last.
 */
#include "gamelib/gUI/tabs.h"

#include "gamelib/gMusic.h"

namespace tavorin::gUI {

Tab::Tab(Group& group, const TabOptions& options)
    : options_(options),
      button_(group.f<ui::Button>("btn")),
      label_(group.find("btnName").as<ui::StrokeText>()),
      imgDefault_(group.find("imgDefault")),
      imgOver_(group.find("imgOver")) {
    button_->onHover = {*this, [this] { putOnLook(true); }};
    button_->outHover = {*this, [this] { putOnLook(false); }};
    button_->onRelease = {*this, [this] { check(); }};
}

void Tab::setChecked(bool isChecked) {
    // The checked tab's button is disabled, so it can't be released a second time.
    button_->setEnabled(!isChecked);
    button_->setStatus(isChecked ? ui::Status::over : ui::Status::normal);
    putOnLook(isChecked);
}

void Tab::check() {
    setChecked(true);
    options_.listener();
}

void Tab::putOnLook(bool isSelected) {
    // These callbacks run at every change of look, so also when a tab is checked or unchecked, not
    // just on hovering.
    isSelected ? options_.onHover() : options_.outHover();
    // A group with both pictures swaps them and leaves its label alone; with one or neither, the
    // label changes instead.
    if (imgDefault_ && imgOver_) {
        imgDefault_->isVisible = !isSelected;
        imgOver_->isVisible = isSelected;
    } else if (label_) {
        label_->setColor(isSelected ? options_.overColor : options_.defaultColor);
        label_->setStrokeColor(isSelected ? options_.overStrokeColor : options_.defaultStrokeColor);
        label_->y = isSelected ? options_.overNameY : options_.defaultNameY;
    }
}

Ref<Tab> pakTab(Group& group, const TabOptions& options) {
    return group.add(make<Tab>(group, options));
}

Ref<Group> newTabGroup(std::string_view name, double fontSize) {
    // The default options give the name the same look that an unchecked tab with default options
    // returns to.
    const TabOptions look;
    auto group = newGroup();
    group->insertWithTag(
        "btn", ui::newButton({.image = "assets/image/button/btn5.png", .over = "assets/image/button/btn5_ove.png"}));
    group->insertWithTag(
        "btnName",
        ui::newStrokeText(name, {.size = fontSize, .color = look.defaultColor, .strokeColor = look.defaultStrokeColor}),
        {0, look.defaultNameY});
    return group;
}

void TabBar::addTab(Group& group, TabOptions options) {
    // The index is taken before the tab joins the list, so the first gets 1. The caller's listener
    // is kept in `own`, as the wrapper takes its place.
    options.listener = {*this, [this, index = count() + 1, own = options.listener] {
                            if (options_.clicks) gMusic().playEffect("button");
                            check(index);
                            own();
                        }};
    tabs_.push_back(pakTab(group, options));
}

Ref<Group> TabBar::addTab(std::string_view name, Point position, TabOptions options) {
    auto group = add(newTabGroup(name), position);
    addTab(*group, std::move(options));
    return group;
}

// Called directly, this plays no sound and skips the tab's own listener. An index out of range
// changes nothing and tells nobody.
void TabBar::check(int index) {
    if (index < 1 || index > count()) return;
    // Set before the listener runs, so that it already finds the new tab as the current one.
    current_ = index;
    for (int each = 1; each <= count(); ++each) tabs_[each - 1]->setChecked(each == index);
    options_.listener(index);
}

}  // namespace tavorin::gUI
