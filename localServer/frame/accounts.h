#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace tavorin::server {

/// The account service. `accounts` maps account names to their records. Throws `Refusal`.
Json answerAccountRequest(Json& accounts, const Json& request);

bool hasAccount(const Json& accounts, std::string_view guid);

}  // namespace tavorin::server
