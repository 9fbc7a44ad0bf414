#pragma once

#include "engine/display/node.h"

namespace tavorin {

class ScrollArea;

struct PressOptions {
    /// A finger that moves further than this belongs to the enclosing scroll view, if there is one.
    double handOverDistance = 10;
    /// The scroll view that such a finger goes to where none lies around the object, as under an arrow over it.
    Callback<ScrollArea*()> scrollsWith;
    /// Asked as the finger comes down; false lets the touch pass to what lies beneath.
    Callback<bool()> isEnabled;
    /// What a touch that comes down inside does while `isEnabled` says false.
    enum class WhileDisabled { passesBeneath, staysHere } whileDisabled = WhileDisabled::passesBeneath;
    /// Where on the screen press and release count, taken as the finger comes down. By default, the whole object.
    Callback<Bounds()> area;
    Action onPress;
    /// At every event of the press, first and last included, with whether the finger is inside.
    Callback<void(bool isInside)> onHover;
    /// However the press ends; before `onRelease`.
    Action onEnd;
    /// The finger was lifted inside.
    Action onRelease;
};

/// Makes an object pressable. Buttons, check boxes and tap targets all stand on this.
void trackPress(Node& node, PressOptions options);

}  // namespace tavorin
