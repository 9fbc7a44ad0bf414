#pragma once

#include "engine/display/group.h"
#include "scene/map/find/findViewModel.h"

namespace tavorin::visits {

/// The results of a one-key visit as rising lines, and after them each wife who was won or met. It removes itself.
class ResultSequence : public Group {
public:
    ResultSequence(Ref<FindViewModel> model, OneKeyOutcome outcome, Action onComplete);

private:
    void showLine(std::size_t index);
    Ref<Node> newLine(const FindResult& result);
    void showWifeEvent(std::size_t index);

    Ref<FindViewModel> model_;
    OneKeyOutcome outcome_;
    Action onComplete_;
    std::size_t wivesListed_ = 0;
    Ref<Group> area_;
    Ref<Node> blocker_;
};

}  // namespace tavorin::visits
