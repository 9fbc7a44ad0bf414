/*
 * Adds a tick to a pressable and lets a release toggle it. `setStatus` keeps the tick in step with
 * the status, whoever changes it.
 */
#include "ui/module/checkBox.h"

namespace tavorin::ui {

CheckBox::CheckBox(const CheckBoxOptions& options)
    : Pressable(options.image, options.over, options.anchor), check_(add(parseImage(options.check))) {
    onRelease = options.onRelease;
    check_->setAnchor(options.anchor);
    if (options.bounds) setBounds(*options.bounds);
    // Needs `check_`, since `setStatus` shows or hides it.
    setChecked(options.isChecked);
    setEnabled(options.isEnabled);
    // Unlike a button, a disabled check box hands nothing to its scroll view.
    track({.whileDisabled = PressOptions::WhileDisabled::staysHere, .onRelease = {*this, [this] {
                                                                                      // Toggled first, so `onRelease` finds the new state
                                                                                      // in `isChecked`.
                                                                                      setChecked(!isChecked());
                                                                                      onRelease();
                                                                                  }}});
}

void CheckBox::setStatus(Status status) {
    // `isChecked` reads the status, so the base class must store it first.
    Pressable::setStatus(status);
    check_->isVisible = isChecked();
}

Ref<CheckBox> newCheckBox(const CheckBoxOptions& options) {
    return make<CheckBox>(options);
}

}  // namespace tavorin::ui
