/*
 * Passes typed text, unfinished composition and keys on to the field in focus, and drops them when
 * there is none. Only the back key then still acts, going to the system events.
 */
#include "engine/input/keyboard.h"

#include "engine/loop/systemEvents.h"
#include "engine/widgets/textField.h"

namespace tavorin {

void Keyboard::setFocus(TextField* field) {
    const Ref<TextField> former = focus();
    if (former.get() == field) return;
    // Set before either field is told, so `focus()` already gives the new one during `endEditing`.
    focus_ = field ? Weak(*field) : Weak<TextField>();
    if (former) former->endEditing();
    if (field) field->beginEditing();
}

void Keyboard::type(std::string_view text) {
    if (focus_) focus_->type(text);
}

void Keyboard::compose(std::string_view text) {
    if (focus_) focus_->compose(text);
}

void Keyboard::press(Key key) {
    if (key != Key::back) {
        if (focus_) focus_->press(key);
    } else if (focus_) {
        setFocus();
    } else {
        systemEvents().backKey();
    }
}

void Keyboard::touchBegan(Point at) {
    if (focus_ && !focus_->contentBounds().contains(at)) setFocus();
}

}  // namespace tavorin
