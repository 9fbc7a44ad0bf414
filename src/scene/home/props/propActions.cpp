/*
 * Carries out what the detail pane's button asks for. `act` splits by the prop's status and
 * `useUsable` splits again by stock and id; some branches open a dialog first, others go straight
 * on, but they all end in `use`, which sends the request through the view model. When the answer
 * comes, the branch's own effect runs first and `onUsed_` after it, so the bag is brought up to
 * date once the effect has been started. Whatever a branch needs by then is captured beforehand,
 * because its method has long returned.
 */
#include "scene/home/props/propActions.h"

#include <fmt/format.h>

#include "gamelib/celebrations.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/countDialog.h"
#include "gamelib/gUI/figurePicker.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/home/props/changeCelebration.h"
#include "scene/home/props/renameBox.h"
#include "scene/home/props/servantPicker.h"
#include "scene/home/props/useResults.h"
#include "ui/ui.h"

namespace tavorin::bag {
namespace {

constexpr Point floatingPlace{375, 1150};

/// The chooser of the role creation, without the name and with a way out.
Ref<gUI::FigureChooser> newFigureChanger() {
    const auto chooser = make<gUI::FigureChooser>();
    ui::Layout& layout = chooser->layout();
    for (const auto part : {"gCreateBtn/btnRandomName", "gCreateBtn/imgInputBg", "imgBtnTitle", "imgTitle"}) {
        layout.f<Node>(part)->isVisible = false;
    }
    // The new titles take their positions from the images hidden above, so a change of the layout
    // moves them along.
    layout.add(newImage("assets/image/title/title142.png"), layout.f<Node>("imgBtnTitle")->position());
    layout.add(newImage("assets/image/title/title141.png"), layout.f<Node>("imgTitle")->position());
    // The handler refers to the chooser object itself, since the local `chooser` is gone by the
    // time of a click.
    const Action close = gUI::withClick({*chooser, [&chooser = *chooser] { chooser.remove(); }});
    chooser->insertWithTag("btnClose", ui::newButton({.image = "assets/image/button/btn46.png", .onRelease = close}),
                           {695, 55});
    return chooser;
}

}  // namespace

// A status other than these three does nothing.
void PropActions::act(const PropModel& prop) {
    if (prop.status == PropStatus::usable) useUsable(prop);
    if (prop.status == PropStatus::costume) wear(prop);
    if (prop.status == PropStatus::specialHead) changeHead(prop);
}

void PropActions::use(const Requests::UseProp& request, Effect effect) {
    // Only the id is kept from `request`, a reference to a temporary of the caller that is gone
    // when the answer arrives.
    const auto complete = [this, propID = request.propID, effect](const Requests::PropUse& result) {
        effect(result.awards);
        // These are the ids that the grid may have to append; the amounts are not needed, since
        // the grid reads the stock from the user model.
        std::vector<int> gainedIDs;
        for (const AwardTuple& gained : result.newProps) gainedIDs.push_back(gained.id);
        onUsed_(propID, gainedIDs);
        gUI::showUnLockServant({.showTitle = true});
    };
    model_->reqUse(request, {*this, complete});
}

void PropActions::chooseCount(const PropModel& prop, bool hasChoice, Callback<void(int)> onCount) {
    // Without a choice `onCount` runs before this method returns; with one it runs later, from the
    // dialog, or not at all.
    if (!hasChoice) return onCount(1);
    add(make<gUI::CountDialog>({.propID = prop.propID, .maximum = mostAtOnce(prop), .onUse = onCount}));
}

void PropActions::useUsable(const PropModel& prop) {
    // This comes before the branches by id, so a used-up prop, which stays listed in grey, opens
    // no dialog and sends no request.
    if (prop.number <= 0) {
        gUI::toast("暫時未擁有此道具！");
    } else if (prop.propID == renameCard) {
        rename();
    } else if (prop.propID == disguiseMask) {
        changeFigure();
    } else if (isUsedOnServant(prop.propID)) {
        useOnServant(prop.propID);
    } else if (bringsServant(prop.propID)) {
        // No effect of its own is passed here; what remains is the common end of `use`, with
        // `showUnLockServant`.
        use({.propID = prop.propID}, {});
    } else {
        useGeneral(prop);
    }
}

void PropActions::useGeneral(const PropModel& prop) {
    const auto useCount = [this, propID = prop.propID](int count) {
        // `used` records what was spent, with its count, because the box and the board are built
        // from it as well as from the awards.
        const auto present = [this, used = AwardTuple::prop(propID, count)](const Awards& awards) {
            switch (getWindomType(awards)) {
                case Presentation::none: break;
                case Presentation::floating: add(gUI::createAwardFullEffectFast(awards), floatingPlace); break;
                case Presentation::box: add(newAwardBox(used, awards)); break;
                case Presentation::board: add(newHouseholdBoard(used, awards)); break;
            }
        };
        use({.propID = propID, .num = count}, {*this, present});
    };
    // With the switch on and 12 held, a prop whose `isMultiUse` is 0 asks for a count of up to 12,
    // and one whose `isMultiUse` is 1 is used singly without asking. With 4 held neither asks.
    chooseCount(prop, isPlentiful(prop) && prop.isMultiUse != 1, {*this, useCount});
}

void PropActions::useOnServant(int propID) {
    const auto give = [this, propID](int servantID, Effect effect) {
        const auto useCount = [=, this](int count) {
            use({.propID = propID, .num = count, .attach = servantID}, effect);
        };
        // The stock is looked up again at each gift, because the picker stays open and earlier
        // gifts have lowered it. If the player has no entry for the prop, nothing is sent.
        if (const PropModel* prop = userModel().prop(propID)) chooseCount(*prop, isPlentiful(*prop), {*this, useCount});
    };
    add(make<ServantPicker>(propID, ServantPicker::Give{*this, give}));
}

void PropActions::rename() {
    const auto take = [this](const std::string& nickName) {
        use({.propID = renameCard, .attach = nickName}, {*this, [] { gUI::toast("改名成功！"); }});
    };
    add(newRenameBox({*this, take}));
}

void PropActions::changeFigure() {
    gUI::FigureChooser& chooser = *add(newFigureChanger());
    const auto finish = [&chooser] {
        gUI::toast("形象切換成功！");
        chooser.remove();
    };
    const auto confirm = [this, &chooser, finish] {
        // Choosing the present figure is refused here, before the request, so no mask is spent on
        // it and the chooser stays open for another choice.
        if (chooser.figureID() == userModel().data.figureID) {
            gUI::toast("請大人選擇其他形象！");
        } else {
            // The chooser is removed by `finish` when the use has succeeded, not at the click.
            use({.propID = disguiseMask, .attach = chooser.figureID()}, {chooser, finish});
        }
    };
    chooser.layout().f<ui::Button>("btnCreate")->onRelease = gUI::withClick({chooser, confirm});
}

void PropActions::wear(const PropModel& prop) {
    // `isTakenOff` and `before` are read now, before the request. By the time `announce` runs the
    // view model has already switched the steward's costume, so `isWorn` would give the opposite
    // answer for it, and the old look could no longer be read for the celebration.
    const auto announce = [this, prop, isTakenOff = isWorn(prop), before = playerFigure::ownLook()] {
        const bool isStewards = prop.propID == propIDs::stewardCostume;
        if (isStewards) gUI::toast("華安換裝成功！");
        if (isTakenOff) gUI::toast("時裝已卸下！");
        if (!isStewards && !isTakenOff) add(make<ChangeCelebration>(prop, before));
    };
    use({.propID = prop.propID}, {*this, announce});
}

void PropActions::changeHead(const PropModel& prop) {
    const auto change = [this, prop] {
        // The old look is read after the player has confirmed but before the request goes out, as
        // the answer replaces the figure before `celebrate` runs.
        const auto celebrate = [this, prop, before = playerFigure::ownLook()] {
            add(make<ChangeCelebration>(prop, before));
        };
        use({.propID = prop.propID}, {*this, celebrate});
    };
    gUI::showTextOption(
        {.texts = {fmt::format("是否確定更換特殊頭像【{}】？", prop.name)}, .okListener = {*this, change}});
}

}  // namespace tavorin::bag
