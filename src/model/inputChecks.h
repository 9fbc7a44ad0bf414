#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavorin {

/// Why a typed name is refused, as a message for the player; nothing when it is accepted.
std::optional<std::string> checkNickName(std::string_view name, int longest = 8);

/// The same for a chat message or a declaration. Its length is the caller's to test.
std::optional<std::string> checkContent(std::string_view text);

/// The one-key buttons that open during play, each by a value of its own.
enum class OneKeyFeature {
    producing = 1,  ///< The office level.
    find = 2,       ///< The VIP level.
    child = 3,      ///< The number of child seats.
    wife = 4,       ///< The VIP level.
    prisoner = 5,   ///< The number of prisoners held.
    college = 6,    ///< The number of college seats.
};

/// Whether a one-key feature is open at that value.
bool checkLimit(OneKeyFeature feature, int value);

}  // namespace tavorin
