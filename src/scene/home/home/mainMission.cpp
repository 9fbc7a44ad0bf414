/*
 * Draws the current main mission as a badge and opens its dialog on a tap. The badge keeps no
 * mission of its own: each redraw asks currentMainMission(), and the dialog's events tell it when
 * to redraw, when to pass a claim on to the owner and when to go.
 */
#include "scene/home/home/mainMission.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/home/home/mainMissionDialog.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::home {
namespace {

constexpr Point iconPlace{-108, 0};

class MissionBadge final : public Group {
public:
    explicit MissionBadge(Action onChange) : onChange_(std::move(onChange)) {
        refreshMian();
        gFunc::setTap(*this, gUI::withClick({*this, [this] { openDialog(); }}));
    }

private:
    void refreshMian() {
        // Starts from nothing, as this runs again after a claim. Without a mission the badge stays
        // in place but is empty.
        clear();
        const MainMission* mission = currentMainMission();
        if (!mission) return;
        add(newImage("assets/image/bg/bg170.png"));
        add(newText(fmt::format("{}.{}", mission->number, mission->title),
                    // Bold, so that the dark red of a mission under way reads on the black plate.
                    {.size = 24, .color = mission->isReached ? gColor::green : gColor::red, .font = Font::bold}),
            {-70, 0}, anchor::left);
        add(newImage("assets/image/other/missionButton.png"), iconPlace);
        const auto icon =
            add(newImage(mission->isReached ? "assets/image/other/finish.png" : "assets/image/other/question.png"),
                iconPlace);
        animations::breathingScale(*icon, {.hideScale = 0.7});
        add(newImage("assets/image/light/light8.png"), iconPlace);
    }

    void openDialog() {
        // The dialog can't be built without a mission, and the badge may have none to show.
        if (!currentMainMission()) return;
        const MainMissionDialog::Events events{.onClaimed = onChange_,
                                               .onNextMission = {*this, [this] { refreshMian(); }},
                                               .onClosed = {*this, [this] {
                                                                // After the last claim onNextMission doesn't run, so
                                                                // the badge keeps its old text until the dialog
                                                                // closes and only then removes itself.
                                                                if (!currentMainMission()) remove();
                                                            }}};
        // Added beside the badge, not inside it: refreshMian() clears the badge's children while
        // the dialog is still open.
        parent()->add(make<MainMissionDialog>(model_, events));
    }

    Ref<HomeViewModel> model_ = make<HomeViewModel>();
    Action onChange_;
};

}  // namespace

Ref<Group> mainMission(Group& parent, Action onChange) {
    return parent.insertWithTag("mainMission", make<MissionBadge>(std::move(onChange)), {150, 1100});
}

}  // namespace tavorin::home
