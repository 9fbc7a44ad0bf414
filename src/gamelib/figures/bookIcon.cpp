/*
 * Finds a book's specialty in the server's tables and uses it as the file name in one of three
 * folders, so books of one specialty share their pictures.
 */
#include "gamelib/figures/bookIcon.h"

#include <fmt/format.h>

#include "data/tables/servantTables.h"

namespace tavorin::bookIcon {
namespace {

constexpr double starSpacing = 20;

Ref<Image> newSpecialtyImage(std::string_view folder, int bookID, std::optional<double> size) {
    const BookRow* book = serverData().row<BookRow>(bookID);
    // A book that is not in the table counts as specialty 0, and the picture numbered 0 is asked
    // for.
    const int specialty = book ? static_cast<int>(book->specialtyID) : 0;
    Ref<Image> image = newOptionalImage(fmt::format("assets/image/{}/{}.png", folder, specialty));
    // Without a size the picture keeps its own.
    if (size) image->setSize({*size, *size});
    return image;
}

}  // namespace

Ref<Image> createIcon(int bookID, std::optional<double> size) {
    return newSpecialtyImage("book/icon", bookID, size);
}

Ref<Image> createIconWithBg(int bookID, std::optional<double> size) {
    return newSpecialtyImage("servant/ability", bookID, size);
}

Ref<Image> bookUp(int bookID, std::optional<double> size) {
    return newSpecialtyImage("servant/bookUp", bookID, size);
}

Ref<Group> createStar(int count) {
    Ref<Group> stars = newGroup();
    // Three stars stand at x 0, 20 and 40; a count of 0 or less gives an empty group.
    for (int index = 0; index < count; ++index) {
        stars->add(newImage("assets/image/other/star_light.png"), {index * starSpacing, 0})->setScale(0.8);
    }
    return stars;
}

}  // namespace tavorin::bookIcon
