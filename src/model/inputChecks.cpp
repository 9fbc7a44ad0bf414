/*
 * Refuses unsuitable names and messages with a text for the player, and holds the threshold at
 * which each one-key feature opens.
 */
#include "model/inputChecks.h"

#include <fmt/format.h>

#include "util/text.h"

namespace tavorin {
namespace {

// Removes the ideographic space U+3000 as well as the ordinary one.
std::string withoutSpaces(std::string_view text) {
    return common::replaceAll(common::replaceAll(text, " ", ""), "\u3000", "");
}

}  // namespace

std::optional<std::string> checkNickName(std::string_view name, int longest) {
    if (common::ulen(name) > longest) return fmt::format("長度不能超過{}個字符！", longest);
    // Any space, even inside the name, makes the stripped copy differ.
    if (withoutSpaces(name) != name) return "不允許包含空格！";
    return checkContent(name);
}

std::optional<std::string> checkContent(std::string_view text) {
    // A text of spaces alone counts as empty.
    if (withoutSpaces(text).empty()) return "不能為空！";
    for (const char forbidden : {'\\', '"'}) {
        if (text.find(forbidden) != std::string_view::npos) return fmt::format("不允許包含{}！", forbidden);
    }
    return std::nullopt;
}

bool checkLimit(OneKeyFeature feature, int value) {
    switch (feature) {
        case OneKeyFeature::producing: return value >= 10;
        case OneKeyFeature::find: return value >= 2;
        case OneKeyFeature::child: return value >= 5;
        case OneKeyFeature::wife: return value >= 3;
        case OneKeyFeature::prisoner: return value >= 4;
        case OneKeyFeature::college: return value >= 5;
    }
    // A value outside the enumeration has no threshold and counts as open.
    return true;
}

}  // namespace tavorin
