#include "gamelib/ladder/ladderWidgets.h"

#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/textDialog.h"
#include "tools/layout.h"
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
    return gUI::withClick({model, [&model, action] { model.isDayOver() ? showRefreshDialog(model) : action(); }});
}

Action rankAction(Group& scene, const Ref<LadderViewModel>& model, const std::string& titlePath) {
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
        const bool isFilled = slot < std::ssize(awards);
        const auto icon =
            row->add(gUI::createIconWithNum(isFilled ? awards[slot] : AwardTuple{}), {slot * options.pitch, 0});
        icon->setScale(options.scale);
        icon->txtNum->isVisible = options.showsAmounts;
        if (icon->imgBgRect) icon->imgBgRect->isVisible = options.showsAmounts;
        if (!isFilled) continue;
        row->add(gUI::createEffectSprite({.name = "box_light", .loop = endless}), icon->position())
            ->setScale(options.scale);
    }
    return row;
}

AwardArea::AwardArea() : ScrollView({.size = screen::size, .padding = {.bottom = 10}}) {}

void AwardArea::addIcons(const Awards& awards, double y) {
    constexpr int columns = 4;
    constexpr double pitch = 130;
    constexpr double firstX = 178;
    layout::Nodes icons;
    for (const AwardTuple& award : awards) {
        const auto [row, column] = std::div(static_cast<int>(icons.size()), columns);
        icons.push_back(add(gUI::createIconWithNum(award), {firstX + column * pitch, y + row * pitch}));
    }
    if (icons.size() < columns) layout::centerInX(screen::center.x, icons, 15);
}

void AwardArea::fit(double maxHeight, Action onTap) {
    const double used = content().box().value_or(Bounds{}).bottom;
    const auto ground = add(newSensor({screen::width, used}), {}, anchor::topLeft);
    ground->toBack();
    ground->onTap(std::move(onTap));

    const double needed = used + padding().bottom;
    setHeight(std::min(needed, maxHeight));
    isLocked = needed <= maxHeight;
}

}  // namespace tavorin::ladder
