#include "engine/draw/pictureMemory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

namespace tavorin {
namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;
/// Below this, a block is neither faulted in ahead nor offered: a small texture's memory faults in quickly.
constexpr std::size_t leastFaulted = std::size_t{256} << 10;
/// What the graphics driver asks of its textures' blocks, so that a block of pixels can serve as one.
constexpr std::size_t textureAlignment = 64;

void preferHugePagesWithin(void* block, std::size_t size) {
    if (block && std::align(hugePage, hugePage, block, size)) madvise(block, size, MADV_HUGEPAGE);
}

/// The block that the loop thread offers to the allocation it is about to cause, and whether it was taken.
struct Offer {
    void* block;
    std::size_t bytes;
    bool isTaken = false;
};
std::mutex offerGuard;
Offer* offer = nullptr;

/// The offered block, if it serves this request; it is then taken.
void* takeOffered(std::size_t alignment, std::size_t size) {
    if (size < leastFaulted) return nullptr;
    const std::scoped_lock lock(offerGuard);
    if (!offer || offer->isTaken || size > offer->bytes || size < offer->bytes - offer->bytes / 4 ||
        reinterpret_cast<std::uintptr_t>(offer->block) % alignment != 0) {
        return nullptr;
    }
    offer->isTaken = true;
    return offer->block;
}

}  // namespace

void tuneMemoryForPictures() {
    // On the heap they would fragment it without end, so each gets a mapping of its own.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    // Not in whole huge pages: the library's renderer also takes blocks of vertices, frame after frame.
    const auto allocate = [](std::size_t size) {
        void* block = std::malloc(size);
        preferHugePagesWithin(block, size);
        return block;
    };
    SDL_SetMemoryFunctions(allocate, std::calloc, std::realloc, std::free);
}

void returnFreePages() {
    malloc_trim(0);
}

void* allocatePixels(std::size_t bytes) {
    if (bytes < leastFaulted) return std::malloc(bytes);
    // Whole in huge pages where rounding up to them wastes little: they fault in several times faster, and unmap
    // many times faster, than small ones.
    const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
    if (rounded - bytes <= bytes / 8) {
        void* block = memalign(hugePage, rounded);
        if (block) madvise(block, rounded, MADV_HUGEPAGE);
        return block;
    }
    void* block = memalign(textureAlignment, bytes);
    preferHugePagesWithin(block, bytes);
    return block;
}

FaultedBlock FaultedBlock::forTexture(int width, int height) {
    // The driver pads a texture's rows and columns; a multiple of 64 of each covers what it adds.
    const auto padded = [](int texels) { return (static_cast<std::size_t>(texels) + 63) / 64 * 64; };
    const std::size_t bytes = 4 * padded(width) * padded(height);
    return bytes < leastFaulted ? FaultedBlock() : FaultedBlock(bytes);
}

FaultedBlock::FaultedBlock(std::size_t bytes) : block_(allocatePixels(bytes)) {
    if (!block_) return;
    bytes_ = malloc_usable_size(block_);
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t at = 0; at < bytes_; at += page) static_cast<volatile char*>(block_)[at] = 0;
}

FaultedBlock::FaultedBlock(FaultedBlock&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

FaultedBlock& FaultedBlock::operator=(FaultedBlock&& other) noexcept {
    std::swap(block_, other.block_);
    std::swap(bytes_, other.bytes_);
    return *this;
}

FaultedBlock::~FaultedBlock() {
    std::free(block_);
}

void FaultedBlock::offerWhile(const std::function<void()>& make) {
    if (!block_) return make();
    Offer offered{block_, bytes_};
    {
        const std::scoped_lock lock(offerGuard);
        offer = &offered;
    }
    make();
    const std::scoped_lock lock(offerGuard);
    offer = nullptr;
    if (offered.isTaken) {
        block_ = nullptr;
        bytes_ = 0;
    }
}

}  // namespace tavorin

/// The software graphics driver keeps each texture in a block that it aligns itself, and takes it through here, as the
/// program's own symbol comes before the C library's. A screen's first frame faults its textures in: page by page, that
/// costs more than drawing it, so a texture takes a block faulted in ahead where one is offered, and large blocks
/// prefer huge pages, as the pictures' own blocks do.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    if (void* offered = tavorin::takeOffered(alignment, size)) {
        *block = offered;
        return 0;
    }
    const int error = errno;
    void* aligned = memalign(alignment, size);
    if (!aligned && size > 0) {
        errno = error;  // It tells of a failure by what it returns alone.
        return ENOMEM;
    }
    tavorin::preferHugePagesWithin(aligned, size);
    *block = aligned;
    return 0;
}
