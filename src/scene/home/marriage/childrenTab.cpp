/*
 * Shared base of the tabs that pair a scrolling list of children with a panel for the selected
 * one. Subclasses draw the panel and the row contents through fillTop() and fillRow(), while this
 * class keeps the selection and the highlight. Both hooks are virtual, so showChildren() must be
 * called on a completed subclass and before any refreshSelect().
 */
#include "scene/home/marriage/childrenTab.h"

#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "scene/home/marriage/pieces.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::marriage {

void ChildrenTab::showChildren(const std::vector<int>& childIDs, double rowHeight) {
    // Comes before select(), which clears and fills this group.
    top_ = add(newGroup());
    // Row numbers start at 1, so row 1 shows childIDs[0]. The ids are copied into the lambda,
    // which therefore does not depend on the caller's vector.
    const auto createItem = [this, childIDs, rowHeight](Group& row, int index) {
        addRow(row, childIDs[index - 1], rowHeight);
    };
    add(gUI::createRowView({.width = rowWidth,
                            .height = 400,
                            .rowHeight = rowHeight,
                            .rowNum = static_cast<int>(childIDs.size()),
                            .createItemFunc = {*this, createItem}}),
        {screen::center.x, 1000});
    select(childIDs.front());
}

void ChildrenTab::addRow(Group& row, int childID, double height) {
    const Size size(rowWidth, height - 5);
    row.add(newCard(size));
    // Content and highlight are kept apart, so refreshSelect() can clear the content while the
    // card and the highlight stay.
    rows_[childID] = {.content = row.add(newGroup()),
                      .imgS = row.add(ui::newSprite9Image("assets/image/other/xuanzhongzt.png", size, 24))};
    fillRow(*rows_[childID].content, ownChild(childID));
    row.onTap(gUI::withClick({*this, [this, childID] { select(childID); }}));
}

void ChildrenTab::select(int childID) {
    selectedID_ = childID;
    for (const auto& [id, row] : rows_) row.imgS->isVisible = id == childID;
    refreshTop();
}

void ChildrenTab::refreshTop() {
    top_->clear();
    fillTop(*top_, ownChild(selectedID_));
}

void ChildrenTab::refreshSelect() {
    refreshTop();
    // The selected id must already have a row: operator[] would insert an empty one for an unknown
    // id.
    Group& row = *rows_[selectedID_].content;
    row.clear();
    fillRow(row, ownChild(selectedID_));
}

Ref<Group> ChildrenTab::newBubble(const Ref<Node>& words, bool clicks) {
    auto bubble = newGroup();
    // Leaves 20 on the left and right and 13 above and below: words of 200 by 24 get a bubble of
    // 240 by 50. The tail then starts at y 21, 4 inside the lower edge, so no gap shows.
    const Size size(words->width() + 40, words->height() + 26);
    bubble->add(ui::newSprite9Image("assets/image/image9/image4.png", size, 20));
    bubble->add(newImage("assets/image/marriage/bubbleTail.png"), {0, size.height / 2 - 4}, anchor::top);
    bubble->add(words, {0, 0}, anchor::center);
    const Action pop{*bubble, [bubble] { animations::popIn(*bubble); }};
    bubble->onTap(clicks ? gUI::withClick(pop) : pop);
    return bubble;
}

}  // namespace tavorin::marriage
