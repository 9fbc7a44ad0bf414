/*
 * Shows the player's unlocked servants as a grid of cards in a scroll list and opens the detail of
 * the one that is tapped. The cards are built when the scene is created and again whenever the
 * detail runs the action it was given. Building them empties the list of newcomers in the player's
 * data, so code that needs that list has to read it first.
 */
#include <fmt/format.h>

#include <algorithm>

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gGuide.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/rulesPage.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/home/servant/servantDetail.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::servants {
namespace {

constexpr int cardsPerRow = 3;
constexpr Point firstCard{115, 130};
constexpr Size cardPitch{250, 270};

Ref<Node> newHighlight(Size size) {
    return ui::newSprite9Image("assets/image/image9/image64.png", size, 30);
}

void blink(Group& card, Size size) {
    const auto highlight = card.add(newHighlight(size));
    highlight->alpha = 0;
    tween::chain(*highlight, {{.alpha = 1}, {.alpha = 0}}, 2);
}

class ServantView final : public View<ServantViewModel> {
    void create() override {
        createView();
        gGuide().checkRun({guideIDs::servantsButton});
        gGuide().checkTrigger({guideIDs::servantCard});
    }

    void createView() {
        const auto layout = add(ui::load("assets/json/servant/servantView.json"));
        layout->f<ui::Button>("btnClose")->onRelease = gUI::withClick({*this, gUI::homeORmap});
        addCounts();
        add(gUI::createRuleBtn(RulesPage::servants), ruleButtonPlace);

        list_ =
            add(newScrollView({.size = {750, 1045}, .padding = {.top = 20, .bottom = 20}}), {10, 198}, anchor::topLeft);
        // The guide's step is read here, before create() calls checkRun(), so the test sees the
        // step with which the player arrived.
        list_->isLocked = gGuide().guideID() == guideIDs::servantsButton;
        // Has to come before buildCards(), which empties needShowServantRed; read afterwards it
        // would be false every time.
        const bool hasNewcomers = !userModel().data.needShowServantRed.empty();
        const Ref<Node> lastCard = buildCards();
        // Without a servant there is no last card, and the Ref is null.
        if (hasNewcomers && lastCard) gFunc::scrollToItem(*list_, *lastCard, {.isToDown = true});
    }

    void addCounts() {
        const std::size_t inService = userModel().getNotExileServants().size();
        // Both sizes are unsigned, so this relies on those in service being part of the unlocked.
        // With 12 unlocked and 10 in service it gives 2.
        const std::size_t exiled = userModel().getUnLockServant().size() - inService;
        add(newText(fmt::format("當前門客：{}", inService), {.size = 28}), {215, 158});
        add(newText(fmt::format("流放門客：{}", exiled), {.size = 28}), {535, 158});
    }

    /// Returns the last.
    Ref<Node> buildCards() {
        // Taking the ids out makes a newcomer blink in one build only; when the detail has the
        // cards rebuilt, the list is already empty.
        const std::vector<int> newcomers = std::exchange(userModel().data.needShowServantRed, {});
        list_->clear();
        Ref<Group> card;
        int index = 0;
        for (ServantModel* servant : getUnLockServantsBySort()) {
            card = newCard(*servant, std::ranges::count(newcomers, servant->servantID) > 0);
            const Point offset = layout::gridOffset(index, cardsPerRow, cardPitch);
            // firstCard is the middle of the first card, while the card is anchored at its top, so
            // half of its height is taken off.
            list_->add(card, firstCard + offset - Point(0, card->height() / 2), anchor::top);
            ++index;
        }
        return card;
    }

    Ref<Group> newCard(ServantModel& servant, bool isNew) {
        auto card = newGroup();
        card->name = fmt::format("servant{}", servant.servantID);
        const auto picture = card->add(servantFigure::newCardImg(servant));
        const Size size = picture->size();
        // An exiled servant's card turns grey and gets a mark instead of a button, so it can't be
        // opened from here.
        if (isExiled(servant)) {
            picture->setGray();
            card->add(newImage("assets/image/scene/exile/other/5.png"), {size.width / 2, -size.height / 2},
                      anchor::topRight);
        } else {
            card->add(ui::newButton({.image = newSensor(size),
                                     .over = newHighlight(size),
                                     .onRelease = gUI::withClick({*this, [this, &servant] { open(servant); }})}));
        }
        gUI::setRedDot(*card, isCanShowRed(servant), Point(size.width / 2 - 14, 14 - size.height / 2));
        if (isNew) blink(*card, size);
        return card;
    }

    void open(ServantModel& servant) {
        gGuide().checkRun({guideIDs::servantCard});
        add(make<ServantDetail>(*model_, servant, Action{*this, [this] { buildCards(); }}));
    }

    Ref<ScrollView> list_;
};

const SceneEntry<ServantView> entry{"home.servantView"};

}  // namespace
}  // namespace tavorin::servants
