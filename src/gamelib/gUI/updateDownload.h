#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gamelib/gUI/maskedBar.h"

namespace tavorin::gUI {

struct UpdateDownloadOptions {
    /// The number of files.
    int len = 1;
    /// When the player agrees to the download.
    Action listener;
};

/// Announces a code update and then shows its progress, which the caller writes into the three fields. Nothing in it
/// closes it.
class UpdateDownload : public Group {
public:
    explicit UpdateDownload(const UpdateDownloadOptions& options);

    Ref<Text> txtTip;
    Ref<Text> txtTip2;
    /// Does nothing until the player has agreed.
    MaskedBar imgProgress;

private:
    void showProgress(int fileCount);

    Ref<Group> box_;
    Ref<Node> well_;
    Ref<Node> button_;
};

/// Shows it on top of the display.
Ref<UpdateDownload> updateDownload(const UpdateDownloadOptions& options);

}  // namespace tavorin::gUI
