#include "data/fixationConfig.h"

#include "engine/io/dataModules.h"

namespace tavorin::fixationConfig {

const Json& data() {
    return dataModule("assets/data/fixationConfig.json");
}

}  // namespace tavorin::fixationConfig
