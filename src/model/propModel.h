#pragma once

#include <string>

#include "data/tables/propTables.h"

namespace tavorin {

/// The props that the client itself knows.
namespace propIDs {

constexpr int servantRestoreToken = 71;
/// Worn like an honour, but shows no title.
constexpr int untitledCostume = 84;
constexpr int stewardCostume = 99;
constexpr int crossChatHorn = 129;

}  // namespace propIDs

/// A prop: its row of `props`, and how many the player holds.
struct PropModel : PropRow {
    /// A special head's figure id is its prop id plus this.
    static constexpr int specialHeadOffset = 10'000;

    PropModel() : PropRow{.propID = 1, .propVer = 2} {}
    explicit PropModel(int id) : PropModel() { setPropID(id); }

    Amount number = 0;
    /// When the player last received one.
    GameTime getTime = 0;

    /// Fills the record from its row, with a count of 0.
    void setPropID(int id);

    // Empty for an unknown id.
    static std::string getPropName(int propID);
    static std::string getPropEffect(int propID);

    /// One of this prop.
    AwardTuple getPropFormat() const { return AwardTuple::prop(propID); }
    /// The midnight at which a prop with a lifetime ends.
    GameTime getEndTime() const;
};

}  // namespace tavorin
