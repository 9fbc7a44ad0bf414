/*
 * Declares a check box without a flag of its own: `setChecked` and `isChecked` translate to and
 * from the status, so the two cannot disagree.
 */
#pragma once

#include "ui/module/pressable.h"

namespace tavorin::ui {

struct CheckBoxOptions {
    ImageSource image;
    ImageSource over;
    ImageSource check;
    std::optional<Bounds> bounds;
    Anchor anchor;
    bool isChecked = false;
    bool isEnabled = true;
    /// After the box has been toggled.
    Action onRelease;
};

/// Ticked while its status is `over`.
class CheckBox : public Pressable {
public:
    explicit CheckBox(const CheckBoxOptions& options);

    bool isChecked() const { return status() == Status::over; }
    void setChecked(bool isChecked) { setStatus(isChecked ? Status::over : Status::normal); }
    void setStatus(Status status) override;

private:
    // The tick mark, hidden while the status is anything but `over`.
    Ref<Node> check_;
};

Ref<CheckBox> newCheckBox(const CheckBoxOptions& options);

}  // namespace tavorin::ui
