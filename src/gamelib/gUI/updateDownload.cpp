/*
 * Asks the player to agree to a download, then turns the same box into a progress display. The
 * agree button is the only way from the first state to the second: it is discarded, the caller's
 * listener runs, and the texts are moved to make room for the bar.
 */
#include "gamelib/gUI/updateDownload.h"

#include <fmt/format.h>

#include "gamelib/gUI/commonButton.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::gUI {

UpdateDownload::UpdateDownload(const UpdateDownloadOptions& options) {
    add(ui::newMaskLayer(0.7));
    box_ = add(newGroup(), screen::center);
    box_->add(ui::newSprite9Image("assets/image/image9/image9.png", {630, 350}));
    box_->add(ui::newSprite9Image("assets/image/image9/image4.png", {620, 340}));
    well_ = box_->add(ui::newSprite9Image("assets/image/image9/image24.png", {520, 140}, 20), {0, -40});
    box_->add(newImage("assets/image/image9/image5.png"), {0, -165});
    box_->add(newImage("assets/image/title/title136.png"), {0, -165});
    txtTip = box_->add(newText("發現更新包需要下載", {.size = 26}), {0, -70});
    txtTip2 = box_->add(newText("(建議在WIFI環境下更新)", {.size = 26}), {0, -20});

    // The options are copied, since the button is released long after the constructor's argument
    // is gone.
    const Action agree{*this, [this, options] {
                           discard(button_);
                           options.listener();
                           // Comes after the listener, so a text that the listener sets on the
                           // tips while it runs is replaced here.
                           showProgress(options.len);
                       }};
    button_ = box_->add(createCommonButton({.text = "確定", .onRelease = agree}), {0, 100});
    animations::popIn(*box_);
}

void UpdateDownload::showProgress(int fileCount) {
    txtTip->setText(fmt::format("總文件數：1/{}", fileCount));
    // These shifts are relative and must happen once, which the discarded button ensures. The
    // first tip goes from -70 to -90, the second from -20 to 0 and the well from -40 to 30, with
    // the bar at 60.
    txtTip->y -= 20;
    well_->y += 70;
    txtTip2->setText("正在下載：");
    txtTip2->y += 20;
    box_->add(ui::newSprite9Image("assets/image/progress/progress2_bg1.png", {500, 0}), {0, 60});
    imgProgress = pakProgress(box_->add(ui::newSprite9Image("assets/image/progress/progress2.png", {490, 0}), {0, 60}));
}

Ref<UpdateDownload> updateDownload(const UpdateDownloadOptions& options) {
    return stage().add(make<UpdateDownload>(options));
}

}  // namespace tavorin::gUI
