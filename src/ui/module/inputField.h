#pragma once

#include "engine/widgets/textField.h"

namespace tavorin::ui {

struct InputFieldOptions {
    double width;
    double height;
    std::string text;
    Color textColor = Color::grey(0);
    /// Shown while the text is empty.
    std::string holder;
    Color holderColor = Color::grey(0.5);
    double size = 22;
    Align align = Align::left;
    bool isSecure = false;
    bool isMultiText = false;
    /// The most characters that the field takes, or 0 for no limit; what is typed beyond them is dropped.
    int maxLetters = 0;
    /// Hears of each step of the editing first: `text` is still the text before it, `editedText` the text after it.
    Callback<void(EditPhase)> inputListener;
};

/// A text that a tap opens for editing. Its top lies 10 below the field's, so a field 20 higher than a line centres it.
class InputField : public Container {
public:
    explicit InputField(const InputFieldOptions& options);

    Callback<void(EditPhase)> inputListener;

    /// The real text, never masked.
    const std::string& text() const { return text_; }
    /// While editing, the text in the open editor; otherwise `text`.
    std::string editedText() const;
    void setText(std::string_view text);
    bool isEditing() const { return static_cast<bool>(editor_); }
    void open();

private:
    Ref<Text> addLabel(std::string_view text, Color color);
    void handle(EditPhase phase);
    void show();

    InputFieldOptions options_;
    std::string text_;
    Ref<Text> shown_;
    Ref<Text> holder_;
    Ref<TextField> editor_;
};

Ref<InputField> newInputField(const InputFieldOptions& options);

}  // namespace tavorin::ui
