#pragma once

#include "ui/loader.h"
#include "ui/module/button.h"
#include "ui/module/sprite9Image.h"

/// The framed boxes in which screens build their pop-ups. None brings a dark layer or pops in by itself.
namespace tavorin::gUI {

/// The usual box, in the middle of the screen. What is added to it is placed from its own middle.
class CommonBox : public ui::Layout {
public:
    CommonBox();

    const Ref<ui::Button> btnClose;

    /// Lays a picture of lettering on the title plate.
    Ref<Image> addTitle(std::string_view path);
    void setTitleWidth(double width);
    /// These follow the frame, while `width()` and `height()` also count what juts out of it.
    void setWidth(double width);
    void setHeight(double height);

private:
    Ref<Node> part(std::string_view name) const;
};

/// A side of 0 keeps the layout's own.
Ref<CommonBox> createCommonBox(double width = 0, double height = 0);

struct RedBoxOptions {
    double width = 655;
    double height = 500;
    std::string titlePath;
    /// Runs after the click.
    Action btnClose;
};

/// In the middle of the screen; what is added to it is placed in the screen's coordinates.
Ref<Group> createRedCommonBox(const RedBoxOptions& options);

struct AlphaBoxOptions {
    double width;
    double height;
    std::string titlePath;
    /// Plays its own sound.
    Action closeFunc;
};

/// Placed like the red box, on a dark backing that swallows the touches on it.
Ref<Group> createAlphaBox(const AlphaBoxOptions& options);

}  // namespace tavorin::gUI
