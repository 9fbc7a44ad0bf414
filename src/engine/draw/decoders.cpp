#include "engine/draw/decoders.h"

#include <SDL.h>

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace tavorin {
namespace {

/// The cores that this process may run on, which may be fewer than the machine has.
unsigned usableCores() {
#ifdef __linux__
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(CPU_COUNT(&cores));
#endif
    return std::thread::hardware_concurrency();
}

}  // namespace

Decoders::Decoders() {
    // Starting a thread for each picture costs more than decoding a small one, on a busy machine most of all. One core
    // is left to the loop thread, which makes the textures meanwhile.
    const unsigned count = std::clamp(usableCores(), 2u, 6u) - 1;
    for (unsigned each = 0; each < count; ++each) threads_.emplace_back([this] { serve(); });
}

Decoders::~Decoders() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
        first_.clear();
        later_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Decoders::hurry(const void* key) {
    const std::scoped_lock lock(mutex_);
    // Of a picture's texture dropped while it was queued, and made again at the same place, both go.
    for (auto job = later_.begin(); job != later_.end();) {
        if (job->key != key) {
            ++job;
            continue;
        }
        first_.push_back(std::move(*job));
        job = later_.erase(job);
    }
}

void Decoders::serve() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return isStopping_ || !first_.empty() || !later_.empty(); });
            // A failed decode leaves its message in storage that the library frees only for threads of its own.
            if (isStopping_) return SDL_TLSCleanup();
            auto& line = first_.empty() ? later_ : first_;
            const auto next = &line == &first_ ? std::ranges::max_element(line, {}, &Job::size) : line.begin();
            work = std::move(next->work);
            line.erase(next);
        }
        work();
    }
}

}  // namespace tavorin
