// The welfare pages whose art the server names: fetched and unpacked on their first selection, then built from the
// documents folder.

#include "gamelib/cache/gFileCache.h"
#include "gamelib/clipboard.h"
#include "gamelib/downloadProgress.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/spinner.h"
#include "scene/active/hub.h"
#include "scene/active/welfareTables.h"
#include "tools/downloadMod.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

void redrawLabel(Hub& hub, int welfareID) {
    const auto found = hub.tRefreshTip.find(welfareID);
    if (found != hub.tRefreshTip.end()) found->second();
}

/// The page, but only while its tab is still the one selected: art that comes late builds nothing over another page.
void buildIfSelected(Hub& hub, int index) {
    if (hub.current == index) servantWelfare(hub, index);
}

}  // namespace

void servantWelfare(Hub& hub, int index) {
    const WelfareRow* row = welfareRow(hub.row(index).sub);
    if (!row) return;
    const int id = row->welfareID;
    hub.gTitle.add(newImage(gFileCache().welfarePicture(id, "title.png")), {screen::width / 2, pageTop + 40});
    const auto background =
        hub.page.add(newImage(gFileCache().welfarePicture(id, "bg.png")), {pageSize.width / 2, 0}, anchor::top);
    background->setSize(pageSize);
    hub.page.add(newText(row->welfareNotes, {.size = 26, .width = 640, .align = Align::center}), {375, 780});
    hub.page.add(newText(row->value, {.size = 30, .color = gColor::deepYellow}), {375, 880});
    if (!row->isShowCopy) return;
    const auto copy = hub.page.add(gUI::createCommonButton({.path = "assets/image/button/btn_welfare.png",
                                                            .pathOver = "assets/image/button/btn_welfare_over.png"}),
                                   {375, 990});
    copy->btn->onRelease = {*copy, [value = row->value] {
                                gMusic().playEffect("button");
                                gUI::toast("已复制");
                                gFunc::copyToClipboard(value);
                            }};
}

void loadWelfarePage(Hub& hub, int index) {
    const WelfareRow* row = welfareRow(hub.row(index).sub);
    if (!row) return;
    const int id = row->welfareID;
    if (hub.loading.contains(id)) return void(gUI::toast(" 正在加载资源！"));
    if (gFileCache().isWelfareSame(id, row->welfareVer)) return servantWelfare(hub, index);

    hub.loading.insert(id);
    // Weak handles: a redraw of the tab bar empties the overlay, and the events must not write to what it held.
    auto bar = std::make_shared<Weak<DownloadProgress>>();
    const DownloadListener listener{
        hub.overlay, [&hub, index, id, bar](const DownloadEvent& event) {
            switch (event.phase) {
                case DownloadPhase::progress:
                    if (*bar && event.bytesEstimated > 0)
                        (*bar)->setProgressValue(100.0 * event.bytesTransferred / event.bytesEstimated);
                    return;
                case DownloadPhase::ended:
                    if (*bar) (*bar)->setProgressValue(100);
                    gUI::toast(" 下载完成！");
                    return;
                case DownloadPhase::complete:
                    hub.loading.erase(id);
                    gUI::toast(" 加载完成！");
                    redrawLabel(hub, id);
                    return buildIfSelected(hub, index);
                case DownloadPhase::failed:
                    // The next selection tries again.
                    hub.loading.erase(id);
                    redrawLabel(hub, id);
                    return;
            }
        }};
    const bool isDownloading = gFileCache().loadWelfareZip(row->welfareUrl, id, row->welfareVer, listener);
    if (!isDownloading) return;
    gUI::toast(" 准备下载！");
    redrawLabel(hub, id);
    const auto progress = hub.overlay.add(createDownloadProgress(), {0, screen::height - 10}, anchor::left);
    progress->setMaxProgress(100);
    *bar = Weak(*progress);
    hub.overlay.add(gUI::createLoading(), screen::center);
}

}  // namespace tavorin::active
