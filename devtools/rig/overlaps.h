#pragma once

#include <string>
#include <vector>

namespace tavorin::rig {

/// A line for each control that can be pressed and that opaque pixels of something above it, not part of it, hide for
/// half or more of its area. A picture smaller than half of the control, such as a badge or a red dot, is a mark on it
/// and never hides it; nor does anything count that lies beneath a layer over the whole screen, such as a dialog's.
std::vector<std::string> controlsCovered();

/// A line for each text of a dialog that stands on the dialog's box and reaches beyond it. The box is the largest
/// picture of the dialog's panel; a text beside the box, such as a note below it, is not on it.
std::vector<std::string> textsBeyondDialogs();

}  // namespace tavorin::rig
