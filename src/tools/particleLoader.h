#pragma once

#include <optional>

#include "engine/display/emitter.h"

namespace tavorin::particleLoader {

/// Nothing when the file is missing or broken. The texture lies in the same folder and is named by the file: "3.json"
/// uses "3.png", and "12_1.json" uses "1.png".
std::optional<EmitterParams> loadParams(std::string_view path);

/// `newEmitter("assets/particle/3.json")`; an empty group when there are no parameters.
Ref<Node> newEmitter(std::string_view path);

}  // namespace tavorin::particleLoader
