#pragma once

#include <vector>

#include "engine/core/json.h"
#include "ui/module/multiText.h"

namespace tavorin::yamen {

/// How a notice row tells its fight: on the banner along the hall's foot, or in the list.
enum class NoticeWording { banner, list };

std::vector<ui::TextPiece> noticeLine(const Json& row, NoticeWording wording);

/// "屬下門客 <name> 前來挑戰，戰勝了我方" and the rest, for a row of the defence messages.
std::vector<ui::TextPiece> defenceLine(const Json& row);

}  // namespace tavorin::yamen
