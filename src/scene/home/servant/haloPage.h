#pragma once

#include "scene/home/servant/training.h"

namespace tavorin::servants {

/// The bonus of the servant's honour group, and the halos, which are raised with props.
Ref<Node> newHaloPage(const Training& training);

}  // namespace tavorin::servants
