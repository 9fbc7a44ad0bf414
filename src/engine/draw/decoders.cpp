#include "engine/draw/decoders.h"

#include <SDL.h>

#include <algorithm>

namespace tavorin {

Decoders::Decoders() {
    // Starting a thread for each picture costs more than decoding a small one, on a busy machine most of all.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 6u) - 1;
    for (unsigned each = 0; each < count; ++each) threads_.emplace_back([this] { serve(); });
}

Decoders::~Decoders() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Decoders::serve() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return isStopping_ || !queue_.empty(); });
            // A failed decode leaves its message in storage that the library frees only for threads of its own.
            if (isStopping_) return SDL_TLSCleanup();
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        work();
    }
}

}  // namespace tavorin
