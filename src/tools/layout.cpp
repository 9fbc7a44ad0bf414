/*
 * Lays objects out in two passes: the first adds up the scaled sizes and gaps, the second puts
 * each object where the one before it ends. The public row and column functions differ only in the
 * share of the total that lies before the given coordinate.
 */
#include "tools/layout.h"

namespace tavorin::layout {
namespace {

/// `share` is the part of the row's width that lies before x.
void placeRow(double x, double share, const Nodes& row, double gap) {
    // Starting at minus one gap leaves gaps only between objects: widths 100 and 50 with gap 10
    // make 160.
    double width = -gap;
    for (const auto& object : row) width += object->width() * object->xScale + gap;
    // Centred on 375, that row starts at 375 - 80 = 295, and its second object stands at 405.
    x -= width * share;
    for (const auto& object : row) {
        // x is the left edge from here on, so the anchor must be there too. The objects keep this
        // anchor afterwards.
        object->setAnchor(anchor::left);
        object->x = std::exchange(x, x + object->width() * object->xScale + gap);
    }
}

void placeColumn(double y, double share, const Nodes& column, double gap) {
    double height = -gap;
    for (const auto& object : column) height += object->height() * object->yScale + gap;
    y -= height * share;
    for (const auto& object : column) {
        // A plain group keeps not anchoring its children; anything else hangs from its top edge.
        if (object->isAnchored() || !object->asGroup()) object->setAnchor({object->anchor().x, 0});
        object->y = std::exchange(y, y + object->height() * object->yScale + gap);
    }
}

}  // namespace

void centerInX(double x, const Nodes& row, double gap) {
    placeRow(x, 0.5, row, gap);
}

void leftInX(double x, const Nodes& row, double gap) {
    placeRow(x, 1, row, gap);
}

void rightInX(double x, const Nodes& row, double gap) {
    placeRow(x, 0, row, gap);
}

void centerInY(double y, const Nodes& column, double gap) {
    placeColumn(y, 0.5, column, gap);
}

void bottomInY(double y, const Nodes& column, double gap) {
    placeColumn(y, 0, column, gap);
}

void bottom(Node& object, const Node& reference) {
    // The distance from the anchor to the bottom edge: 50 for a centred, unscaled height of 100.
    // With an object 40 high below it, y grows by 50 + 20 = 70.
    const auto below = [](const Node& node) { return node.height() * (std::abs(node.yScale) - node.anchor().y); };
    object.y = reference.y + below(reference) + below(object);
}

void samePos(Node& object, const Node& reference) {
    object.setPosition(reference.position());
}

void setX(double x, const Nodes& objects) {
    for (const auto& object : objects) object->x = x;
}

void setY(double y, const Nodes& objects) {
    for (const auto& object : objects) object->y = y;
}

void center(Node& object) {
    object.setAnchor(anchor::center);
    object.setPosition(screen::center);
}

}  // namespace tavorin::layout
