#pragma once

#include "data/clientTables.h"
#include "engine/core/json.h"
#include "engine/display/group.h"

namespace tavorin {

/// An alliance as it is shown to outsiders.
struct AllianceCard {
    std::string name;
    int lv = 0;
    Amount exp = 0;
    Amount wealth = 0;
    int memberCount = 0;
    Amount influence = 0;
    std::string declaration;
    std::string qq;  ///< The number of its chat group.
};

struct AllianceCardMember {
    Amount userID = 0;
    std::string nickName;
    AlliancePosition position = AlliancePosition::none;
};

AllianceCard parseAllianceCard(const Row& row);
AllianceCardMember parseAllianceCardMember(const Row& row);

namespace gUI {

struct AllianceDetailOptions {
    AllianceCard allianceData;
    std::vector<AllianceCardMember> memberData;
    /// Runs before anything is built.
    Action onShowFunc;
};

/// Shows an alliance and its members on top of the display.
Ref<Group> allianceDetailInfo(const AllianceDetailOptions& options);

}  // namespace gUI
}  // namespace tavorin
