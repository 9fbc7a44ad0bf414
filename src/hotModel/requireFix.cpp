#include "hotModel/requireFix.h"

#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/io/dataModules.h"
#include "engine/system/sharedLibrary.h"
#include "util/text.h"

namespace tavorin {
namespace {

/// Why a module was not replaced.
using Failure = std::optional<std::string>;

Failure replaceData(const std::string& moduleName, const std::string& code) {
    auto content = Json::parse(code);
    if (!content) return "it is not JSON";
    dataModules().replace(common::replaceAll(moduleName, ".", "/") + ".json", std::move(*content));
    return std::nullopt;
}

Failure replaceScene(const std::string& code) {
    const auto library = crypto::fromBase64(code);
    return library ? loadSharedLibrary(*library) : "it is not Base64";
}

Failure replace(const std::string& moduleName, const std::string& code) {
    if (moduleName.starts_with("assets.")) return replaceData(moduleName, code);
    if (moduleName.starts_with("scene.")) return replaceScene(code);
    return "that module is linked in";
}

}  // namespace

void requireFix(const std::string& moduleName, const std::string& code) {
    if (const Failure failure = replace(moduleName, code)) {
        logs::warning(fmt::format("the patch for {} is skipped: {}", moduleName, *failure));
    }
}

}  // namespace tavorin
