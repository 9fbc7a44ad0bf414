#pragma once

#include "engine/display/text.h"
#include "gamelib/gUI/popup.h"
#include "scene/home/servant/training.h"

namespace tavorin::servants {

/// The three ways to raise a book by a level: the strong prop, by chance; book experience; a scroll.
class BookDialog : public gUI::Popup {
public:
    BookDialog(const Training& training, const BookModel& book);

private:
    struct Way {
        Ref<Node> icon;
        std::string need;
        bool isAffordable;
        int chance = 100;
        /// The toast of a press while it is not affordable. Without one, the request has its own.
        std::string shortage;
        void (BookDialog::*use)();
    };

    void refresh();
    void showEffects();
    void showWay(std::string_view item, const Way& way);
    Ref<Text> text(std::string_view name) const;

    /// Whether the book is at its cap, which the player is then told.
    bool refusesAtCap() const;
    void useStrongProp();
    void useExperience();
    void useScroll();

    void showResult(bool hasSucceeded);
    void showSuccess();
    void showFailure();

    const Training& training_;
    const BookModel& book_;
    Ref<Group> layout_;
};

}  // namespace tavorin::servants
