/*
 * Holds a small world in memory whose clock stands still until a test moves `now`. `start` creates
 * the role, `patch` merges fields into it, and `command` looks a handler up among the registered
 * features and runs it on a new call.
 */
#pragma once

#include <gtest/gtest.h>

#include "frame/server.h"
#include "frame/tables.h"

namespace tavorin::server {

/// One role and its area, for calling rules and command handlers directly.
class WorldTest : public testing::Test {
protected:
    static constexpr Time noon = 4'000 * day + 12 * hour;

    void start(int area) {
        areaType = area;
        Call call = makeCall();
        createRole(call, Json::object({{"nickName", "測試"}, {"figureID", 1}}));
    }

    Call makeCall() { return {request, *actor, area, shared, areaType, now, origin, tables, generator}; }

    void patch(std::string_view json) { role.merge(Json::parse(json).value()); }

    Json command(std::string_view cmd, Json fields = {}) {
        request = std::move(fields);
        Call call = makeCall();
        for (const FeatureParts* feature : Feature::all()) {
            for (const auto* kind : {&feature->commands, &feature->accountCommands}) {
                const auto found = std::ranges::find(*kind, cmd, &FeatureParts::Command::cmd);
                if (found != kind->end()) return found->handle(call);
            }
        }
        // Not a Refusal, so a mistyped command cannot pass for the refusal a test expects.
        throw std::logic_error("no such command");
    }

    const Tables tables{TableSetup{.today = startOfDay(noon)}, Json()};
    Json request;
    Json area;
    Json shared;
    // Refers into `area`, which must therefore be declared first; `actor` below points here in
    // turn.
    Json& role = area.edit("roles").edit("account");
    /// The role whose commands are called: `role` unless a test has a second.
    Json* actor = &role;
    int areaType = freshArea;
    Time now = noon;
    std::string origin;
    std::mt19937 generator;
};

}  // namespace tavorin::server
