#pragma once

#include "engine/core/ref.h"
#include "gamelib/gNet.h"

namespace tavorin {

/// A screen's state, rules and requests; it draws nothing. Every visit gets a fresh one, so what two screens share
/// belongs in the player state.
class ViewModel : public Object {
public:
    /// Fetches what the screen needs. The screen opens when `done` runs, and not at all if it never does.
    virtual void reqEnter(Action done) { done(); }
    /// Whether the screen opens as an overlay, above the current one.
    virtual bool isPop() const { return false; }
    /// Whether the feature is open for the player now; answered from the player state and the tables alone.
    virtual bool getIsOpen() const { return true; }

protected:
    /// Sends a request that keeps this view-model alive, so that its reply reaches the player's state even after the
    /// screen has closed.
    void call(NetCall request) {
        request.keepAlive = this;
        gNet().call(std::move(request));
    }
};

}  // namespace tavorin
