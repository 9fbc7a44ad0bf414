/*
 * Builds random names by joining entries drawn from the pools of one data module.
 */
#include "gamelib/gFunc/randomNames.h"

#include "engine/io/dataModules.h"
#include "engine/system/random.h"

namespace tavorin::gFunc {
namespace {

constexpr int mostGivenCharacters = 2;
constexpr int highestNumber = 100;

std::string drawFrom(std::string_view pool) {
    const Json& entries = dataModule("assets/data/namePools.json")[pool];
    return entries.text(rng().upTo(entries.size()));
}

}  // namespace

std::string getName() {
    std::string name = drawFrom("surnames");
    // The number of characters is drawn once, before the loop; each pass then draws independently,
    // so a character may repeat.
    for (int left = rng().upTo(mostGivenCharacters); left > 0; --left) name += drawFrom("givenNames");
    return name;
}

std::string getName1() {
    std::string name = drawFrom("epithets");
    name += drawFrom("surnames");
    for (int left = rng().upTo(mostGivenCharacters); left > 0; --left) {
        name += drawFrom("givenNames");
        // The number follows its own character, giving a shape like epithet, surname, A7, B52.
        name += std::to_string(rng().between(0, highestNumber));
    }
    return name;
}

}  // namespace tavorin::gFunc
