/*
 * Works out the attributes of servants and of the whole role from books, pills, levels, sets,
 * haloes and wives. Aptitudes come first, since a servant's base value is built on them, and each
 * bonus is then reckoned from that base. The public functions for servants and roles go through
 * derivedOf, which keeps the results for each role and works them out again only when the inputs
 * have changed. That store is shared by the whole process and guarded by a lock.
 */
#include "base/attributes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <tuple>

#include "base/household.h"
#include "base/keptByRole.h"
#include "frame/tables.h"

namespace tavorin::server {
namespace {

enum Specialty { force = 1, brains, political, charm };

// In the order of Specialty, which counts from 1; fieldOf relies on it.
constexpr std::array fields = {&Attributes::force, &Attributes::brains, &Attributes::political, &Attributes::charm};
constexpr Amount soldiersPerLevel = 5'000;
constexpr std::size_t mostKept = 10'000;  // Roles whose attributes are kept.

// In the effect of a halo or of a wife's skill.
constexpr int attributeEffect = 1;
constexpr int percentMode = 2;

constexpr int courtierSet = 6;
constexpr int heroineSet = 7;
// Indexed by the number of servants owned of the type, less one; the last rate also serves for any
// greater number.
constexpr std::array courtierRates = {0.15, 0.3, 0.45, 0.6};
constexpr std::array heroineRates = {0.2, 0.4, 0.6, 0.8, 1.0};

Amount& fieldOf(Attributes& attributes, int specialty) {
    // A specialty outside 1 to 4 makes `at` throw instead of reaching past the array.
    return attributes.*fields.at(static_cast<std::size_t>(specialty - 1));
}

/// Whether the attribute set of a wife's skill, 1 to 11, holds a specialty.
bool isInSet(int set, int specialty) {
    // Each text lists the specialties of one set by their digits. Set 8 is "14", so it holds force
    // and charm.
    constexpr std::array<std::string_view, 11> sets = {"1", "2", "3", "4", "1234", "12", "13", "14", "23", "24", "34"};
    if (set < 1 || set > std::ssize(sets)) return false;
    return sets[static_cast<std::size_t>(set - 1)].find(keyOf(specialty)) != std::string_view::npos;
}

int academyLevels(const Call& call, const Json& role, int bookID) {
    // Counts the academy levels reached whose reward names this book; each one adds a level to it.
    return static_cast<int>(std::ranges::count_if(call.table("academyLv").elements(), [&](const Json& level) {
        return level.integer("academyLv") <= role.integer("academyLv") && level["rewardFormat"][1].integer(2) == bookID;
    }));
}

/// One servant of a role, while its attributes are summed.
struct Servant {
    const Call& call;
    const Json& role;
    int id;

    const Json& record() const { return role["servants"][id]; }
    int typeOf(int servantID) const { return call.table("servants")[servantID].integer("servantType"); }

    double base(int specialty, Amount aptitude) const {
        Amount pills = 0;
        // Pills are stored as a count for each propID, so three pills worth 50 add 150. Those of
        // another specialty are passed over.
        for (const int propID : idsOf(record()["pills"])) {
            const auto pill = findPill(propID);
            if (pill && pill->specialtyID == specialty) pills += pill->value * record()["pills"].amount(propID);
        }
        const double lv = record().integer("lv", 1);
        const auto books = static_cast<double>(aptitude);
        // At level 11 with aptitude 10 and 50 from pills: 10 * 13 / 2 = 65, times 10 * 0.2 gives
        // 130, then 100 and 50 make 280. At level 1 the first term is 0. Regrouping the factors
        // can change the rounding, and the floor in computeServant can turn that into a whole
        // point.
        return (lv - 1) * (lv + 2) / 2 * books * 0.2 + books * 10 + static_cast<double>(pills);
    }

    double setRate(int specialty) const {
        if (!role["switches"].flag("isOpenServantHonor")) return 0;
        const int type = typeOf(id);
        std::span<const double> rates;
        if (type == courtierSet && (specialty == force || specialty == political)) rates = courtierRates;
        if (type == heroineSet && specialty == force) rates = heroineRates;
        if (rates.empty()) return 0;
        // Counts the role's servants of this type, this one included if it is owned. Two courtiers
        // give each of them the rate 0.3 for force and political.
        const auto owned =
            std::ranges::count_if(idsOf(role["servants"]), [&](int each) { return typeOf(each) == type; });
        // The count can be 0 when the attributes are asked for a servant that the role does not
        // own; without the check the index would wrap around.
        return owned == 0 ? 0 : rates[static_cast<std::size_t>(std::min(owned, std::ssize(rates)) - 1)];
    }

