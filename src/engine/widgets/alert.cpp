#include "engine/widgets/alert.h"

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "engine/loop/timers.h"

namespace tavorin {
namespace {

constexpr double boxWidth = 560;
constexpr double margin = 36;
constexpr double lineGap = 18;
constexpr double buttonHeight = 92;
constexpr double ruleWidth = 2;

constexpr Color paper = Color::of(0xf6f0e2);
constexpr Color ink = Color::of(0x2a211d);
constexpr Color rule = Color::of(0xd5cab2);
constexpr Color accent = Color::of(0xb5332a);

class Alert : public Group {
public:
    explicit Alert(const AlertOptions& options) {
        add(newRect(screen::size, Color::of(0x000000)), screen::center)->alpha = 0.5;
        blockTouches();
        everyFrame({*this, [this] { toFront(); }});  // Even above what keeps itself in front.

        box_ = add(newGroup());
        addText(options.title, 32, Font::bold);
        addText(options.message, 28, Font::regular);
        height_ += margin - lineGap;
        addButtons(options.buttons);
        box_->add(newRoundedRect({boxWidth, height_}, 20, paper), {0, height_ / 2})->toBack();
        box_->setPosition(screen::center - Point(0, height_ / 2));
    }

private:
    void addText(std::string_view text, double size, Font font) {
        if (text.empty()) return;
        const TextStyle style{
            .size = size, .color = ink, .width = boxWidth - 2 * margin, .align = Align::center, .font = font};
        height_ += box_->add(newText(text, style), {0, height_}, anchor::top)->height() + lineGap;
    }

    void addButtons(const std::vector<AlertButton>& buttons) {
        box_->add(newRect({boxWidth, ruleWidth}, rule), {0, height_});
        const double y = height_ + buttonHeight / 2;
        double left = -boxWidth / 2;
        for (const AlertButton& button : buttons) {
            const Size size(boxWidth / static_cast<double>(buttons.size()), buttonHeight);
            if (&button != &buttons.front()) box_->add(newRect({ruleWidth, buttonHeight}, rule), {left, y});
            const Ref<Group> cell = box_->add(newGroup(), {left + size.width / 2, y});
            cell->add(newSensor(size));
            cell->add(newText(button.caption, {.size = 30, .color = accent}));
            cell->onTap({*this, [this, onPress = button.onPress] {
                             remove();
                             onPress();
                         }});
            left += size.width;
        }
        height_ += buttonHeight;
    }

    Ref<Group> box_;
    double height_ = margin;  // Of what has been laid out so far.
};

}  // namespace

Ref<Group> showAlert(const AlertOptions& options) {
    return stage().add(make<Alert>(options));
}

}  // namespace tavorin
