/*
 * Builds one labelled input field on its plate, and reads a list of such fields back as plain
 * strings.
 */
#include "scene/map/alliance/formFields.h"

#include "gamelib/gColor.h"
#include "ui/ui.h"

namespace tavorin::alliance {

Ref<ui::InputField> addFormField(Group& parent, Point place, const FormField& field) {
    constexpr double labelGap = 24;
    if (!field.label.empty()) {
        parent.add(ui::newStrokeText(field.label, {.size = 26, .color = gColor::yellow, .strokeColor = gColor::blue4}),
                   place, anchor::left);
    }
    // With a label the field starts 32 below `place`; without one it starts at `place` itself.
    const Point fieldPlace{place.x, place.y + (field.label.empty() ? 0 : labelGap + 8)};
    // The plate is centred on the field across its width. A field 480 by 55 gets a plate of 500 by
    // 65 that starts 10 further left and 5 higher. It is added first so that the field lies on
    // top.
    const double plateWidth = field.plateWidth.value_or(field.size.width + 20);
    parent.add(ui::newSprite9Image("assets/image/image9/image28.png", {plateWidth, field.size.height + 10}, 14),
               {fieldPlace.x - (plateWidth - field.size.width) / 2, fieldPlace.y - 5}, anchor::topLeft);
    return parent.add(ui::newInputField({.width = field.size.width,
                                         .height = field.size.height,
                                         .text = field.text,
                                         .textColor = gColor::lightWhite,
                                         .holder = field.holder,
                                         .holderColor = Color::grey(0.55),
                                         .size = 24,
                                         .isSecure = field.isSecure,
                                         .isMultiText = field.isMultiText,
                                         .maxLetters = field.maxLetters,
                                         .inputListener = field.inputListener}),
                      fieldPlace, anchor::topLeft);
}

// Position is the only link between a text and its field, so callers must read by the order in
// which they added the fields.
std::vector<std::string> textsOf(const std::vector<Ref<ui::InputField>>& fields) {
    std::vector<std::string> texts;
    for (const auto& field : fields) texts.push_back(field->text());
    return texts;
}

}  // namespace tavorin::alliance
