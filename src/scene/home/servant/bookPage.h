#pragma once

#include "scene/home/servant/training.h"

namespace tavorin::servants {

/// The servant's books, each of which opens its upgrade dialog.
Ref<Node> newBookPage(const Training& training);

}  // namespace tavorin::servants
