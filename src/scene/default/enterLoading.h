#pragma once

#include <memory>

#include "engine/display/group.h"
#include "engine/loop/timers.h"
#include "gamelib/gUI/maskedBar.h"

namespace tavorin::login {

enum class EnterResult { waiting, home, story };

/// Covers the wait for a role's login, then opens the scene that `result` names. It gives up after ten seconds.
class EnterLoading final : public Group {
public:
    EnterLoading(std::shared_ptr<const EnterResult> result, Action onGivenUp);

    void giveUp();

private:
    void look();
    void runBar(double value, double ballX, Milliseconds time, Action onArrival = {});

    std::shared_ptr<const EnterResult> result_;
    Action onGivenUp_;
    gUI::MaskedBar bar_;
    Ref<Node> ball_;
    Timer looking_;
};

}  // namespace tavorin::login
