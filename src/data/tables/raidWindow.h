#pragma once

#include "engine/core/json.h"
#include "tools/timelib.h"

namespace tavorin {

/// A daily window of the raid: row 1 is the legion's, row 2 the boss's.
struct RaidWindowRow {
    static constexpr std::string_view table = "raid";
    static RaidWindowRow parse(const Json& record) { return {record.integer("pStart"), record.integer("pEnd")}; }

    // Whole hours of the day.
    int pStart = 0;
    int pEnd = 0;

    GameTime startToday() const { return hourOfToday(pStart); }
    GameTime endToday() const { return hourOfToday(pEnd); }

private:
    static GameTime hourOfToday(int hour) {
        return timelib::get24Sec() - timelib::secondsPerDay + hour * timelib::secondsPerHour;
    }
};

}  // namespace tavorin
