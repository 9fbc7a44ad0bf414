#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

enum class Orientation { horizontal, vertical };

struct NumImgOptions {
    /// The family of pictures, a folder of "assets/image/num".
    int imgType = 1;
    /// The gap after each picture in a row; a column has none.
    double xSpan = 0;
    Orientation diret = Orientation::horizontal;
};

/// A number or short code in pictures, one to a character. Its origin is the left middle of the first picture.
class NumImg : public Group {
public:
    NumImg(std::string_view num, const NumImgOptions& options);

    /// A character that the family lacks is logged and left out.
    void setNum(std::string_view num);
    std::string_view caption() const override { return num_; }

private:
    NumImgOptions options_;
    std::string num_;
};

/// `createNumImg("3/10", {.imgType = 9})`
Ref<NumImg> createNumImg(std::string_view num, const NumImgOptions& options = {});
Ref<NumImg> createNumImg(double num, const NumImgOptions& options = {});

}  // namespace tavorin::gUI
