#include "tools/particleLoader.h"

#include "engine/display/group.h"
#include "engine/io/dataModules.h"
#include "engine/io/files.h"
#include "util/text.h"

namespace tavorin::particleLoader {

std::optional<EmitterParams> loadParams(std::string_view path) {
    // Read once and kept; a file that is missing or broken is looked for again at the next use.
    const Json* file = dataModules().find(path);
    if (!file || !file->isObject()) return std::nullopt;
    const auto pieces = common::split(common::split(Path(path).filename().string(), ".").front(), "_");
    EmitterParams params = EmitterParams::parse(*file);
    params.textureFileName = Path(path).parent_path().string() + "/" + pieces[pieces.size() > 1 ? 1 : 0] + ".png";
    return params;
}

Ref<Node> newEmitter(std::string_view path) {
    if (const auto params = loadParams(path)) return make<Emitter>(*params);
    return newGroup();
}

}  // namespace tavorin::particleLoader
