#pragma once

#include "scene/home/servant/training.h"

namespace tavorin::servants {

/// The servant's skills, which are raised with skill experience.
Ref<Node> newSkillPage(const Training& training);

}  // namespace tavorin::servants
