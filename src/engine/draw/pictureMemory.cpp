#include "engine/draw/pictureMemory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cerrno>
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

void returnFreePages() {
    malloc_trim(0);
}

void preferHugePages(void* block, std::size_t size) {
    constexpr std::size_t hugePage = 2 << 20;
    if (block && std::align(hugePage, hugePage, block, size)) madvise(block, size, MADV_HUGEPAGE);
}

}  // namespace tavorin

/// The software graphics driver keeps each texture in a block that it aligns itself, and takes it through here, as the
/// program's own symbol comes before the C library's. A screen's first frame faults its textures in: page by page, that
/// costs more than drawing it, so large blocks prefer huge pages, as the pictures' own blocks do.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    const int error = errno;
    void* aligned = memalign(alignment, size);
    if (!aligned && size > 0) {
        errno = error;  // It tells of a failure by what it returns alone.
        return ENOMEM;
    }
    tavorin::preferHugePages(aligned, size);
    *block = aligned;
    return 0;
}
