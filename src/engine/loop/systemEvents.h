#pragma once

#include "engine/core/module.h"
#include "engine/core/signal.h"

namespace tavorin {

/// What the system tells the application: `systemEvents().suspend.connect({*this, [this] { save(); }})`.
class SystemEvents : public Module<SystemEvents> {
public:
    Signal<> suspend;
    Signal<> resume;
    Signal<> exit;
    Signal<> backKey;
    Signal<> memoryWarning;
};

inline SystemEvents& systemEvents() {
    return SystemEvents::instance();
}

}  // namespace tavorin
