#include "engine/draw/pictureMemory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/draw/keptBlocks.h"

namespace tavorin {
namespace {

/// Set up with the allocators, and never destroyed: the driver may free textures as the program ends.
std::atomic<KeptBlocks*> pictureBlocks{nullptr};

/// Each thread would otherwise take a heap of its own, up to eight a core, and the threads that decode pictures side
/// by side are many: each heap kept some of what was freed on it, and a thousand changes of screen left up to 6 MB
/// more held than with a few heaps that all share. The allocator reads the limit once, as the first thread other than
/// the main one takes a heap, so it is set as the program is loaded.
const bool areHeapsShared = mallopt(M_ARENA_MAX, 4) == 1;

/// Below this, a texture's faults cost too little to be worth moving.
constexpr std::size_t smallestPrepared = 64 << 10;

/// Offers left untaken in a row after which the driver is taken not to want them.
constexpr int untakenEnough = 8;
std::atomic<int> untakenInARow{0};

thread_local TextureMemory* offered = nullptr;

/// Faults the block in with one call where the system can: a fault at a time costs twice as much.
void faultIn(void* block, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t within = reinterpret_cast<std::uintptr_t>(block) % page;
    if (madvise(static_cast<char*>(block) - within, roundedUp(within + size, page), MADV_POPULATE_WRITE) == 0) return;
#endif
    auto* bytes = static_cast<volatile unsigned char*>(block);
    for (std::size_t at = 0; at < size; at += 4096) bytes[at] = 0;
    bytes[size - 1] = 0;
}

}  // namespace

void tuneMemoryForPictures() {
    // On the heap they would fragment it without end, so each gets a mapping of its own.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    // What the graphics driver takes and frees in each frame it shows lies at the top of the heap: handed back to the
    // system as soon as it was free, it was faulted in afresh in the next frame, which cost the home at rest a fifth
    // of the loop thread's time. What stays free beyond this is handed back.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    const auto allocate = [](std::size_t size) {
        void* block = std::malloc(size);
        preferHugePages(block, size);
        return block;
    };
    SDL_SetMemoryFunctions(allocate, std::calloc, std::realloc, std::free);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // A screen's first frame takes some 20 MB of pixels and textures afresh, and frees about as much as its pictures go
    // up and older textures are dropped; keeping twice as much did no better. The sanitizers must see every block
    // freed, so there the heap serves them all.
    static auto* const blocks = new KeptBlocks(std::size_t{8} << 30, std::size_t{16} << 20);
    pictureBlocks.store(blocks, std::memory_order_release);
#endif
}

void* takePictureBlock(std::size_t size, std::size_t alignment) {
    KeptBlocks* blocks = pictureBlocks.load(std::memory_order_acquire);
    return blocks ? blocks->take(size, alignment) : nullptr;
}

bool givePictureBlock(void* block) {
    KeptBlocks* blocks = pictureBlocks.load(std::memory_order_acquire);
    return blocks && blocks->give(block);
}

void returnFreePages() {
    malloc_trim(0);
}

void preferHugePages(void* block, std::size_t size) {
    // The kept blocks have theirs chosen: a smaller block given a huge page would hold the whole of it.
    const KeptBlocks* blocks = pictureBlocks.load(std::memory_order_acquire);
    if (blocks && blocks->owns(block)) return;
    if (block && std::align(hugePage, hugePage, block, size)) madvise(block, size, MADV_HUGEPAGE);
}

TextureMemory TextureMemory::prepare(int width, int height) {
    // Rows of whole cache lines, and a whole number of the blocks of four rows that it draws in.
    const std::size_t size = roundedUp(std::size_t{4} * width, 64) * roundedUp(height, 4);
    TextureMemory memory;
    if (size < smallestPrepared || !isTaken()) return memory;
    // A large block starts on a huge page, and takes up the last one too where that wastes little.
    memory.size_ = suitsHugePages(size) ? roundedUp(size, hugePage) : size;
    const std::size_t alignment = size >= hugePage ? hugePage : 64;
    memory.block_ = takePictureBlock(memory.size_, alignment);
    if (!memory.block_) memory.block_ = memalign(alignment, memory.size_);
    if (!memory.block_) return {};
    preferHugePages(memory.block_, memory.size_);
    faultIn(memory.block_, memory.size_);
    return memory;
}

bool TextureMemory::isTaken() {
    return untakenInARow.load(std::memory_order_relaxed) < untakenEnough;
}

TextureMemory::TextureMemory(TextureMemory&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)), size_(std::exchange(other.size_, 0)) {}

TextureMemory& TextureMemory::operator=(TextureMemory&& other) noexcept {
    std::swap(block_, other.block_);
    std::swap(size_, other.size_);
    return *this;
}

TextureMemory::~TextureMemory() {
    if (!givePictureBlock(block_)) std::free(block_);
}

TextureMemory::Offer::Offer(TextureMemory* memory) : memory_(memory && *memory ? memory : nullptr) {
    offered = memory_;
}

TextureMemory::Offer::~Offer() {
    offered = nullptr;
    if (!memory_) return;
    if (*memory_) {
        untakenInARow.fetch_add(1, std::memory_order_relaxed);
    } else {
        untakenInARow.store(0, std::memory_order_relaxed);
    }
}

void* takeOfferedMemory(std::size_t size, std::size_t alignment) {
    TextureMemory* memory = offered;
    // The driver asks for small blocks of its own as it makes a texture; only the texture's own takes this.
    if (!memory || size > memory->size_ || size <= memory->size_ / 2 ||
        reinterpret_cast<std::uintptr_t>(memory->block_) % alignment != 0) {
        return nullptr;
    }
    offered = nullptr;
    memory->size_ = 0;
    return std::exchange(memory->block_, nullptr);
}

}  // namespace tavorin

/// The software graphics driver keeps each texture in a block that it aligns itself, and takes it through here, as the
/// program's own symbol comes before the C library's. A screen's first frame faults its textures in: page by page, that
/// costs more than drawing it, so the memory of a texture is offered ready where it can be, and large blocks prefer
/// huge pages, as the pictures' own blocks do.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    if (void* ready = tavorin::takeOfferedMemory(size, alignment)) {
        *block = ready;
        return 0;
    }
    if (void* kept = tavorin::takePictureBlock(size, alignment)) {
        *block = kept;
        return 0;
    }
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

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" void __libc_free(void* block);  // NOLINT(bugprone-reserved-identifier): the C library names it so.

/// The driver frees its textures here, and the kept blocks among them are kept; all else goes to the C library's own.
/// Nothing resizes a texture's memory, so `realloc` is left to it.
extern "C" void free(void* block) {
    if (!tavorin::givePictureBlock(block)) __libc_free(block);
}
#endif
