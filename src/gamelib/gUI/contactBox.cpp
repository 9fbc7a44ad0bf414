/*
 * Builds two popups that show lines of text in a scrolling list over a layout read from JSON. The
 * base constructor loads the layout and wires its close picture; each derived constructor then
 * fills the list through addLines and calls popIn last. One box composes its lines from
 * contactLines and the runtime settings, the other takes them from its caller.
 */
#include "gamelib/gUI/contactBox.h"

#include "data/runtimeData.h"
#include "gamelib/taps.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

struct ListStyle {
    Size size;
    TextStyle text;
    Point start;
    double gap = 0;
};

constexpr ListStyle contentUsList{.size = {550, 240}, .text = {.size = 26, .width = 450}, .start = {50, 30}, .gap = 10};
constexpr ListStyle serviceList{.size = {520, 338}, .text = {.size = 28, .width = 510, .height = 70}, .start = {5, 30}};

void addLines(ui::Layout& layout, const std::vector<std::string>& lines, const ListStyle& style) {
    const auto list = layout.add(newScrollView({.size = style.size}), layout.f<Node>("imgWell")->position());
    Point next = style.start;
    for (const std::string& line : lines) {
        // The height of the text just added moves the next one down, so wrapped lines do not
        // overlap: from y 30, a text 60 high with gap 10 puts the next at 100.
        next.y += list->add(newText(line, style.text), next, anchor::topLeft)->height() + style.gap;
    }
}

}  // namespace

std::vector<std::string> contactLines() {
    return {"Facebook聯繫：Tavorin國際版", "郵箱聯繫：" + runtimeData().settings.supportMail};
}

ContactBox::ContactBox(std::string_view layoutPath, double shade)
    : Popup(shade), layout_(panel().add(ui::load(layoutPath), screen::center)) {
    gFunc::setTap(*layout_->f<Node>("imgClose"), closeAction());
}

ContentUsBox::ContentUsBox() : ContactBox("assets/json/default/contentUs.json", 0.5) {
    std::vector<std::string> lines = contactLines();
    lines.push_back("Facebook主页链接：" + runtimeData().settings.supportPage);
    addLines(*layout_, lines, contentUsList);
    layout_->f<ui::Button>("btnBottom")->onRelease = withClick({*this, [this] { remove(); }});
    popIn();
}

ServiceBox::ServiceBox(const std::vector<std::string>& lines) : ContactBox("assets/json/default/service.json", 0.6) {
    addLines(*layout_, lines, serviceList);
    popIn();
}

}  // namespace tavorin::gUI
