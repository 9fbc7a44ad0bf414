/*
 * Turns a text into a row or column of pictures, one file to a character, and builds all of them
 * anew whenever the text changes.
 */
#include "gamelib/gUI/numImg.h"

#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/draw/pictures.h"
#include "util/numlib.h"
#include "util/text.h"

namespace tavorin::gUI {
namespace {

// Signs whose file has another name. Other characters name their own file, so "3/10" takes 3,
// gang, 1 and 0.
constexpr std::pair<std::string_view, std::string_view> spelledOut[] = {
    {"/", "gang"}, {".", "dot"}, {"億", "y"}, {"萬", "w"}, {"+", "add"}, {"-", "sub"}, {"¥", "rmb"},
    {"A", "a"},    {"B", "b"},   {"區", "q"}, {"折", "z"}, {"C", "cny"}, {"H", "huo"}, {"T", "twd"}};

std::string_view fileNameOf(std::string_view character) {
    for (const auto& [sign, fileName] : spelledOut) {
        if (sign == character) return fileName;
    }
    // This view is the argument's own, and lasts only as long as the character does.
    return character;
}

}  // namespace

NumImg::NumImg(std::string_view num, const NumImgOptions& options) : options_(options) {
    setNum(num);
}

void NumImg::setNum(std::string_view num) {
    num_ = num;
    clear();
    Point next;
    for (const std::string& character : common::ustring(num_)) {
        const Picture& picture =
            pictures().get(fmt::format("assets/image/num/{}/{}.png", options_.imgType, fileNameOf(character)));
        // Skipped before `next` moves, so a missing picture leaves no hole.
        if (picture.size == Size{}) continue;
        add(make<Image>(Frame::whole(picture)), next, anchor::left);
        if (options_.diret == Orientation::horizontal) {
            // Pictures 20 wide with an `xSpan` of 3 start at 0, 23 and 46.
            next.x += picture.size.width + options_.xSpan;
        } else {
            next.y += picture.size.height;
        }
    }
}

Ref<NumImg> createNumImg(std::string_view num, const NumImgOptions& options) {
    return make<NumImg>(num, options);
}

Ref<NumImg> createNumImg(double num, const NumImgOptions& options) {
    return createNumImg(numlib::text(num), options);
}

}  // namespace tavorin::gUI
