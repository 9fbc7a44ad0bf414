/*
 * Builds a ResultCard, fills its body from the options and shows it before handing it back. The
 * caption, gains and awards each take their y from the options, so a block that grows does not
 * push the next one down.
 */
#include "gamelib/battle/strikeResult.h"

#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/popup.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

constexpr double gainGap = 44;
constexpr double lineGap = 56;
constexpr double awardGap = 40;

// Stacked gains step down by 44, so the default start gives 180, 224, 268. Side by side they share
// one y and one x until centerInX spreads them.
void addGains(Group& body, const StrikeResultOptions& options) {
    layout::Nodes row;
    double y = options.gainsY;
    for (const std::vector<ui::TextPiece>& gain : options.gains) {
        row.push_back(body.add(ui::newMultiText({.texts = gain, .size = 28, .width = 300}), {0, y}, anchor::center));
        if (!options.isGainsSideBySide) y += gainGap;
    }
    if (options.isGainsSideBySide) layout::centerInX(0, row, 40);
}

}  // namespace

Ref<ResultCard> createStrikeResult(const StrikeResultOptions& options) {
    const auto card = make<ResultCard>(options.card);
    Group& body = card->body();
    if (!options.caption.empty()) body.add(newText(options.caption, {.size = 30}), {0, options.captionY});
    // The first line sits one gap below the caption: with captionY at 130 the lines come at 186,
    // 242 and so on.
    for (double y = options.captionY + lineGap; const std::string& line : options.lines) {
        body.add(newText(line, {.size = 26}), {0, y});
        y += lineGap;
    }
    addGains(body, options);
    layout::Nodes icons;
    for (const AwardTuple& award : options.awards)
        if (award.kind != AwardKind::none)
            icons.push_back(body.add(gUI::createIconWithNumNotTap(award), {0, options.awardsY}));
    layout::centerInX(0, icons, awardGap);
    // options is only a reference, so what the tap needs later is copied. onClosed runs last,
    // after the card has been removed.
    card->show(gUI::withClick({*card, [card, onClosed = options.onClosed, hushes = options.hushesOnClose] {
                                   if (hushes) card->hush();
                                   card->remove();
                                   onClosed();
                               }}));
    return card;
}

}  // namespace tavorin
