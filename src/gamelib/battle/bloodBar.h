#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/maskedBar.h"

namespace tavorin {

/// How the words on a boss's bar, or beside a boss, read its blood.
struct BloodText {
    enum class Kind { percent, number };
    /// Floored to two decimals, as "37.5"; floored and with both decimals, as "37.50"; or as it is while its plain text
    /// is at most five characters long, else rounded to two decimals, as "12.5" and "33.33".
    enum class Digits { floored, bothDecimals, shortOrRounded };
    Kind kind = Kind::percent;
    Digits digits = Digits::floored;
    /// A percent above 0 reads at least this much, so a standing boss never reads 0%.
    double leastPercent = 0;
    /// Whether "血量：" comes first, on a bar.
    bool isLabelled = true;
};

/// The percent of its full blood that a boss has left, without "%", from 0 to 100. A full blood of 0 or below reads 0.
std::string bloodPercentText(Amount current, Amount full, const BloodText& text = {});
/// Of a percent as the server gives it.
std::string bloodPercentText(double percent, const BloodText& text = {});

/// A bar that drops at once, and a paler one behind it that follows within a second; or, in the single look, one bar
/// on a slim track that glides. Centred on its origin.
class BloodBar : public Group {
public:
    enum class Look {
        trailing,
        /// The slim track at its own size, a bar 23 high, plain words.
        single,
    };

    struct Options {
        Look look = Look::trailing;
        /// From 0 to 100.
        double value = 100;
        double width = 750;
        /// A picture for the trailing bar, which is otherwise plain yellow.
        std::string trailPath;
        /// How long the trailing bar takes to follow, or the single bar to glide.
        Milliseconds trailTime = 1000ms;
        Color labelColor = gColor::white;
        double labelSize = 24;
    };

    explicit BloodBar(const Options& options);

    /// The trailing bar follows within its time, or, unless `trailGlides`, jumps there too. The single bar glides, or
    /// jumps.
    void setValue(double value, bool trailGlides = true);
    double trailValue() const { return isSingle_ ? main_.value() : trail_.value(); }
    void setTrailTime(Milliseconds time) { trailTime_ = time; }
    /// The words on the bar; at first there are none.
    void setLabel(std::string_view text) { label_->setText(text); }
    /// Moves the bars to `percent` and writes it as `showBlood` does.
    void showPercent(double percent, const BloodText& text = {}, bool trailGlides = true);
    /// Moves the bars to `current` of `full` and writes "血量：" with the percent, or the number. A full blood of 0 or
    /// below reads 0.
    void showBlood(Amount current, Amount full, const BloodText& text = {}, bool trailGlides = true);

    /// The share left, from 0 to 1.
    static double shareOf(Amount current, Amount full);

private:
    bool isSingle_;
    Milliseconds trailTime_;
    gUI::MaskedBar trail_;
    gUI::MaskedBar main_;
    Ref<Text> label_;
};

}  // namespace tavorin
