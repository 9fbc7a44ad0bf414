#pragma once

#include "data/clientData.h"
#include "engine/system/random.h"
#include "support/linkFixture.h"
#include "support/smallTables.h"

namespace tavorin {

/// A player who owns nothing yet, under the small tables, at game time 0.
struct PlayerFixture : testing::Test, LinkFixture {
    PlayerFixture() {
        loadSmallTables();
        user.initUserData();
    }

    ServantModel& own(int servantID) {
        user.unLockServant(servantID);
        return *user.servant(servantID);
    }

    Random random{1};
    ClientData constants;
    PlayerData& player = user.data;
};

}  // namespace tavorin
