#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/net/http.h"

/// The transport under the request layer.
namespace tavorin::netModule {

enum class Direction { request, reply };

/// Encodes the record and posts it to the server that the suffix of its `cmd` names.
void request(Json record, Http::OnResponse listener);

/// Logs a banner line, in a debug build.
void printTip(std::string_view cmd, Direction direction = Direction::request);
/// Logs a game message with its session masked, in a debug build.
void printMessage(const Json& message);

}  // namespace tavorin::netModule