    double haloBonus(int specialty, double baseValue) const {
        if (!role["switches"].flag("isOpenServantIntensify")) return 0;
        double bonus = 0;
        for (const Level& halo : halosOf(call, id, record())) {
            const Row& effect = call.table("servantHalo")[halo.id]["haloLVConfig"][halo.lv]["effectFormat"];
            if (effect.integer(1) != attributeEffect || std::ranges::count(effect.integers(2), specialty) == 0)
                continue;
            // A percentage is taken from the base value and not from the running sum, so haloes
            // add up without compounding. With a base of 280, 10 percent gives 28, while a flat 10
            // gives 10.
            bonus += effect.integer(3) == percentMode ? baseValue * effect.number(5) / 100 : effect.number(5);
        }
        return bonus;
    }
};

struct WifeBonus {
    Attributes flat;
    Attributes percent;
};

// Gathers what all the wives' skills give to this one servant. Flat points and percentages are
// summed apart, because the percentages can be applied only once the base is known.
WifeBonus wifeBonusOf(const Servant& servant) {
    WifeBonus bonus;
    for (const int wifeID : idsOf(servant.role["wives"])) {
        const Json& wife = servant.role["wives"][wifeID];
        int position = 0;
        for (const Json& skill : servant.call.table("wife")[wifeID].list("skill")) {
            // Must advance before any `continue`: the position in the table's list is the key of
            // the skill's level in the wife's `skills`.
            ++position;
            const Row& effect = skill["effectFormat"];
            if (effect.integer(2) != servant.id || effect.integer(1) != attributeEffect) continue;
            // A skill works only once the wife's favour has reached what it asks for.
            if (skill.amount("favor") > wife.amount("favor")) continue;
            Attributes& sum = effect.integer(4) == percentMode ? bonus.percent : bonus.flat;
            for (int specialty = force; specialty <= charm; ++specialty) {
                if (!isInSet(effect.integer(3), specialty)) continue;
                // The effect grows with the skill's level, which is 1 if none is stored. An effect
                // of 5 at level 4 gives 20, as points or as percent.
                fieldOf(sum, specialty) += effect.amount(6) * wife["skills"].integer(position, 1);
            }
        }
    }
    return bonus;
}

Attributes computeAptitudes(const Call& call, const Json& role, int servantID) {
    Attributes aptitudes;
    for (const Level& book : booksOf(call, servantID, role["servants"][servantID])) {
        const Json& row = call.row("books", book.id);
        // Several books may feed one specialty, so they add up. A book at level 3 with 2 academy
        // levels and an aptitude of 4 gives (3 + 2) * 4 = 20.
        fieldOf(aptitudes, row.integer("specialtyID")) +=
            (book.lv + academyLevels(call, role, book.id)) * row.amount("aptitude");
    }
    return aptitudes;
}

Attributes computeServant(const Call& call, const Json& role, int servantID, Attributes aptitudes) {
    const Servant servant{call, role, servantID};
    // Not const, and `aptitudes` is passed by value, because fieldOf takes a reference that can be
    // written to.
    WifeBonus wives = wifeBonusOf(servant);
    Attributes attributes;
    for (int specialty = force; specialty <= charm; ++specialty) {
        const double base = servant.base(specialty, fieldOf(aptitudes, specialty));
        const double fromWives = static_cast<double>(fieldOf(wives.flat, specialty)) +
                                 base * static_cast<double>(fieldOf(wives.percent, specialty)) / 100;
        const double total = base + base * servant.setRate(specialty) + servant.haloBonus(specialty, base) + fromWives;
        // Rounded down once, after adding. Bonuses of 10.5 and 10.5 give 21; rounding each would
        // give 20 and break the agreement with the client.
        fieldOf(attributes, specialty) = static_cast<Amount>(std::floor(total));
    }
    return attributes;
}

/// What a role's attributes are worked out from, copied.
struct Inputs {
    std::uint64_t tables = 0;
    // Has to cover every part of the role that the computations read. If a computation starts to
    // read another part, add it here and in `matches`, or old results will be served after that
    // part changes.
    Json servants, wives, children, switches, academyLv;

