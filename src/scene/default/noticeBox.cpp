#include "scene/default/noticeBox.h"

#include "engine/widgets/webView.h"
#include "ui/ui.h"

namespace tavorin::login {
namespace {

constexpr Size pageSize{609, 601};
constexpr Point pageCentre{375, 697};
constexpr TextStyle ink{.size = 26, .color = Color::of(0x4a2c1c)};

}  // namespace

NoticeBox::NoticeBox(std::string url) : Popup(0.5) {
    const Bounds edge = panel().add(newImage("assets/image/bg/bg159.png"), screen::center)->bounds();
    panel().add(newImage("assets/image/title/title97.png"), {screen::center.x, edge.top + 35});
    panel().add(newImage("assets/image/login/paper.png", pageSize), pageCentre);
    const Action onClose = gUI::withClick({*this, [this] { close(); }});
    panel().insertWithTag("btnClose", ui::newButton({.image = "assets/image/button/btn7.png", .onRelease = onClose}),
                          {edge.right - 22, edge.top + 40});

    everyFrame({*this, [this] { toFront(); }});
    popIn({*this, [this, url = std::move(url)] {
               const auto page = add(make<WebView>(pageSize, ink), pageCentre);
               page->request(url);
               page_ = page;
           }});
}

void NoticeBox::close() {
    discard(page_);
    popOut();
}

}  // namespace tavorin::login
