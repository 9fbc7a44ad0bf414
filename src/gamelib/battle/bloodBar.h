#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/maskedBar.h"

namespace tavorin {

/// A bar that drops at once, and a paler one behind it that follows within a second. Centred on its origin.
class BloodBar : public Group {
public:
    struct Options {
        /// From 0 to 100.
        double value = 100;
        double width = 750;
        /// A picture for the trailing bar, which is otherwise plain yellow.
        std::string trailPath;
        /// How long the trailing bar takes to follow.
        Milliseconds trailTime = 1000ms;
        Color labelColor = gColor::lightWhite;
    };

    explicit BloodBar(const Options& options);

    void setValue(double value);
    /// The words on the bar; at first there are none.
    void setLabel(std::string_view text) { label_->setText(text); }
    /// "血量：37.5%"
    void showPercent(double percent);

private:
    Milliseconds trailTime_;
    gUI::MaskedBar trail_;
    gUI::MaskedBar main_;
    Ref<Text> label_;
};

}  // namespace tavorin
