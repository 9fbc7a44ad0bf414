#pragma once

#include <string>

namespace tavorin {

/// Puts verified code in the place of the module of that dotted name, for the rest of the run.
///
/// - "assets.data.stories" is the data module "assets/data/stories.json", and its code is JSON.
/// - "scene.home.mailView" is a scene. Its code is the Base64 of a shared library built from this client's headers,
/// whose
///   scene and view-model register themselves over the built-in ones.
///
/// Any other module is linked in. An entry for one, like one whose code is broken, is logged and changes nothing.
void requireFix(const std::string& moduleName, const std::string& code);

}  // namespace tavorin
