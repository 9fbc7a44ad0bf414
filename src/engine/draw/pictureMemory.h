#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>

namespace tavorin {

/// Sets the allocators up for pictures, which are large, short-lived and decoded on many threads.
void tuneMemoryForPictures();

/// Hands back to the system the pages that the heaps hold free among blocks still in use, as those of small textures
/// dropped. It takes a millisecond or more: not for the loop thread.
void returnFreePages();

/// A block for pixels about to be written, freed with `std::free`. Faulting it in page by page can take longer than
/// decoding into it, so a large one takes huge pages.
void* allocatePixels(std::size_t bytes);

/// Gives containers of pixels the blocks of `allocatePixels`.
template <class Value>
struct PictureAllocator {
    using value_type = Value;
    PictureAllocator() = default;
    template <class Other>
    explicit PictureAllocator(const PictureAllocator<Other>& /*other*/) {}
    Value* allocate(std::size_t count) {
        if (void* block = allocatePixels(count * sizeof(Value))) return static_cast<Value*>(block);
        throw std::bad_alloc();
    }
    void deallocate(Value* block, std::size_t /*count*/) { std::free(block); }
    bool operator==(const PictureAllocator& /*other*/) const = default;
};

/// Memory for a texture, its pages faulted in on a decoding thread before the loop thread makes the texture: the
/// software graphics driver clears a new texture's memory, and faulting it in there cost more than uploading the
/// picture. Freed if no texture takes it.
class FaultedBlock {
public:
    FaultedBlock() = default;
    /// Enough for the driver's texture of a picture of this size; nothing for a small one, which faults in quickly.
    static FaultedBlock forTexture(int width, int height);
    FaultedBlock(FaultedBlock&& other) noexcept;
    FaultedBlock& operator=(FaultedBlock&& other) noexcept;
    FaultedBlock(const FaultedBlock&) = delete;
    FaultedBlock& operator=(const FaultedBlock&) = delete;
    ~FaultedBlock();

    /// Runs `make` with the block offered to the first aligned allocation, on any thread, that it suits: one for
    /// at most its size and no less than three quarters of it.
    void offerWhile(const std::function<void()>& make);
    /// Where it lies; nothing once an allocation has taken it.
    [[nodiscard]] const void* block() const { return block_; }

private:
    explicit FaultedBlock(std::size_t bytes);

    void* block_ = nullptr;
    std::size_t bytes_ = 0;
};

}  // namespace tavorin
