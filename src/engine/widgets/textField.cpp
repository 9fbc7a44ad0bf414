#include "engine/widgets/textField.h"

#include "engine/core/utf8.h"
#include "engine/system/device.h"

namespace tavorin {
namespace {

constexpr std::size_t longestText = 4000;
constexpr double caretWidth = 2;

}  // namespace

TextField::TextField(const Options& options) : Container(options.size), options_(options) {
    // The simulator draws its fields in black on white, whatever it is told.
    if (device().isSimulator()) options_.textColor = Color::grey(0);
    if (options.hasBackground || device().isSimulator()) add(newRect(options.size));
    add(newSensor(options.size))->onTap({*this, [this] { keyboard().setFocus(this); }});
    line_ = add(newGroup());
    const double wrapWidth = options.isMultiLine ? options.size.width - caretWidth : 0;
    shown_ = line_->add(newText("", {.size = options.fontSize, .color = options_.textColor, .width = wrapWidth}), {},
                        anchor::topLeft);
    caret_ = line_->add(newRect({caretWidth, options.fontSize * Fonts::lineHeight}, options_.textColor), {},
                        anchor::topLeft);
    caret_->isVisible = false;
    setText(options.text);
}

std::string TextField::text() const {
    return utf8::encode(characters_);
}

void TextField::setText(std::string_view text) {
    characters_ = utf8::decode(text);
    caretIndex_ = characters_.size();
    show();
}

void TextField::beginEditing() {
    caret_->isVisible = true;
    blink_ = every(530ms, {*this, [this] { caret_->isVisible = !caret_->isVisible; }});
    options_.listener(EditPhase::began);
}

void TextField::endEditing() {
    blink_.cancel();
    caret_->isVisible = false;
    compose("");
    options_.listener(EditPhase::ended);
}

void TextField::type(std::string_view text) {
    composing_.clear();
    for (const char32_t character : utf8::decode(text)) {
        const bool isAllowed = character >= U' ' || (character == U'\n' && options_.isMultiLine);
        if (isAllowed && characters_.size() < longestText) characters_.insert(caretIndex_++, 1, character);
    }
    edited();
}

void TextField::compose(std::string_view text) {
    composing_ = utf8::decode(text);
    show();
}

void TextField::press(Key key) {
    if (!composing_.empty()) return;  // The keys belong to the input method.
    switch (key) {
        case Key::enter:
            options_.listener(EditPhase::submitted);
            if (keyboard().focus() == this) keyboard().setFocus();
            return;
        case Key::backspace:
            if (caretIndex_ > 0) characters_.erase(--caretIndex_, 1);
            return edited();
        case Key::erase: characters_.erase(caretIndex_, 1); return edited();
        case Key::left: caretIndex_ -= caretIndex_ > 0; break;
        case Key::right: caretIndex_ += caretIndex_ < characters_.size(); break;
        case Key::home: caretIndex_ = 0; break;
        case Key::end: caretIndex_ = characters_.size(); break;
        case Key::back: break;
    }
    caret_->isVisible = true;
    show();
}

void TextField::edited() {
    caret_->isVisible = true;
    show();
    options_.listener(EditPhase::editing);
}

void TextField::show() {
    std::u32string visible = std::u32string(characters_).insert(caretIndex_, composing_);
    if (options_.isSecure) visible.assign(visible.size(), U'*');
    shown_->setText(utf8::encode(visible));
    caret_->setPosition(shown_->placeOf(caretIndex_ + composing_.size()));

    // Aligned while it fits; beyond that it slides to keep the caret in sight.
    const double spare = std::max(width() - shown_->width() - caretWidth, 0.0);
    const double share = shareOf(options_.align);
    line_->x = -width() / 2 + spare * share - std::max(caret_->x + caretWidth - width(), 0.0);
    line_->y = options_.isMultiLine ? -height() / 2 - std::max(caret_->y + caret_->height() - height(), 0.0)
                                    : -shown_->height() / 2;
}

}  // namespace tavorin
