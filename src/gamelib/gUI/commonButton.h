#pragma once

#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "ui/module/button.h"
#include "ui/module/strokeText.h"

namespace tavorin::gUI {

struct CommonButtonOptions {
    std::string text;
    /// 0 keeps the picture's own.
    double width = 0;
    double height = 0;
    double size = 26;
    /// Names both pictures by their number, in place of `path` and `pathOver`.
    std::optional<int> btnType;
    std::string path = "assets/image/button/btn6.png";
    std::string pathOver = "assets/image/button/btn6_over.png";
    std::string colorHex = "FFF9D7";
    Action onRelease;
    /// For a purchase or an exchange: one tap at a time (`gFunc::oneAtATime`), so that a double tap buys once. A button
    /// drawn anew for the same thing takes the same.
    std::optional<gFunc::Purchase> purchase;
};

/// The game's labelled button.
class CommonButton : public Group {
public:
    explicit CommonButton(const CommonButtonOptions& options);

    const Ref<ui::Button> btn;
    const Ref<ui::StrokeText> txtLabel;

    /// An unavailable button is grey and lets touches pass.
    void setAvailable(bool isAvailable);
};

/// `createCommonButton({.text = "領取", .onRelease = withClick({*this, [this] { claim(); }})})`
Ref<CommonButton> createCommonButton(const CommonButtonOptions& options);

}  // namespace tavorin::gUI
