/*
 * Builds three kinds of framed box. The common one comes from a layout file and is resized by
 * setting each of its layers in turn, while the red and the alpha box are put together from
 * pictures at a size fixed at creation. Those two place their parts from the edges of a rectangle
 * round the screen's middle, and give their close button a tag by which it can be found.
 */
#include "gamelib/gUI/boxes.h"

#include "engine/display/shapes.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/commonButton.h"

namespace tavorin::gUI {
namespace {

/// By how much the backing is larger than the frame, and the inside smaller.
constexpr double rim = 15;

void addTitlePlate(Group& box, std::string_view titlePath, double y) {
    box.add(newImage("assets/image/image9/image5.png"), {screen::center.x, y});
    box.add(newImage(titlePath), {screen::center.x, y});
}

}  // namespace

// The base class loads the layout before `btnClose` is looked up in it, so the button can be a
// const member.
CommonBox::CommonBox() : Layout("assets/json/common/commonBox.json"), btnClose(f<ui::Button>("btnClose")) {
    setPosition(screen::center);
    part("gContainer/imgFlower")->setAnchor(anchor::top);
}

Ref<Node> CommonBox::part(std::string_view name) const {
    return f("gBack")->f<Node>(name);
}

// Takes the title plate's position as it is at this moment. Call `setHeight` first, since it moves
// the plate but not a title added earlier.
Ref<Image> CommonBox::addTitle(std::string_view path) {
    return add(newImage(path), part("imgTitlebg")->position());
}

void CommonBox::setTitleWidth(double width) {
    part("imgTitlebg")->setWidth(width);
}

// A width of 600 makes the backing 615, the frame 600 and the inside 585. The close button's right
// edge ends 8 beyond the frame.
void CommonBox::setWidth(double width) {
    part("imgBlack")->setWidth(width + rim);
    part("imgBg")->setWidth(width);
    part("imgBgFlower")->setWidth(width - rim);
    part("gContainer")->setWidth(width - rim);
    btnClose->x = width / 2 - btnClose->width() / 2 + 8;
}

// A height of 500 makes the backing 515 and the inside 485, so the container and its flower both
// get a y of -242.5. The title plate and the close button move along with the frame's top edge.
void CommonBox::setHeight(double height) {
    const double inside = height - rim;
    part("imgBlack")->setHeight(height + rim);
    part("imgBg")->setHeight(height);
    part("imgBgFlower")->setHeight(inside);
    part("gContainer")->setHeight(inside);
    part("gContainer")->y = part("gContainer/imgFlower")->y = -inside / 2;
    part("imgTitlebg")->y = -height / 2;
    btnClose->y = -height / 2 + btnClose->height() / 2 - 8;
}

Ref<CommonBox> createCommonBox(double width, double height) {
    auto box = make<CommonBox>();
    if (height > 0) box->setHeight(height);
    if (width > 0) box->setWidth(width);
    return box;
}

Ref<Group> createRedCommonBox(const RedBoxOptions& options) {
    const Bounds edge = Bounds::around(screen::center, {options.width, options.height});
    auto box = newGroup();
    box->add(ui::newSprite9Image("assets/image/image9/image77.png", {options.width, options.height}, 20),
             screen::center);
    // Made with its sides swapped because it is turned by 90 degrees: for a box of 655 by 500 it
    // is built as 500 by 655, and once turned it covers the box.
    box->add(ui::newSprite9Image("assets/image/image9/image73.png", {options.height, options.width}, 40),
             screen::center)
        ->rotation = 90;
    addTitlePlate(*box, options.titlePath, edge.top);
    box->insertWithTag(
        "btnClose", ui::newButton({.image = "assets/image/button/btn7.png", .onRelease = withClick(options.btnClose)}),
        {edge.right - 20, edge.top + 20});
    return box;
}

Ref<Group> createAlphaBox(const AlphaBoxOptions& options) {
    const Size size(options.width, options.height);
    const Bounds edge = Bounds::around(screen::center, size);
    auto box = newGroup();
    const auto backing = box->add(newRect(size, gColor::black), screen::center);
    backing->alpha = 0.8;
    backing->blockTouches();
    box->add(ui::newSprite9Image("assets/image/image9/image83.png", size, 20), screen::center)->xScale = -1;
    addTitlePlate(*box, options.titlePath, edge.top + 7);
    box->insertWithTag("btnClose",
                       ui::newButton({.image = "assets/image/button/btn15.png", .onRelease = options.closeFunc}),
                       {edge.right - 37, edge.top + 30});
    return box;
}

}  // namespace tavorin::gUI
