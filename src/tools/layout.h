#pragma once

#include "engine/display/node.h"

/// Puts objects in rows and columns, by their scaled sizes. Only the coordinate along the row or column changes.
namespace tavorin::layout {

using Nodes = std::vector<Ref<Node>>;

/// A row centred on x: `layout::centerInX(375, {label, icon, amount}, 10)`.
void centerInX(double x, const Nodes& row, double gap = 0);
/// A row that ends at x.
void leftInX(double x, const Nodes& row, double gap = 0);
/// A row that starts at x.
void rightInX(double x, const Nodes& row, double gap = 0);

/// A column centred on y.
void centerInY(double y, const Nodes& column, double gap = 0);
/// A column that starts at y.
void bottomInY(double y, const Nodes& column, double gap = 0);

/// Directly below the reference, when both are anchored at their centres and unscaled.
void bottom(Node& object, const Node& reference);
void samePos(Node& object, const Node& reference);
void setX(double x, const Nodes& objects);
void setY(double y, const Nodes& objects);
/// Anchors it at its centre and puts it in the middle of the screen.
void center(Node& object);

}  // namespace tavorin::layout
