#include "base/deeds.h"
#include "base/propUse.h"

namespace tavorin::server {
namespace {

constexpr int mostAtOnce = 1000;

Json useProp(Call& call) {
    const int propID = call.request.integer("propID");
    const int count = call.request.integer("num");
    require(count >= 1 && count <= mostAtOnce, "使用數量不正確");
    const auto effect = std::ranges::find(PropUse::all(), propID, &PropEffect::propID);
    require(effect != PropUse::all().end(), "該道具無法使用");

    take(call, AwardTuple::prop(propID, count));
    const Amount left = propCount(call.role, propID);
    countDeed(call, "useProp", count);
    return Json::object({{"info", Json::array({left, give(call, (*effect)->use(call, count))})}});
}

const Feature feature({.commands = {{"050100", useProp}}});

}  // namespace
}  // namespace tavorin::server
