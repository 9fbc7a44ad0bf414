#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/maskedBar.h"

namespace tavorin {

/// How the words on a boss's bar read its blood.
struct BloodText {
    enum class Kind { percent, number };
    Kind kind = Kind::percent;
    /// A percent above 0 reads at least this much, so a standing boss never reads 0%.
    double leastPercent = 0;
};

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
        Color labelColor = gColor::white;
        double labelSize = 24;
    };

    explicit BloodBar(const Options& options);

    /// The trailing bar follows within its time, or, unless `trailGlides`, jumps there too.
    void setValue(double value, bool trailGlides = true);
    double trailValue() const { return trail_.value(); }
    /// The words on the bar; at first there are none.
    void setLabel(std::string_view text) { label_->setText(text); }
    /// "血量：37.5%"
    void showPercent(double percent);
    /// Moves the bars to `current` of `full` and writes "血量：" with the percent floored to two decimals, or the
    /// number. A full blood of 0 or below reads 0.
    void showBlood(Amount current, Amount full, const BloodText& text = {}, bool trailGlides = true);

    /// The share left, from 0 to 1.
    static double shareOf(Amount current, Amount full);

private:
    Milliseconds trailTime_;
    gUI::MaskedBar trail_;
    gUI::MaskedBar main_;
    Ref<Text> label_;
};

}  // namespace tavorin
