#pragma once

#include <optional>

#include "data/awardTuple.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

/// "恭喜獲得" stamped in, then a plate with a banner, a line and the awards five to a row, over a dark layer; a touch
/// anywhere closes it once the awards are in. Shows itself on top of the display; nothing for no awards
/// unless `showsEmpty`.
/// `showAwardPopup({.awards = reward, .line = "恭喜大人成功領取獎勵"})`
struct AwardPopupOptions {
    Awards awards;
    std::string line;
    Action onClosed;
    /// The plate under the awards and the banner that carries the line.
    std::string plate = "assets/image/image9/image28.png";
    std::string banner = "assets/image/bg/bg140.png";
    Size bannerSize{520, 60};
    /// Of the line; the game's text colour when unset.
    std::optional<Color> lineColor;
    /// Shows the plate and its line even without awards.
    bool showsEmpty = false;
    /// A touch closes it while it is still coming in, rather than only once the awards are in.
    bool closesEarly = false;
};

Ref<Group> showAwardPopup(const AwardPopupOptions& options);

}  // namespace tavorin::gUI
