#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/ref.h"
#include "engine/net/http.h"
#include "hotModel/security.h"

namespace tavorin {

class Node;
namespace gUI {
class UpdateDownload;
}

inline constexpr std::string_view builtInCodeVersion = "201703141528";

/// The code patches in the documents folder, and the update that fetches newer ones. A patch takes effect at the next
/// start.
class HotMod : public Module<HotMod> {
public:
    /// Puts every verified patch from `codeVersion` on in force, so it comes before whatever reads a data module.
    explicit HotMod(const Settings& settings, std::string_view codeVersion = builtInCodeVersion);

    /// The code version in force.
    const std::string& timever() const { return timever_; }
    /// The patched code, by module name.
    const std::map<std::string, std::string>& tPackageContentCache() const { return patchedCode_; }

    /// Set from the route before each check.
    std::string updateServerUrl;

    /// Offers the update when the route's version is newer than the one in force.
    void checkCodeVersion(const std::string& hotVersion);
    /// Downloads and installs the archives in turn, then asks for the restart.
    void downLoadNewVer(std::vector<std::string> archiveUrls);
    /// Installs an archive of the temporary folder. One that is refused changes nothing and leads to the exit.
    void unZipPatch(const std::string& archiveName, Action onInstalled);
    /// Makes the missing folders, reading a doubled backslash as "/".
    static bool moveFile(const Path& source, const std::string& destination);

private:
    void readPatch(const Path& file);
    void requestArchiveList(const std::string& hotVersion);
    void receiveArchiveList(const HttpResponse& response, const std::string& hotVersion);
    void download(std::size_t index);
    void showProgress(std::size_t index, HttpProgress progress);
    void finishDownload(std::size_t index, const HttpResponse& response);
    bool install(const Path& archive) const;
    void offerRetry(std::string title, std::string question, Action retry) const;
    void showInstallFailure();
    Action exitAction() const;

    security::Keys keys_;
    std::string timever_;
    std::map<std::string, std::string> patchedCode_;
    std::vector<std::string> archiveUrls_;
    Ref<gUI::UpdateDownload> box_;
    Ref<Node> mask_;
};

inline HotMod& hotMod() {
    return HotMod::instance();
}

}  // namespace tavorin
