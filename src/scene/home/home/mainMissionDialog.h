#pragma once

#include "gamelib/gUI/popup.h"
#include "model/sceneData.h"
#include "scene/home/home/homeViewModel.h"

namespace tavorin::home {

/// Null once the chain is finished.
const MainMission* currentMainMission();

/// The current main mission with its progress and awards, and the button that leads to it or claims it.
class MainMissionDialog final : public gUI::Popup {
public:
    struct Events {
        Action onClaimed;
        Action onNextMission;
        Action onClosed;
    };

    /// Needs a current mission.
    MainMissionDialog(Ref<HomeViewModel> model, Events events);

private:
    void refresh(const MainMission& mission);
    void go() const;
    void claim();
    void stamp(bool isServantUnlocked);
    void showNextMission();

    Ref<HomeViewModel> model_;
    Events events_;
    MainMission shown_;
    Ref<Group> effects_ = add(newGroup(), screen::center - Point(0, 200));
    Ref<Node> button_;
    Ref<Node> blocker_;
};

}  // namespace tavorin::home
