/*
 * Draws a picture as a grid of three by three slices. The edges cut the source, the border sizes
 * found there cut the target, and draw pairs the two grids cell by cell.
 */
#include "ui/module/sprite9Image.h"

#include "engine/draw/pictures.h"

namespace tavorin::ui {
namespace {

Edges thirdsOf(Size size) {
    const double across = std::floor(size.width / 3);
    const double down = std::floor(size.height / 3);
    // The right and bottom edges take what flooring leaves over: a side of 100 is cut into 33, 33
    // and 34.
    return {down, across, size.height - 2 * down, size.width - 2 * across};
}

/// Where the three slices of one axis begin and end.
std::array<double, 4> cuts(double length, double before, double after) {
    // Borders that do not fit shrink in proportion, which leaves the middle slice empty rather
    // than negative: 30 and 10 in a length of 20 become 15 and 5.
    const double squeeze = before + after > length ? length / (before + after) : 1;
    return {0, before * squeeze, length - after * squeeze, length};
}

}  // namespace

Sprite9Image::Sprite9Image(std::string_view path, std::optional<Edges> edges)
    : Image(Frame::whole(pictures().get(path))), edges_(edges.value_or(thirdsOf(size_))) {}

void Sprite9Image::draw(Canvas& canvas, const Transform& toOutput, double opacity) const {
    const Size source = frame().size;
    if (frame().source.isEmpty() || box()->isEmpty()) return;
    const auto sourceX = cuts(source.width, edges_.left, edges_.right);
    const auto sourceY = cuts(source.height, edges_.top, edges_.bottom);
    // Measured from the source cuts, not from the edges, so borders already squeezed to fit the
    // source stay squeezed here. Borders of 30 on a target 300 wide give 0, 30, 270 and 300.
    const auto targetX = cuts(size_.width, sourceX[1], source.width - sourceX[2]);
    const auto targetY = cuts(size_.height, sourceY[1], source.height - sourceY[2]);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Bounds target{targetX[column], targetY[row], targetX[column + 1], targetY[row + 1]};
            const Bounds slice{sourceX[column], sourceY[row], sourceX[column + 1], sourceY[row + 1]};
            // A middle that was squeezed away or an edge of 0 gives an empty cell, which has
            // nothing to draw.
            if (!target.isEmpty())
                canvas.rectangle(paintOf(frame().picture), toOutput, target, slice, tintsOf(target, opacity));
        }
    }
}

Ref<Sprite9Image> newSprite9Image(std::string_view path, Size size, std::optional<Edges> edges) {
    auto image = make<Sprite9Image>(path, edges);
    if (size.width > 0) image->setWidth(size.width);
    if (size.height > 0) image->setHeight(size.height);
    return image;
}

}  // namespace tavorin::ui
