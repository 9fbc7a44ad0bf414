#pragma once

#include "scene/home/wife/wifeViewModel.h"
#include "ui/loader.h"

namespace tavorin::wives {

/// One of the player's wives, over the whole screen, with the buttons to favour, reward and teach her.
class WifeDetail : public Group {
public:
    WifeDetail(Ref<WifeViewModel> model, const WifeModel& wife, Action onClose);

private:
    void showWife();
    void wireButtons();
    void wireChatBox();
    void showValues();
    /// The dots of the skill button and of the reward button.
    void isAddRed();
    void showAwardRed();

    void askToFavour();
    void favour(Amount cost);
    void showRewardDialog();
    void showSkillDialog();
    void close();

    Ref<WifeViewModel> model_;
    const WifeModel& wife_;
    Action onClose_;
    Ref<ui::Layout> layout_;
    std::optional<int> voice_;
};

}  // namespace tavorin::wives