    explicit Inputs(const Call& call, const Json& role)
        : tables(call.tables.build()),
          servants(role["servants"]),
          wives(role["wives"]),
          children(role["children"]),
          switches(role["switches"]),
          academyLv(role["academyLv"]) {}
    bool matches(const Call& call, const Json& role) const {
        return tables == call.tables.build() && servants == role["servants"] && wives == role["wives"] &&
               children == role["children"] && switches == role["switches"] && academyLv == role["academyLv"];
    }
};

// One kept result, with the aptitudes and attributes by servantID and the sum for the role. Once
// it is in the store only `sameRole` changes, under the lock, so callers may read the rest without
// locking.
struct Derived {
    Inputs inputs;
    /// The role as it was worked out from, when it was shared: a role that is still the same list as it needs no
    /// comparing. Only one shared with a copy of the world taken between commands is held, so no reference that a
    /// command keeps into it can have changed it since.
    Json sameRole;
    std::map<int, Attributes> aptitudes;
    std::map<int, Attributes> servants;
    Attributes role;
};

/// The one rule for what is derived from a role: it is kept until its inputs differ from those that it was worked
/// out from, however they came to change.
std::shared_ptr<const Derived> derivedOf(const Call& call, const Json& role) {
    static std::mutex lock;
    // By the tables, the area and the userID: servers in one process each build their own tables.
    static std::map<std::tuple<std::uint64_t, int, Amount>, std::shared_ptr<Derived>> kept;

    const auto key = std::tuple(call.tables.build(), call.areaType, role.amount("userID"));
    {
        // Held for the lookup only, so that a long computation does not stop other threads. Two
        // threads may then work out the same role at once, which costs time but gives equal
        // results.
        const std::scoped_lock locked(lock);
        const auto found = kept.find(key);
        if (found != kept.end()) {
            Derived& derived = *found->second;
            const bool isSame = derived.sameRole.isSameAs(role);
            // The quick test comes first; the inputs are compared in full only when it fails.
            if (isSame || derived.inputs.matches(call, role)) {
                // The contents are equal but the list is another one, so this one is offered for
                // the next quick test.
                if (!isSame) keepShareOf(derived.sameRole, role);
                return found->second;
            }
        }
    }
    auto derived = std::make_shared<Derived>(Derived{.inputs = Inputs(call, role)});
    keepShareOf(derived->sameRole, role);
    for (const int servantID : idsOf(role["servants"])) {
        const Attributes aptitudes = computeAptitudes(call, role, servantID);
        const Attributes attributes = computeServant(call, role, servantID, aptitudes);
        derived->aptitudes.emplace(servantID, aptitudes);
        derived->servants.emplace(servantID, attributes);
        // Adds values already rounded down, so the role's total is the exact sum of what
        // servantAttributes gives for its servants.
        derived->role += attributes;
    }
    for (const auto& [id, child] : role["children"].members()) {
        derived->role += parseAttributes(child);
        if (isMarried(child)) derived->role += parseAttributes(child["spouse"]);
    }
    const std::scoped_lock locked(lock);
    // Roles of servers that have gone, or tables that were replaced, are never asked for again.
    if (kept.size() >= mostKept) kept.clear();
    // Replaces an entry whose inputs no longer match, or one that another thread has stored in the
    // meantime.
    return kept.insert_or_assign(key, std::move(derived)).first->second;
}

}  // namespace

Attributes& Attributes::operator+=(const Attributes& other) {
    for (const auto field : fields) this->*field += other.*field;
    return *this;
}

Attributes parseAttributes(const Json& record) {
    return {record.amount("force"), record.amount("brains"), record.amount("political"), record.amount("charm")};
}

Attributes aptitudesOf(const Call& call, const Json& role, int servantID) {
    const auto derived = derivedOf(call, role);
    const auto found = derived->aptitudes.find(servantID);
    // The kept maps hold only the role's own servants. Any other is worked out on the spot and not
    // kept.
    return found != derived->aptitudes.end() ? found->second : computeAptitudes(call, role, servantID);
}

Attributes servantAttributes(const Call& call, const Json& role, int servantID) {
    const auto derived = derivedOf(call, role);
    const auto found = derived->servants.find(servantID);
    return found != derived->servants.end()
               ? found->second
               : computeServant(call, role, servantID, computeAptitudes(call, role, servantID));
}

Amount servantFightValue(const Call& call, const Json& role, int servantID) {
    const Amount soldiers = role["servants"][servantID].integer("lv", 1) * soldiersPerLevel;
    // At level 10, with an aptitude of 20 and a force of 3,000: 50,000 soldiers * 20 + 3,000 =
    // 1,003,000. The force is added once, not for each soldier.
    return soldiers * aptitudesOf(call, role, servantID).force + servantAttributes(call, role, servantID).force;
}

Attributes roleAttributes(const Call& call, const Json& role) {
    return derivedOf(call, role)->role;
}

Amount totalFavor(const Json& role) {
    Amount favor = 0;
    for (const auto& [id, wife] : role["wives"].members()) favor += wife.amount("favor");
    return favor;
}

}  // namespace tavorin::server
