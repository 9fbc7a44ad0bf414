#pragma once

#include "engine/display/group.h"
#include "scene/home/props/propsViewModel.h"

namespace tavorin::bag {

/// What the detail pane's button does with each kind of prop. It holds the dialogs of a use, so it lies over the bag.
class PropActions final : public Group {
public:
    /// `onUsed` runs after every use, with the props of which the player had none before.
    using Used = Callback<void(int propID, const std::vector<int>& gainedIDs)>;
    /// What one kind of use shows for its awards.
    using Effect = Callback<void(const Awards&)>;

    PropActions(Ref<PropsViewModel> model, Used onUsed) : model_(std::move(model)), onUsed_(std::move(onUsed)) {}

    void act(const PropModel& prop);

private:
    void use(const Requests::UseProp& request, Effect effect);
    /// With a choice the player is asked how many; without, it is one.
    void chooseCount(const PropModel& prop, bool hasChoice, Callback<void(int count)> onCount);
    void useUsable(const PropModel& prop);
    void useGeneral(const PropModel& prop);
    void useOnServant(int propID);
    void rename();
    void changeFigure();
    void wear(const PropModel& prop);
    void changeHead(const PropModel& prop);

    Ref<PropsViewModel> model_;
    Used onUsed_;
};

}  // namespace tavorin::bag
