/*
 * Reads the recipes from two server tables and decides which are on offer and which can be made
 * now. Both tables share the record format of `Recipe`; the area's recipes are filtered by time,
 * and the general ones are appended unfiltered. Stock and the number of times made come from the
 * user model at each call, so the answers change as the player uses things up.
 */
#include "scene/home/props/recipes.h"

#include "data/serverData.h"
#include "model/userModel.h"
#include "util/tablelib.h"

namespace tavorin::bag {
namespace {

// Adds no fields to `Recipe`; the separate type serves to select its table by `RowType`.
struct GeneralRecipe : Recipe {
    static constexpr std::string_view table = "propsMix";
    static GeneralRecipe parse(const Json& record) { return {Recipe::parse(record)}; }
};

struct AreaRecipe : Recipe {
    static constexpr std::string_view table = "propsMixArea";
    static AreaRecipe parse(const Json& record) { return {Recipe::parse(record)}; }
};

template <class RowType>
std::vector<Recipe> sortedRecipes() {
    const Table<RowType>& table = serverData().table<RowType>();
    // Copies the rows as plain `Recipe` values, which lets both tables go into one list and leaves
    // the table itself unsorted.
    std::vector<Recipe> recipes(table.begin(), table.end());
    // Higher `sort` values come first.
    tablelib::bubbleSort(recipes, [](const Recipe& one, const Recipe& other) { return one.sort > other.sort; });
    return recipes;
}

}  // namespace

Recipe Recipe::parse(const Json& record) {
    return {.mixID = record.integer("mixID"),
            .configType = record.integer("configType"),
            .materialFormat = parseAwards(record.list("materialFormat")),
            .productFormat = parseAward(record["productFormat"]),
            .maxTimes = record.integer("maxTimes"),
            .canTimeout = record.flag("canTimeout"),
            .aStart = record.amount("aStart"),
            .aEnd = record.amount("aEnd"),
            .sort = record.integer("sort")};
}

bool Recipe::isOpenLimit() const {
    const GameTime now = timelib::getCurTime();
    // A recipe without a time limit gives false here, so callers test `canTimeout` before they
    // take false to mean closed.
    return canTimeout && aStart <= now && now <= aEnd;
}

bool Recipe::isMaterialEnough() const {
    const auto isHeld = [](const AwardTuple& material) { return userModel().canAfford(material); };
    // `all_of` is true for an empty list, so without the first test a recipe lacking materials
    // would count as ready.
    return !materialFormat.empty() && std::ranges::all_of(materialFormat, isHeld);
}

int Recipe::getHadCompoundTimes() const {
    const auto& cache = userModel().sceneData.propSceneEnterData;
    // Before the entry reply is stored the count is 0, so a limited recipe then appears with all
    // its times left.
    return cache ? std::max(valueOr(cache->mix, mixID), 0) : 0;
}

std::vector<Recipe> getCompoundConfig() {
    const auto isRunning = [now = timelib::getCurTime()](const Recipe& recipe) {
        // Untimed recipes of the area pass at all times.
        return !recipe.canTimeout || (recipe.aStart < now && now < recipe.aEnd);
    };
    return tablelib::combineArray(tablelib::find(sortedRecipes<AreaRecipe>(), isRunning),
                                  sortedRecipes<GeneralRecipe>());
}

bool isHadCanCompound() {
    return std::ranges::any_of(getCompoundConfig(), &Recipe::isCanCompound);
}

}  // namespace tavorin::bag
