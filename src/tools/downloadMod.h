#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/module.h"

namespace tavorin {

enum class DownloadPhase {
    progress,
    ended,     ///< The file is on the device.
    complete,  ///< Of an image archive only: it is unpacked as well.
    failed,    ///< Nothing more will come.
};

struct DownloadEvent {
    DownloadPhase phase;
    std::int64_t bytesTransferred = 0;
    std::int64_t bytesEstimated = 0;  ///< 0 when unknown.
};

using DownloadListener = Callback<void(const DownloadEvent&)>;

enum class ProgressEvents { unwanted, wanted };

/// Fetches files into the documents folder, one at a time.
class DownloadQueue : public Module<DownloadQueue> {
public:
    /// An address that is queued already gains the listener, and keeps its first path and its first wish for progress.
    void addDownloadTask(const std::string& url, const std::string& filePath, DownloadListener listener,
                         ProgressEvents progress = ProgressEvents::unwanted);

private:
    struct Task {
        std::string url;
        std::string filePath;
        bool isProgress;
        std::vector<DownloadListener> tCallBack;
    };

    void startNext();
    void end(const DownloadEvent& event);

    std::deque<Task> tasks_;  // The front one is under way.
};

inline DownloadQueue& downloadMod() {
    return DownloadQueue::instance();
}

/// Tells each listener, whatever becomes of the others. The list is a copy, since a listener may add to the original.
void notifyAll(std::vector<DownloadListener> listeners, const DownloadEvent& event);

}  // namespace tavorin
