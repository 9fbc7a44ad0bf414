/*
 * Shows a text or its placeholder as labels and swaps them for a real editor while the user types.
 * `open` creates the editor, `handle` follows its phases and discards it at the end, and `show`
 * works out from `editor_` and `text_` which label is visible.
 */
#include "ui/module/inputField.h"

#include "engine/core/utf8.h"

namespace tavorin::ui {
namespace {

constexpr double topMargin = 10;

}  // namespace

InputField::InputField(const InputFieldOptions& options)
    : Container({options.width, options.height}), inputListener(options.inputListener), options_(options) {
    add(newSensor(size()))->onTap({*this, [this] { after(1ms, {*this, [this] { open(); }}); }});
    shown_ = addLabel("", options.textColor);
    holder_ = addLabel(options.holder, options.holderColor);
    setText(options.text);
}

Ref<Text> InputField::addLabel(std::string_view text, Color color) {
    // The share is both the anchor and the position across the field: in a width of 200, share 0
    // puts the label at -100 and share 0.5 at 0.
    const double share = options_.isMultiText ? 0 : shareOf(options_.align);
    return add(newText(text, {.size = options_.size, .color = color, .width = options_.isMultiText ? width() : 0}),
               {width() * (share - 0.5), topMargin - height() / 2}, {share, 0});
}

void InputField::setText(std::string_view text) {
    text_ = text;
    if (editor_) editor_->setText(text_);
    show();
}

void InputField::show() {
    shown_->setText(options_.isSecure ? std::string(text_.size(), '*') : text_);
    shown_->isVisible = !editor_ && !text_.empty();
    holder_->isVisible = !editor_ && text_.empty();
}

void InputField::open() {
    if (editor_) return;
    // Puts the multi-line editor's top level with the labels: for a height of 100 it is 90 high
    // and centred at 5, so it begins at -40, 10 below the field's top.
    const double inset = options_.isMultiText ? topMargin : 0;
    editor_ = add(make<TextField>({.size = {width(), height() - inset},
                                   .text = text_,
                                   .fontSize = options_.size,
                                   .textColor = options_.textColor,
                                   .align = options_.align,
                                   .isSecure = options_.isSecure,
                                   .isMultiLine = options_.isMultiText,
                                   .listener = {*this, [this](EditPhase phase) { handle(phase); }}}),
                  {0, inset / 2});
    show();
    keyboard().setFocus(editor_.get());
}

void InputField::handle(EditPhase phase) {
    if (!editor_) return;
    if (options_.maxLetters > 0 && phase == EditPhase::editing) {
        // Counted in characters, since cutting UTF-8 by bytes could split one. With a limit of 3,
        // "abcd" becomes "abc".
        const std::u32string letters = utf8::decode(editor_->text());
        if (std::ssize(letters) > options_.maxLetters)
            editor_->setText(utf8::encode(std::u32string_view(letters).substr(0, options_.maxLetters)));
    }
    // The listener hears first, so `text` is still the text before this edit; `editedText` is the new one.
    inputListener(phase);
    // The listener may have ended the editing, leaving no editor to read.
    if (!editor_) return;
    if (phase == EditPhase::editing) text_ = editor_->text();
    if (phase == EditPhase::submitted || phase == EditPhase::ended) discard(editor_);
    show();
}

std::string InputField::editedText() const {
    return editor_ ? editor_->text() : text_;
}

Ref<InputField> newInputField(const InputFieldOptions& options) {
    return make<InputField>(options);
}

}  // namespace tavorin::ui
