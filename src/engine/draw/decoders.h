#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace tavorin {

/// A few threads, started once, that turn picture files into pixels. They touch nothing but the bytes they are given
/// and the pixels they hand back: the loop thread takes the results, and makes the textures.
class Decoders {
public:
    Decoders();
    ~Decoders();
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;

    /// Runs the work on one of the threads; what is still queued when they stop is not run, and its future is broken.
    /// `hurry` knows it by `key`.
    template <class Work>
    auto run(Work work, const void* key = nullptr, double size = 0) -> std::future<decltype(work())> {
        return queue(std::move(work), later_, key, size);
    }
    /// Runs the work before all that `run` has queued: what a frame waits for goes before what may be drawn later.
    /// Of such work, the largest `size` goes first: the frame waits for the last to end, and a large picture begun
    /// behind a dozen icons ended milliseconds after them all.
    template <class Work>
    auto runFirst(Work work, double size = 0) -> std::future<decltype(work())> {
        return queue(std::move(work), first_, nullptr, size);
    }
    /// Work that `run` queued with `key` and that has not started joins what `runFirst` queued, before the rest: what
    /// was asked for ahead is now waited for.
    void hurry(const void* key);

private:
    struct Job {
        std::function<void()> work;
        const void* key = nullptr;
        double size = 0;
    };

    template <class Work>
    auto queue(Work work, std::deque<Job>& line, const void* key, double size) -> std::future<decltype(work())> {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        {
            const std::scoped_lock lock(mutex_);
            line.push_back({[task] { (*task)(); }, key, size});
        }
        wake_.notify_one();
        return result;
    }
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> first_, later_;
    bool isStopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tavorin
