#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/home/marriage/marriageViewModel.h"

namespace tavorin::marriage {

/// The two ways to find a spouse for a free child: among the candidates, or by a proposal.
class MatchChoice final : public gUI::Popup {
public:
    /// `onProposed` follows a proposal, and `rebuild` a consent to a candidate.
    MatchChoice(const Ref<MarriageViewModel>& model, int childID, const Action& onProposed, const Action& rebuild);

private:
    void addChoice(std::string_view caption, double x, Action action);
};

}  // namespace tavorin::marriage
