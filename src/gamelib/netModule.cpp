/*
 * Logs a game request, encodes it and posts it to the server that the suffix of its command
 * selects.
 */
#include "gamelib/netModule.h"

#include "data/runtimeData.h"
#include "engine/core/log.h"
#include "model/userModel.h"
#include "util/secrets.h"

namespace tavorin::netModule {
namespace {

// Cuts at the first underscore: x_R gives R, but x_y_R gives y_R, which addressFor() sends to the
// area server like any suffix it does not list.
std::string suffixOf(const std::string& cmd) {
    const std::size_t underscore = cmd.find('_');
    return underscore == std::string::npos ? "" : cmd.substr(underscore + 1);
}

std::string addressFor(std::string_view suffix) {
    const RuntimeData& runtime = runtimeData();
    if (suffix == "R") return runtime.getRechargeUrl();
    if (suffix == "CT") return runtime.getChatUrl();
    if (suffix == "RC") return runtime.getAreaRankUrl();
    return runtime.areaUrlData ? runtime.areaUrlData->ser_Url : "";
}

}  // namespace

void request(Json record, Http::OnResponse listener) {
    const std::string cmd = record.text("cmd");
    const std::string suffix = suffixOf(cmd);
    // The record is this function's own copy, so the caller's stays as it was. The change comes
    // before logging and encoding, so that the log shows the fields that are sent.
    if (suffix == "R") {
        record.erase("guid");
        record.set("userID", userModel().data.userID);
    }
    const std::string address = addressFor(suffix);
    printTip(cmd);
    logs::debug(address);
    printMessage(record);
    http().post(address, runtimeData().codec.encodeRequest(record), std::move(listener));
}

// Banners are 80 columns wide: the command abc makes ten characters with its label and spaces,
// which leaves 35 signs on each side.
void printTip(std::string_view cmd, Direction direction) {
    logs::debug(direction == Direction::request ? fmt::format("{:=^80}", fmt::format(" REQ: {} ", cmd))
                                                : fmt::format("{:-^80}", fmt::format(" RES: {} ", cmd)));
}

void printMessage(const Json& message) {
    if (runtimeData().settings.canPrint) logs::debug(maskSecrets(message.dump()));
}

}  // namespace tavorin::netModule
