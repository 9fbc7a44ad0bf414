#include "hotModel/hotMod.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/display/stage.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"
#include "engine/system/device.h"
#include "engine/widgets/alert.h"
#include "gamelib/gNet.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/updateDownload.h"
#include "hotModel/requireFix.h"
#include "ui/module/maskLayer.h"
#include "util/numlib.h"
#include "util/text.h"

namespace tavorin {
namespace {

Path patchFolder() {
    return folders().documents / "patch";
}

std::string fileNameOf(const std::string& url) {
    return url.substr(url.rfind('/') + 1);
}

std::string megabytes(std::int64_t bytes) {
    return numlib::text(numlib::numPointTwo(static_cast<double>(bytes) / 1024 / 1024));
}

bool isPatchFile(std::string_view name) {
    return name.ends_with("crc");
}

bool isSignature(std::string_view name) {
    return name.ends_with(security::signatureExtension);
}

}  // namespace

HotMod::HotMod(const Settings& settings, std::string_view codeVersion)
    : keys_(security::Keys::of(settings)), timever_(codeVersion) {
    if (codeVersion.empty()) throw std::invalid_argument("please init current code ver");
    files::makeFolder(patchFolder());
    for (const std::string& name : files::list(patchFolder())) {
        if (isPatchFile(name) && name > codeVersion) readPatch(patchFolder() / name);
    }
    for (const auto& [moduleName, code] : patchedCode_) requireFix(moduleName, code);
}

void HotMod::readPatch(const Path& file) {
    const auto content = security::readVerifiedPatch(file, keys_);
    if (!content) return logs::debug(fmt::format("the patch {} does not verify", file.filename().string()));
    const Json modules = Json::parse(*content).value_or(Json());
    for (const auto& [moduleName, code] : modules.members()) patchedCode_[moduleName] = code.asText();
    timever_ = file.stem();
}

void HotMod::checkCodeVersion(const std::string& hotVersion) {
    if (Json(hotVersion).asNumber() <= Json(timever_).asNumber()) return;
    discard(box_);
    box_ = gUI::updateDownload({.len = 1, .listener = {*this, [this, hotVersion] { requestArchiveList(hotVersion); }}});
}

void HotMod::requestArchiveList(const std::string& hotVersion) {
    gNet().showLoading();
    http().get(updateServerUrl + "?timever=" + timever_,
               {*this, [this, hotVersion](const HttpResponse& response) { receiveArchiveList(response, hotVersion); }});
}

void HotMod::receiveArchiveList(const HttpResponse& response, const std::string& hotVersion) {
    gNet().hideLoading();
    const Json reply = Json::parse(response.body).value_or(Json());
    if (!response.isSuccess() || !reply.has("newVer")) {
        return offerRetry("網絡連接錯誤", "是否重新連接？",
                          {*this, [this, hotVersion] { checkCodeVersion(hotVersion); }});
    }
    downLoadNewVer(reply.each("newVer", [](const Json& url) { return url.asText(); }));
}

void HotMod::downLoadNewVer(std::vector<std::string> archiveUrls) {
    archiveUrls_ = std::move(archiveUrls);
    if (archiveUrls_.empty()) return discard(box_);
    download(0);
}

void HotMod::download(std::size_t index) {
    if (index >= archiveUrls_.size()) {
        gUI::showTextOption(
            {.texts = {"下載完成，請重啟游戲！"}, .showType = gUI::ShowType::okOnly, .okListener = exitAction()});
        return;
    }
    const std::string name = fileNameOf(archiveUrls_[index]);
    if (!files::isContainedName(name)) return showInstallFailure();
    mask_ = stage().add(ui::newMaskLayer());
    gNet().showLoading();
    http().download(archiveUrls_[index], folders().temporary / name,
                    {*this, [this, index](const HttpResponse& response) { finishDownload(index, response); }},
                    {*this, [this, index](HttpProgress progress) { showProgress(index, progress); }});
}

void HotMod::showProgress(std::size_t index, HttpProgress progress) {
    gNet().hideLoading();
    if (!box_) return;
    box_->txtTip->setText(fmt::format("總文件數：{}/{}", index + 1, archiveUrls_.size()));
    box_->txtTip2->setText(
        fmt::format("正在下載：({}M/{}M)", megabytes(progress.received), megabytes(progress.expected)));
    box_->imgProgress.setValue(progress.fraction() * 100);
}

void HotMod::finishDownload(std::size_t index, const HttpResponse& response) {
    gNet().hideLoading();
    discard(mask_);
    if (!response.isSuccess()) {
        return offerRetry("下載失敗", "是否重新載失敗？", {*this, [this, index] { download(index); }});
    }
    unZipPatch(fileNameOf(archiveUrls_.at(index)), {*this, [this, index] { download(index + 1); }});
}

void HotMod::unZipPatch(const std::string& archiveName, Action onInstalled) {
    if (!files::isContainedName(archiveName) || !install(folders().temporary / archiveName))
        return showInstallFailure();
    onInstalled();
}

bool HotMod::install(const Path& archive) const {
    const ScratchFolder unpacked(folders().temporary);
    auto names = zip::extract(archive, unpacked.path()).value_or(std::vector<std::string>());
    // A second signature could only be meant to spoil that of an installed patch.
    if (std::ranges::count_if(names, isPatchFile) != 1 || std::ranges::count_if(names, isSignature) != 1) return false;

    // The patch file goes last, so that it is present only when the rest is in place.
    std::iter_swap(std::ranges::find_if(names, isPatchFile), names.end() - 1);
    if (Path(names.back()).has_parent_path() || !security::readVerifiedPatch(unpacked.path() / names.back(), keys_))
        return false;
    return std::ranges::all_of(
        names, [&](const std::string& name) { return moveFile(unpacked.path() / name, patchFolder() / name); });
}

bool HotMod::moveFile(const Path& source, const std::string& destination) {
    return files::move(source, common::replaceAll(destination, "\\\\", "/"));
}

void HotMod::offerRetry(std::string title, std::string question, Action retry) const {
    showAlert({.title = std::move(title),
               .message = std::move(question),
               .buttons = {{"確定", std::move(retry)}, {"取消", exitAction()}}});
}

void HotMod::showInstallFailure() {
    showAlert({.title = "補丁更新", .message = "補丁安裝失敗！請重啟游戲！", .buttons = {{"確定", exitAction()}}});
}

Action HotMod::exitAction() const {
    return {*this, [] { device().requestExit(); }};
}

}  // namespace tavorin
