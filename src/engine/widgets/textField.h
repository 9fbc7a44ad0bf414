#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/keyboard.h"
#include "engine/loop/timers.h"

namespace tavorin {

enum class EditPhase { began, editing, submitted, ended };

/// A text with a caret, which edits while it has the keyboard's focus. A tap gives it the focus.
class TextField : public Container {
public:
    struct Options {
        Size size;
        std::string text;
        double fontSize = 22;
        Color textColor = Color::grey(0);
        Align align = Align::left;
        bool isSecure = false;
        bool isMultiLine = false;
        bool hasBackground = false;
        Callback<void(EditPhase)> listener;
    };

    explicit TextField(const Options& options);

    std::string text() const;
    void setText(std::string_view text);
    /// On the screen: where an input method should offer its candidates.
    Bounds caretBounds() const { return caret_->contentBounds(); }

private:
    friend class Keyboard;

    void beginEditing();
    void endEditing();
    void type(std::string_view text);
    void compose(std::string_view text);
    void press(Key key);
    void edited();
    void show();

    Options options_;
    std::u32string characters_;
    std::u32string composing_;
    std::size_t caretIndex_ = 0;
    Ref<Group> line_;
    Ref<Text> shown_;
    Ref<Shape> caret_;
    Timer blink_;
};

}  // namespace tavorin
