#pragma once

#include <string>

namespace tavorin::gFunc {

/// Replaces what the clipboard holds. The simulator has no clipboard, and tells the player so.
void copyToClipboard(const std::string& text);

}  // namespace tavorin::gFunc
