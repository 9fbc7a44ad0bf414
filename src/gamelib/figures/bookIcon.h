#pragma once

#include <optional>

#include "engine/display/group.h"
#include "engine/display/image.h"

/// The pictures of a book, which go by its specialty. `size` sets both width and height.
namespace tavorin::bookIcon {

Ref<Image> createIcon(int bookID, std::optional<double> size = {});
Ref<Image> createIconWithBg(int bookID, std::optional<double> size = {});
/// The picture of its upgrade.
Ref<Image> bookUp(int bookID, std::optional<double> size = {});

/// A row of stars, from the origin rightwards.
Ref<Group> createStar(int count);

}  // namespace tavorin::bookIcon
