#pragma once

#include "engine/display/group.h"
#include "scene/home/props/propsViewModel.h"

namespace tavorin::bag {

/// Edits the words that the palace shows beside the holder of a title.
Ref<Group> newDeclarationEditor(const Ref<PropsViewModel>& model, int titleID);

}  // namespace tavorin::bag
