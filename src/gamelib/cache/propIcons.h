#pragma once

#include <map>
#include <string>

#include "engine/core/json.h"
#include "engine/display/group.h"

namespace tavorin {

/// The icons of props that came out after this client did, kept in the documents folder.
class PropIcons : public Owner {
public:
    struct Prop {
        int propID = 0;
        Amount propVer = 0;
        std::string propUrl;  ///< Empty when there is nothing to download.
    };

    /// Looks which icons are on the device.
    PropIcons();

    /// Shows the best icon at hand, and the right one as soon as it has been downloaded.
    Ref<Group> load(const Prop& prop);

private:
    void adopt(int propID, const std::string& path);

    std::map<int, std::string> paths_;  // By prop, relative to the documents folder.
};

}  // namespace tavorin
