#pragma once

#include "data/clientData.h"
#include "data/serverData.h"
#include "gamelib/cache/gFileCache.h"
#include "model/userModel.h"
#include "support/smallTables.h"
#include "support/widgetTest.h"
#include "tools/timelib.h"

namespace tavorin {

/// The engine with a player who owns nothing yet, under the small tables with `changes` in the place of those it names.
class PlayerWidgetTest : public WidgetTest {
protected:
    explicit PlayerWidgetTest(std::string_view changes = "{}") {
        loadSmallTables(changes);
        user.initUserData();
    }

    GameClock gameTime;
    FileCache fileCache;
    ClientData constants;
    ServerData tables;
    UserModel user;
};

}  // namespace tavorin
