#pragma once

// The role's servants, wives and children: objects by id under "servants", "wives" and "children".

#include <optional>
#include <string>
#include <vector>

#include "frame/feature.h"

namespace tavorin::server {

/// An id as the key of an object. Reading takes the number itself: `role["servants"][7]`.
inline std::string keyOf(int id) {
    return std::to_string(id);
}

/// The keys of an object by id, as ascending numbers.
std::vector<int> idsOf(const Json& byID);
/// Its members as rows [id, value], in that order.
Json pairsByID(const Json& byID);

bool hasServant(const Json& role, int servantID);
bool hasWife(const Json& role, int wifeID);
bool isExiled(const Json& role, int servantID);

// Each refuses the request when the role has no such member.
Json& requireServant(Call& call, int servantID);
Json& requireWife(Call& call, int wifeID);
Json& requireChild(Call& call, int childID);

// Each leaves one who has already joined as they are.
Json& addServant(Call& call, int servantID);
Json& addWife(Call& call, int wifeID);
/// A newborn with the next id; `fields` is laid over its defaults.
Json& addChild(Call& call, int mommy, const Json& fields);

bool isMarried(const Json& child);

/// A book, skill or halo with its level.
struct Level {
    int id = 0;
    int lv = 1;
};

// All that a servant or wife has by the tables, in their order. A record stores only the levels that were raised.
std::vector<Level> booksOf(const Call& call, int servantID, const Json& servant);
std::vector<Level> skillsOf(const Call& call, int servantID, const Json& servant);
std::vector<Level> halosOf(const Call& call, int servantID, const Json& servant);
/// The id of a wife's skill is its position in her list.
std::vector<Level> wifeSkillsOf(const Call& call, int wifeID, const Json& wife);

struct Pill {
    int propID = 0;
    int code = 0;  ///< The sub of a servant award that names it.
    int specialtyID = 0;
    Amount value = 0;
};

std::optional<Pill> findPill(int propID);
std::optional<Pill> findPillByCode(int code);

}  // namespace tavorin::server
