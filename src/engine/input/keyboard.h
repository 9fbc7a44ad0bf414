#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/module.h"
#include "engine/core/weak.h"

namespace tavorin {

class TextField;

enum class Key { back, enter, backspace, erase, left, right, home, end };

/// Leads typing to the text field that has the focus.
class Keyboard : public Module<Keyboard> {
public:
    TextField* focus() const { return focus_.get(); }
    /// Ends the editing of the field that had the focus. Without an argument, no field gets it.
    void setFocus(TextField* field = nullptr);

    void type(std::string_view text);
    /// What an input method is still composing; shown at the caret, but not yet part of the text.
    void compose(std::string_view text);
    void press(Key key);
    /// A touch outside the focused field ends its editing.
    void touchBegan(Point at);

private:
    Weak<TextField> focus_;
};

inline Keyboard& keyboard() {
    return Keyboard::instance();
}

}  // namespace tavorin
