#pragma once

#include "engine/display/text.h"
#include "gamelib/gUI/maskedBar.h"
#include "scene/home/servant/training.h"

namespace tavorin::servants {

/// Works the upper half of the detail: the figure, the attributes, the silver and the level-up.
class ServantTop : public Group {
public:
    ServantTop(const Training& training, Ref<Group> panel, Ref<Text> money);

    void refresh() { show(training_.servant); }

private:
    void addFigure();
    void show(const ServantModel& servant);
    void showHonor(int honorID);
    void showNextStep(const ServantModel& servant);
    void setText(std::string_view node, std::string_view text);

    void levelUp();
    void celebrateMiracle();
    /// Counts up from that level to the servant's own, and then removes the blocker.
    void countUpFrom(int level, const Ref<Node>& blocker);
    void settleBar(const Ref<Node>& blocker);

    const Training& training_;
    Ref<Group> panel_;
    Ref<Text> money_;
    Ref<Group> levelUpEffect_;
    Ref<Group> miracle_;
    gUI::MaskedBar bar_;
};

}  // namespace tavorin::servants
