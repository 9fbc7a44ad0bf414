/*
 * Connects the events of a press to the button's look and to its public callbacks. `setStatus` is
 * the one place that colours the label, so the colour setters store their value and then apply the
 * current status again.
 */
#include "ui/module/button.h"

#include "engine/core/log.h"

namespace tavorin::ui {
namespace {

// For "btn7.png" the twin is "btn7_over.png". A path without a dot gets "_over" at its end,
// because `std::min` turns `npos` into the length.
ImageSource pressedLook(const ButtonOptions& options) {
    if (!options.over.isEmpty()) return options.over;
    const std::string& path = options.image.path;
    const std::string twin = std::string(path).insert(std::min(path.rfind('.'), path.size()), "_over");
    return pictures().has(twin) ? twin : path;
}

}  // namespace

Button::Button(const ButtonOptions& options)
    : Pressable(options.image, pressedLook(options), options.anchor),
      defaultColor_(options.defaultColor),
      overColor_(options.overColor.value_or(options.defaultColor)) {
    onRelease = options.onRelease;
    if (!options.text.empty()) label_ = add(newText(options.text, {.size = options.size}));
    if (label_ && options.textIndent) {
        label_->setAnchor(anchor::left);
        // Measured from the middle: a picture 200 wide with an indent of 15 puts the text's left
        // edge at -85.
        label_->x = -normalImage().width() / 2 + *options.textIndent;
    }
    if (options.bounds) setBounds(*options.bounds);
    // Comes after the label is made, so that the label gets its first colour.
    Button::setStatus(options.status);
    setEnabled(options.isEnabled);
    // The callbacks are looked up when an event arrives, so ones assigned after construction are
    // heard too.
    track({.onPress = {*this, [this] { onPress(); }},
           .onHover = {*this,
                       [this](bool isInside) {
                           isInside ? onHover() : outHover();
                           // Set after the callback, so a status chosen inside `onHover` or
                           // `outHover` is overwritten.
                           setStatus(isInside ? Status::over : Status::normal);
                       }},
           .onEnd = {*this, [this] { setStatus(Status::normal); }},
           .onRelease = {*this, [this] { onRelease(); }}});
}

void Button::setStatus(Status status) {
    Pressable::setStatus(status);
    if (label_) label_->setColor(status == Status::normal ? defaultColor_ : overColor_);
}

bool Button::expectLabel() const {
    if (!label_) logs::debug("this button hadn't textObject");
    return static_cast<bool>(label_);
}

void Button::setText(std::string_view text) {
    if (expectLabel()) label_->setText(text);
}

std::string Button::getText() const {
    return expectLabel() ? label_->text() : "";
}

void Button::setDefaultTextColor(Color color) {
    defaultColor_ = color;
    if (expectLabel()) setStatus(status());
}

void Button::setOverTextColor(Color color) {
    overColor_ = color;
    if (expectLabel()) setStatus(status());
}

Ref<Button> newButton(const ButtonOptions& options) {
    return make<Button>(options);
}

}  // namespace tavorin::ui
