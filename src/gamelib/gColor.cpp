/*
 * Looks a palette colour up by its name, going through a fixed table of name and constant pairs
 * from the header. A name that is not found is logged at debug level and yields no value, so the
 * caller chooses the fallback.
 */
#include "gamelib/gColor.h"

#include "engine/core/log.h"

namespace tavorin::gColor {

std::optional<Color> getColor(std::string_view name) {
    // The names are written out by hand, so a constant added to the header stays unknown here
    // until it gets its own row. Matching is exact, case included: "Blue" finds nothing.
    static constexpr std::pair<std::string_view, Color> palette[] = {
        {"white", white},           {"lightWhite", lightWhite},
        {"blueGray", blueGray},     {"purpleWhite", purpleWhite},
        {"purpleGray", purpleGray}, {"grayYellow", grayYellow},
        {"yellow", yellow},         {"deepYellow", deepYellow},
        {"orange", orange},         {"green", green},
        {"deepGreen", deepGreen},   {"blue", blue},
        {"blue1", blue1},           {"red", red},
        {"purple", purple},         {"gray", gray},
        {"black", black},           {"coffee", coffee},
        {"deepCoffee", deepCoffee}, {"pinkGray", pinkGray},
        {"blue2", blue2},           {"blue3", blue3},
        {"blue4", blue4},           {"blue5", blue5},
        {"yellow1", yellow1},       {"yellow2", yellow2},
        {"yellow3", yellow3},       {"color1", color1},
        {"color2", color2},         {"color3", color3},
        {"color4", color4}};
    for (const auto& [known, color] : palette) {
        if (known == name) return color;
    }
    logs::debug(fmt::format("the color {} is not exist", name));
    return std::nullopt;
}

}  // namespace tavorin::gColor
