#pragma once

#include "engine/core/json.h"

/// The configuration records that are built into the client.
namespace tavorin::fixationConfig {

/// An object from table id to record [id, "", rows]. They fill ids that the stores lack, and no download replaces them.
const Json& data();

}  // namespace tavorin::fixationConfig
