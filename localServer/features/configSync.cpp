/*
 * Lets a client bring its tables up to date: one command lists the versions of the area and common
 * tables, the other sends the records chosen by the request's `action`, together with a digest.
 */
#include "frame/feature.h"
#include "frame/tables.h"

namespace tavorin::server {
namespace {

using enum Tables::Scope;

Json listVersions(Call& call) {
    return Json::object({{"info_Area", call.tables.versions(area)}, {"info_Common", call.tables.versions(common)}});
}

Json sendRecords(Call& call) {
    const Json& ids = call.request["action"];
    return Json::object({{"info_Area", call.tables.configRecords(area, ids)},
                         {"info_Common", call.tables.configRecords(common, ids)},
                         {"ver_a", call.tables.digest()}});
}

const Feature configSync({.commands = {{"020100_N", listVersions}, {"020101_N", sendRecords}}});

}  // namespace
}  // namespace tavorin::server
