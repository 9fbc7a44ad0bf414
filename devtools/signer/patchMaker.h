#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/io/zip.h"
#include "tools/codec.h"

namespace tavorin::signer {

struct Patch {
    std::string version;
    Json modules;  ///< From module name to code.
};

/// The files of a patch's archive. Throws for a malformed version or key.
std::vector<zip::Entry> signPatch(const Patch& patch, const Codec& cipher, std::string_view privateKey);

}  // namespace tavorin::signer
