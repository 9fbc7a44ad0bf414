#pragma once

#include <optional>
#include <string>

#include "data/routeData.h"
#include "data/settings.h"
#include "engine/core/module.h"

namespace tavorin {

/// What the client knows for one run and does not store. Made after the local store.
class RuntimeData : public Module<RuntimeData> {
public:
    static constexpr int ver = 1620;
    static constexpr const char* sVersion = "V1.6.20";

    explicit RuntimeData(Settings buildSettings);

    const Settings settings;
    const Codec codec;

    std::string deviceID;
    std::string idfa;  ///< The advertising identifier, or the device id where there is none.
    std::string deviceType;
    std::string deviceOS;
    std::string deviceVer;
    std::string appName = "Tavorin";

    // The channel's identities. Those of own accounts until the channel layer knows better.
    int channelID = 200;
    int gameID = 0;
    std::string subAppID;

    std::optional<RouteData> routeData;
    std::optional<AreaEntry> areaUrlData;  ///< The chosen area's entry.
    int areaType = 0;                      ///< The chosen area; 0 for none.
    std::string areaRankUrl;               ///< The cross-server server, once the contest hub has named it.

    int callNetError = 0;  ///< Queued requests lost in a row.
    int isTestAccount = 0;
    int isOperation = 0;
    bool hadShowNotice = false;
    bool hadHomeNotice = false;
    bool hadCheckHotUpdate = false;
    bool isInGame = false;

    bool isIOS() const { return settings.device == DeviceKind::ios; }
    std::string_view getHeadStr() const { return codec.getHeadStr(); }

    bool soundOpen() const { return soundOpen_; }
    /// Also stores the switch and sets the master volume.
    void setSoundOpen(bool isOpen);

    /// A number that the route does not list leaves `areaUrlData` as it was.
    void setAreaType(int area);
    const AreaEntry* getAreaConfig(int area) const { return routeData ? routeData->findArea(area) : nullptr; }
    const AreaEntry* getAreaConfig() const { return getAreaConfig(areaType); }

    /// The route's settings and switches; their defaults before it was fetched.
    const RouteSettings& other() const;
    AreaState getOtherState() const { return other().state; }
    bool getIsOpenServantInfo() const { return other().servantInfo; }
    /// The number shown to players is an area's number minus this.
    int getAreaTypeBaseCount() const { return other().basecount; }
    /// False when the route wants this channel's contact and community entries hidden.
    bool getChannelOpen() const;
    /// The contact switch: 0 before the route was fetched, nothing when the route has none.
    std::optional<int> getIsOpenContantUS() const { return routeData ? other().cont_o : 0; }
    std::string getChatUrl() const;
    std::string getRechargeUrl() const;
    const std::string& getAreaRankUrl() const { return areaRankUrl; }

private:
    bool soundOpen_ = true;
};

inline RuntimeData& runtimeData() {
    return RuntimeData::instance();
}

}  // namespace tavorin
