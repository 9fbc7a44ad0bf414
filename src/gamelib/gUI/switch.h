#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

struct SwitchOptions {
    bool isON = true;
    /// After every release, even one that leaves the switch as it was.
    Callback<void(bool isON)> listener;
};

/// An on/off switch. A tap flips it; a drag leaves it at the nearer end.
class Switch : public Group {
public:
    explicit Switch(const SwitchOptions& options);

    bool isON() const { return isON_; }
    /// At once, and without telling the listener.
    void setIsON(bool isON);

private:
    void follow(const Touch& touch);
    void settle();
    void moveKnob(double to);

    Callback<void(bool)> listener_;
    Ref<Node> off_;
    Ref<Node> knob_;
    double reach_ = 0;  // From the middle to either end.
    double grip_ = 0;
    bool hasMoved_ = false;
    bool isON_ = true;
};

Ref<Switch> createSwitch(const SwitchOptions& options);

}  // namespace tavorin::gUI
