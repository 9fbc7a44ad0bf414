/*
 * Runs downloads strictly one after another: the front task is the one under way, and it stays in
 * front until end() removes it, starts the next and tells the listeners. Callbacks from the HTTP
 * layer therefore find their task at the front without an identifier.
 */
#include "tools/downloadMod.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/folders.h"
#include "engine/net/http.h"

namespace tavorin {

void notifyAll(std::vector<DownloadListener> listeners, const DownloadEvent& event) {
    for (const DownloadListener& listener : listeners) guarded([&] { listener(event); });
}

void DownloadQueue::addDownloadTask(const std::string& url, const std::string& filePath, DownloadListener listener,
                                    ProgressEvents progress) {
    if (!files::isContainedName(filePath)) throw std::invalid_argument(filePath + " is outside the documents folder");
    // Tasks are matched by address alone, whether waiting or under way.
    if (const auto queued = std::ranges::find(tasks_, url, &Task::url); queued != tasks_.end()) {
        queued->tCallBack.push_back(std::move(listener));
        return;
    }
    tasks_.push_back({.url = url,
                      .filePath = filePath,
                      .isProgress = progress == ProgressEvents::wanted,
                      .tCallBack = {std::move(listener)}});
    // A size of 1 means the queue was idle. Otherwise end() will reach this task in its turn.
    if (tasks_.size() == 1) startNext();
}

void DownloadQueue::startNext() {
    const auto onResponse = [this](const HttpResponse& response) {
        const auto size = std::ssize(response.body);
        end(response.isSuccess() ? DownloadEvent{DownloadPhase::ended, size, size}
                                 : DownloadEvent{DownloadPhase::failed});
    };
    const auto onProgress = [this](HttpProgress progress) {
        const Task& task = tasks_.front();
        if (!task.isProgress) return;
        notifyAll(task.tCallBack, {DownloadPhase::progress, progress.received, progress.expected});
    };
    http().download(tasks_.front().url, folders().documents / tasks_.front().filePath, {*this, onResponse},
                    {*this, onProgress});
}

void DownloadQueue::end(const DownloadEvent& event) {
    // The queue moves on first, so that a listener can ask for the same address again.
    std::vector<DownloadListener> listeners = std::move(tasks_.front().tCallBack);
    tasks_.pop_front();
    // If this came after the listeners, one that added to an empty queue would start its download
    // there, and it would be started again here.
    if (!tasks_.empty()) startNext();
    notifyAll(std::move(listeners), event);
}

}  // namespace tavorin
