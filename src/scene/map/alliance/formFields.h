#pragma once

#include <optional>

#include "ui/module/inputField.h"

namespace tavorin::alliance {

struct FormField {
    std::string label;
    std::string holder;
    Size size{480, 55};
    /// Of the plate under the field; 20 more than the field's when none is given.
    std::optional<double> plateWidth;
    std::string text;
    bool isMultiText = false;
    bool isSecure = false;
    int maxLetters = 0;
    Callback<void(EditPhase)> inputListener;
};

/// A label with a field on a plate under it; the label's left edge stands at `place`. The founding form, the
/// information page and the password boxes share it.
Ref<ui::InputField> addFormField(Group& parent, Point place, const FormField& field);

/// The texts of the fields, in order.
std::vector<std::string> textsOf(const std::vector<Ref<ui::InputField>>& fields);

}  // namespace tavorin::alliance
