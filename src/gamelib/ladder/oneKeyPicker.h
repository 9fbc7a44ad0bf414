#pragma once

#include "engine/display/text.h"
#include "gamelib/gUI/countRow.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/ladder/ladderViewModel.h"

namespace tavorin::ladder {

/// Lets the player choose, among the steps of the view-model's `oneKeyData`, how far a one-key fight goes.
class OneKeyPicker : public gUI::Popup {
public:
    struct Options {
        std::string titlePath;
        std::string prompt;
        double shade = 0.7;
        /// After the fight, just before the picker goes.
        Callback<void(int stepsWon)> onFought;
    };

    OneKeyPicker(Ref<LadderViewModel> model, const Options& options);

private:
    void addFunds(Group& box) const;
    void addCostLine(Group& box);
    Amount cost() const { return costs_[steps_->count() - first_]; }
    void showCost();
    void fight();

    Ref<LadderViewModel> model_;
    Callback<void(int)> onFought_;
    int first_;
    std::vector<Amount> costs_;
    Ref<gUI::CountRow> steps_;
    Ref<Group> costLine_;
    Ref<Text> txtCost_;
};

}  // namespace tavorin::ladder
