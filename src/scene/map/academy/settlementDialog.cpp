/*
 * Reports the end of a study in one of two dialogs, chosen by the settlement's state. A finished
 * study gets its own popup inside the hall, with the time, the award and a closing animation of
 * the gain. A robbed one gets three lines in the common option dialog. Both build their sentence
 * about time and award with `createGainLine`.
 */
#include "scene/map/academy/settlementDialog.h"

#include <fmt/format.h>

#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "scene/map/academy/academyPictures.h"
#include "tools/animations.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::academy {
namespace {

constexpr double lineSize = 26;

// Pieces may carry their own colour; the width of 600 makes a longer sentence wrap.
Ref<Node> createLine(std::vector<ui::TextPiece> pieces) {
    return ui::newMultiText({.texts = std::move(pieces), .size = lineSize, .width = 600});
}

// The wording around the time differs between the dialogs, so each passes the text before it and
// the text that joins it to the award.
Ref<Node> createGainLine(std::string_view opening, std::string_view joint, const Settlement& settlement) {
    return createLine({fmt::format("{}{}{}", opening, timelib::formatMinute(settlement.time), joint),
                       {std::to_string(settlement.award), gColor::green},
                       "翰林經驗"});
}

// A popup that stays until its button is tapped and then shows the gain once more before it
// closes.
class FinishedStudy : public gUI::Popup {
public:
    explicit FinishedStudy(const Settlement& settlement) : Popup(0.7) {
        constexpr Point titlePlace{0, -165};
        const auto box = panel().add(newGroup(), screen::center);
        box->add(newPicture("light/1.png"), titlePlace);
        box->add(ui::newSprite9Image("assets/image/image9/image156.png", {720, 330}));
        box->add(newPicture("tip/3.png"), titlePlace);
        box->add(particleLoader::newEmitter("assets/particle/3.json"), titlePlace);
        box->add(newText("恭喜大人完成本次編修", {.size = 32, .color = gColor::yellow}), {0, -55});
        box->add(createGainLine("共學習", "，獲得", settlement), {0, 5}, anchor::center);
        // The award is copied, because the settlement is a reference that need not last until the
        // tap.
        const Action accept{*this, [this, award = settlement.award] { showGain(award); }};
        box->add(gUI::createCommonButton({.text = "確定", .onRelease = gUI::withClick(accept)}), {0, 95});
        popIn();
    }

private:
    // The closing runs in a chain: the mask covers the dialog, the text rises over it, and the end
    // of that animation calls `popOut`.
    void showGain(Amount award) {
        add(ui::newMaskLayer());
        const auto gain = add(ui::newStrokeText(fmt::format("翰林經驗+{}", award),
                                                {.size = 36, .color = gColor::green, .strokeColor = gColor::black}),
                              screen::center);
        animations::upToDisappera(*gain, {.onComplete = {*this, [this] { popOut(); }}});
    }
};

void showRobbed(const Settlement& settlement) {
    const auto lines = newGroup();
    for (const Ref<Node>& line : {createLine({{settlement.enemyName, gColor::red}, "氣焰囂張一腳將大人踹飛離席"}),
                                  createGainLine("大人本次學習", ",獲得", settlement),
                                  createLine({{"（被搶座后60分鐘內無法入席）", gColor::green}})}) {
        // The height grows with each line added, so it tells where the next one starts. Lines of
        // 30 would stand at 0, 40 and 80; the test for the first one spares it the gap of 10.
        lines->add(line, {0, lines->numChildren() == 0 ? 0 : lines->height() + 10}, anchor::top);
    }
    // Opens through the common dialog and therefore doesn't need the hall.
    gUI::showCusOption({.obj = lines, .showType = gUI::ShowType::okOnly});
}

}  // namespace

// The states exclude each other, so at most one dialog opens; another state passes both tests
// without effect.
void showSettlement(Group& hall, const Settlement& settlement) {
    if (settlement.state == Settlement::State::finished) hall.add(make<FinishedStudy>(settlement));
    if (settlement.state == Settlement::State::robbed) showRobbed(settlement);
}

}  // namespace tavorin::academy
