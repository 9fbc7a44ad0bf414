#pragma once

#include <string>

#include "engine/display/group.h"
#include "gamelib/gColor.h"

namespace tavorin {

class StrikeSource;

/// The servant who strikes a boss next: the figure on a plate with the fight value, and the strike button. Without a
/// servant, an empty frame. A tap on it asks for another servant:
/// `slot_ = add(make<StrikeSlot>({.onPick = ..., .onStrike = ...}), place); slot_->show(servantID);`
class StrikeSlot : public Group {
public:
    enum class ValueStyle {
        plain,
        /// With "億" from 100,000,000 up.
        large,
    };

    struct Options {
        std::string platePath = "assets/image/bg/bg140.png";
        Point platePlace{0, 200};
        Point strikePlace{0, -280};
        /// Of the figure, and of the empty frame when `isFrameScaled`.
        double scale = 0.8;
        bool isFrameScaled = false;
        ValueStyle valueStyle = ValueStyle::plain;
        Color valueColor = gColor::yellow3;
        /// Whether a strike hides the plate too, and not only its words.
        bool isPlateHiddenInStrike = false;
        /// Where the fight value shown carries a bonus of the fight.
        const StrikeSource* source = nullptr;
        Action onPick;
        Callback<void(int servantID)> onStrike;
    };

    explicit StrikeSlot(Options options);

    /// 0, or a servant the player does not have, empties it.
    void show(int servantID);
    int servantID() const { return servantID_; }
    /// The figure that flies at the boss; null while empty.
    const Ref<Node>& body() const { return body_; }
    /// While a strike plays: no button, and no words on the plate (or no plate).
    void hideForStrike();

private:
    Options options_;
    int servantID_ = 0;
    Ref<Node> body_;
    Ref<Node> plate_;
    Ref<Node> plateTexts_;
    Ref<Node> btnStrike_;
};

}  // namespace tavorin
