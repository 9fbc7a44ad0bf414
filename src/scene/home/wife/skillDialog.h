#pragma once

#include "engine/widgets/scrollView.h"
#include "gamelib/gUI/popup.h"
#include "scene/home/wife/wifeViewModel.h"

namespace tavorin::wives {

/// A wife's skills, which favour unlocks and her experience raises.
class SkillDialog : public gUI::Popup {
public:
    SkillDialog(Ref<WifeViewModel> model, const WifeModel& wife, Action onRaised, Action onClosed);

private:
    void refresh();
    Ref<Group> newBlock(int index, const WifeSkill& skill);
    void raise(int index, Amount needExp);

    Ref<WifeViewModel> model_;
    const WifeModel& wife_;
    Action onRaised_;
    Ref<Group> expLine_;
    Ref<ScrollView> list_;
};

}  // namespace tavorin::wives
