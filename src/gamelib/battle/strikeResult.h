#pragma once

#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "gamelib/battle/resultCard.h"
#include "ui/module/multiText.h"

namespace tavorin {

/// The card after a strike on a boss, on a `ResultCard`: a caption, the gains, the awards, a line of comfort.
struct StrikeResultOptions {
    ResultCard::Options card;
    std::string caption;
    double captionY = 130;
    /// Each a line such as "副本分數" and "+10" in green.
    std::vector<std::vector<ui::TextPiece>> gains;
    bool isGainsSideBySide = false;
    double gainsY = 180;
    /// Those of kind none are left out.
    Awards awards;
    double awardsY = 240;
    /// Under the caption, one to a row.
    std::vector<std::string> lines;
    /// The tap that closes the card also cuts its sound short.
    bool hushesOnClose = false;
    /// The card is gone by then.
    Action onClosed;
};

Ref<ResultCard> createStrikeResult(const StrikeResultOptions& options);

}  // namespace tavorin
