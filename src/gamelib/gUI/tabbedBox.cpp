/*
 * Lays out a popup box whose tabs share one page. Checking a tab empties the page and calls
 * `showPage`, so nothing of the former tab stays.
 */
#include "gamelib/gUI/tabbedBox.h"

#include "ui/ui.h"

namespace tavorin::gUI {

TabbedBox::TabbedBox(const Options& options) : Popup(options.shade) {
    box_ = panel().add(createCommonBox(options.size.width, options.size.height));
    box_->addTitle(options.title);
    box_->btnClose->onRelease = closeAction(options.onClosed);
    box_->add(ui::newSprite9Image(options.backing, options.backingSize, 20), options.backingAt);
    // The listener uses `page_`, which is set further down; it first runs when `open` checks a
    // tab.
    tabs_ = box_->add(make<TabBar>({.listener = {*this, [this](int tab) {
                                                     page_->clear();
                                                     showPage(tab);
                                                 }}}));
    for (const Tab& tab : options.tabs) tabs_->addTab(tab.name, tab.position);
    page_ = box_->add(newGroup());
}

void TabbedBox::open(int firstTab) {
    tabs_->check(firstTab);
    popIn();
}

}  // namespace tavorin::gUI
