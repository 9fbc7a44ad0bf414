#pragma once

#include "gamelib/gUI/popup.h"

namespace tavorin::sdkui {

/// The terms that a registration must pass.
class AgreementBox final : public gUI::Popup {
public:
    explicit AgreementBox(Action onAgreed);

private:
    void setTicked(bool isTicked);
    void confirm();

    Action onAgreed_;
    Ref<Group> checkBox_;
    bool isTicked_ = true;
};

}  // namespace tavorin::sdkui
