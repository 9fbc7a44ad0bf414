#pragma once

#include "engine/display/group.h"
#include "model/childModel.h"

namespace tavorin::children {

/// Presents a child who has passed the examination, over all else in `screen`, until it is tapped away.
void showAdultNotice(Group& screen, const Child& child, Action onClosed);

}  // namespace tavorin::children
