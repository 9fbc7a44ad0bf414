/*
 * Answers plain GET requests: the notice, the list of newer code patches, a feature's download or
 * else a file from the data folder, tried in that order. What is not found ends as a 404. A patch
 * is a zip file whose name without the extension is its version, and newestPatchVersion reads the
 * same list for the route data.
 */
#include "frame/site.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/io/files.h"

namespace tavorin::server {
namespace {

constexpr std::string_view downloadsPath = "/downloads/";

constexpr std::string_view noticePage = R"(<!DOCTYPE html>
<html lang="zh-Hant"><head><meta charset="utf-8"><title>公告</title></head><body>
<h1>【開服公告】</h1>
<p>各位大人安好！新區「初入仕途」今日開啟。自九品小吏起步，招門客、理政務、結良緣，終可位極人臣。</p>
<h2>【區服指引】</h2>
<p>23區 初入仕途：白手起家，有管家一路指點。</p>
<p>22區 位極人臣：上任即是重臣，門客成群，各處盡皆開放。</p>
<h2>【溫馨提示】</h2>
<p>本服只在這台電腦上運行，充值不收分文。適度遊戲益腦，沉迷遊戲傷身。</p>
</body></html>
)";

Response fileResponse(std::optional<std::string> content, std::string_view contentType) {
    if (!content) return {.status = 404, .body = "not found"};
    return {.body = std::move(*content), .contentType = std::string(contentType)};
}

/// Oldest first.
std::vector<std::string> patchVersions(const Server::Options& options) {
    if (options.dataFolder.empty()) return {};
    std::vector<std::string> versions;
    // Keeps the order in which files::list gives the names, and newestPatchVersion takes the last
    // of them.
    for (const Path name : files::list(options.dataFolder / "downloads/patches")) {
        if (name.extension() == ".zip") versions.push_back(name.stem());
    }
    return versions;
}

Response listPatches(const Server::Options& options, std::string_view query) {
    // "?ver=1.02" gives "1.02". Without a "=", find returns npos, adding 1 wraps to 0 and the
    // whole query is taken, so an empty query lists every patch.
    const std::string_view installed = query.substr(query.find('=') + 1);
    Json addresses = Json::array();
    for (const std::string& version : patchVersions(options)) {
        // Compares text and not numbers, so versions need parts of equal width: "1.09" sorts
        // before "1.10".
        if (version > installed)
            addresses.push(fmt::format("{}{}patches/{}.zip", options.origin, downloadsPath, version));
    }
    return {.body = Json::object({{"newVer", addresses}}).dump(), .contentType = "application/json"};
}

std::optional<std::string> readDownload(const Server::Options& options, std::string_view path) {
    if (options.dataFolder.empty() || !path.starts_with(downloadsPath)) return std::nullopt;
    const std::string_view name = path.substr(downloadsPath.size());
    // A name that is not contained gives nothing, which servePage answers with the same 404 as a
    // missing file.
    return files::isContainedName(name) ? files::read(options.dataFolder / "downloads" / name) : std::nullopt;
}

}  // namespace

Response servePage(const Server::Options& options, std::string_view pathAndQuery) {
    const std::string_view path = pathAndQuery.substr(0, pathAndQuery.find('?'));
    if (path == noticePath) return {.body = std::string(noticePage), .contentType = "text/html; charset=utf-8"};
    if (path == codeUpdatePath) return listPatches(options, pathAndQuery.substr(path.size()));
    for (const FeatureParts* feature : Feature::all()) {
        for (const auto& [prefix, content, contentType] : feature->downloads) {
            // The first matching prefix decides: when its content is missing the answer is a 404,
            // without a look into the data folder.
            if (path.starts_with(prefix)) return fileResponse(content(path.substr(prefix.size())), contentType);
        }
    }
    return fileResponse(readDownload(options, path), "application/octet-stream");
}

std::string newestPatchVersion(const Server::Options& options) {
    const std::vector<std::string> versions = patchVersions(options);
    return versions.empty() ? "" : versions.back();
}

}  // namespace tavorin::server
