#pragma once

// What a role may do only so often: by its office, by its VIP level, by the clock and by the day.

#include "frame/feature.h"

namespace tavorin::server {

const Json& officeRow(const Call& call);
const Json& vipRow(const Call& call);

/// Points that grow back one by one, such as energy. The record is {"points", "since"}; a null one starts full.
class Stock {
public:
    /// Brings the record up to date.
    Stock(Json& record, Time now, int maximum, Time interval);

    int points() const { return record_.integer("points"); }
    /// From when the next point grows.
    Time since() const { return record_.amount("since"); }
    /// [points, since], as most replies carry it.
    Json toJson() const { return Json::array({points(), since()}); }

    void spend(int count, std::string_view refusal);
    /// May pass the maximum.
    void add(int count);
    void refill();

private:
    Json& record_;
    Time now_;
    int maximum_;
};

/// The role's counters of this game day, emptied at midnight: `increase(daily(call), "worships")`.
Json& daily(Call& call);

enum class Miracle { producing = 1, college, servant, child, worship, wife };

/// Draws for a miracle and counts it against the day's allowance. Gives its `multiple`, or 0 when there is none.
int drawMiracle(Call& call, Miracle miracle);

}  // namespace tavorin::server
