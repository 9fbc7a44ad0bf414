/*
 * Gathers a target and a payment for one child's proposal, sends it and then runs onProposed.
 */
#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/home/marriage/marriageViewModel.h"
#include "ui/module/inputField.h"

namespace tavorin::marriage {

/// Proposes to one player, by number, or to the whole server.
class ProposeDialog final : public gUI::Popup {
public:
    ProposeDialog(Ref<MarriageViewModel> model, int childID, Action onProposed);

private:
    void addCouple();
    void choose(MarryType marryType);
    void addOption(MarryType marryType, std::string_view caption, double y);
    void propose(const MarryCost& cost);
    void finish();

    Ref<MarriageViewModel> model_;
    int childID_;
    Action onProposed_;
    MarryType marryType_{};
    Ref<Group> options_;
    // Lives in options_ and is replaced each time a single player is chosen; read it only while
    // marryType_ is onePlayer.
    Ref<ui::InputField> numberField_;
};

}  // namespace tavorin::marriage
