#include "rig/rig.h"

namespace tavorin::rig {

void Rig::logIn(Role role) {
    role_ = role;
    throw Failure("the client has no login road");
}

}  // namespace tavorin::rig
