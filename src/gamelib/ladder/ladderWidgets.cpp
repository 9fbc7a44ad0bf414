/*
 * Supplies the parts that ladder screens share: actions guarded against a change of day, an action
 * that opens the ranking, and a row of award icons. The actions are built once and do their checks
 * or requests on each press.
 */
#include "gamelib/ladder/ladderWidgets.h"

#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/textDialog.h"
#include "ui/ui.h"

namespace tavorin::ladder {
namespace {

void showRefreshDialog(const LadderViewModel& model) {
    gUI::showTextOption({.texts = {model.terms.name + "刷新中！"},
                         .showType = gUI::ShowType::okOnly,
                         .okListener = {model, [] { gUI::homeORmap(); }}});
}

}  // namespace

Action onSameDay(const LadderViewModel& model, Action action) {
    // The day is checked at the press and not when the action is made, so a screen left open past
    // the day's end shows the refresh dialog in place of acting. The model is held by reference
    // and has to outlive the action.
    return gUI::withClick({model, [&model, action] { model.isDayOver() ? showRefreshDialog(model) : action(); }});
}

Action rankAction(Group& scene, const Ref<LadderViewModel>& model, const std::string& titlePath) {
    // Title and score name are copied, because the reply comes after this function has returned.
    // The scene is a reference, and both the press and the reply are bound to it.
    const auto createRankPanel = [&scene, titlePath, scoreName = model->terms.name + "分數"](const Rank& rank) {
        scene.add(make<gUI::RankDialog>({.titlePath = titlePath,
                                         .scoreName = scoreName,
                                         .entries = rank.entries,
                                         .ownPlace = rank.ownPlace,
                                         .ownScore = rank.ownScore}));
    };
    return gUI::withClick({scene, [&scene, model, createRankPanel] { model->reqRank({scene, createRankPanel}); }});
}

Ref<Group> createAwardPreview(const Awards& awards, const PreviewOptions& options) {
    auto row = newGroup();
    for (int slot = 0; slot < options.slots; ++slot) {
        // With 5 slots and 3 awards, the last two slots get an empty icon without the light.
        // Awards beyond the number of slots are left out.
        const bool isFilled = slot < std::ssize(awards);
        const auto icon =
            row->add(gUI::createIconWithNum(isFilled ? awards[slot] : AwardTuple{}), {slot * options.pitch, 0});
        icon->setScale(options.scale);
        icon->txtNum->isVisible = options.showsAmounts;
        // Not each icon has this backing, so it is tested before use.
        if (icon->imgBgRect) icon->imgBgRect->isVisible = options.showsAmounts;
        if (!isFilled) continue;
        // Takes the icon's position and scale, so that the light stays on it at any pitch.
        row->add(gUI::createEffectSprite({.name = "box_light", .loop = endless}), icon->position())
            ->setScale(options.scale);
    }
    return row;
}

}  // namespace tavorin::ladder
