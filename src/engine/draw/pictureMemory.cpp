#include "engine/draw/pictureMemory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <memory>

namespace tavorin {

void tuneMemoryForPictures() {
    // On the heap they would fragment it without end, so each gets a mapping of its own.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    const auto allocate = [](std::size_t size) {
        void* block = std::malloc(size);
        preferHugePages(block, size);
        return block;
    };
    SDL_SetMemoryFunctions(allocate, std::calloc, std::realloc, std::free);
}

void preferHugePages(void* block, std::size_t size) {
    constexpr std::size_t hugePage = 2 << 20;
    if (block && std::align(hugePage, hugePage, block, size)) madvise(block, size, MADV_HUGEPAGE);
}

}  // namespace tavorin
