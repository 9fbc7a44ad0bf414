#include "data/runtimeData.h"

#include <algorithm>

#include "data/storageData.h"
#include "engine/audio/audio.h"
#include "engine/system/device.h"

namespace tavorin {

RuntimeData::RuntimeData(Settings buildSettings)
    : settings(std::move(buildSettings)),
      codec(settings.codec()),
      deviceID(device().facts().deviceId),
      idfa(deviceID),
      deviceType(device().facts().model),
      deviceOS(device().facts().platformName),
      deviceVer(device().facts().platformVersion),
      areaType(storageData().getLastArea().value_or(0)) {
    setSoundOpen(storageData().soundOpen);
}

void RuntimeData::setSoundOpen(bool isOpen) {
    soundOpen_ = isOpen;
    storageData().soundOpen = isOpen;
    storageData().saveStroage();
    audio().setMasterVolume(isOpen ? 1 : 0);
}

void RuntimeData::setAreaType(int area) {
    areaType = area;
    if (const AreaEntry* entry = getAreaConfig(area)) areaUrlData = *entry;
}

const RouteSettings& RuntimeData::other() const {
    static const RouteSettings defaults;
    return routeData ? routeData->other : defaults;
}

bool RuntimeData::getChannelOpen() const {
    return std::ranges::count(other().exceptChannel, std::to_string(channelID)) == 0;
}

std::string RuntimeData::getChatUrl() const {
    return areaUrlData && !areaUrlData->chatUrl.empty() ? areaUrlData->chatUrl : other().chatUrl;
}

std::string RuntimeData::getRechargeUrl() const {
    return areaUrlData && !areaUrlData->rec_Url.empty() ? areaUrlData->rec_Url : other().rec_Url;
}

}  // namespace tavorin
