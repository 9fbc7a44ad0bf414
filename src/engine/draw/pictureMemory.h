#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace tavorin {

/// Sets the allocators up for pictures, which are large, short-lived and decoded on many threads.
void tuneMemoryForPictures();

/// Hands back to the system the pages that the heaps hold free among blocks still in use, as those of small textures
/// dropped. It takes a millisecond or more: not for the loop thread.
void returnFreePages();

/// A block for a picture's pixels or a texture that is kept in memory once freed (`KeptBlocks`); null for a small one,
/// which the heap serves, and before the allocators are set up.
void* takePictureBlock(std::size_t size, std::size_t alignment);
/// Keeps a block that `takePictureBlock` gave; false, and nothing done, for any other.
bool givePictureBlock(void* block);

/// For a picture's pixels. Large buffers are kept in memory once freed, and a vector's new elements are left as they
/// are, where it would clear them first: every pixel is written before it is read, and clearing them took as long as
/// premultiplying them.
template <class T>
struct PixelAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = PixelAllocator<U>;
    };
    PixelAllocator() = default;
    template <class U>
    explicit PixelAllocator(const PixelAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (void* block = takePictureBlock(count * sizeof(T), alignof(T))) return static_cast<T*>(block);
        return std::allocator<T>::allocate(count);
    }
    void deallocate(T* block, std::size_t count) {
        if (!givePictureBlock(block)) std::allocator<T>::deallocate(block, count);
    }
    template <class U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// For a block that is about to be filled. Faulting it in page by page can take longer than decoding into it.
void preferHugePages(void* block, std::size_t size);

/// Memory for a picture's texture, faulted in on a decoding thread. The software graphics driver clears a new
/// texture's memory; fresh from the system, page by page, that cost the loop thread about a millisecond a megabyte,
/// where clearing memory already faulted in costs a fiftieth of that.
class TextureMemory {
public:
    /// While it lives, the driver's first request on this thread for a block that the memory can hold is answered
    /// with it, and the driver owns it from then on.
    class Offer {
    public:
        explicit Offer(TextureMemory* memory);
        Offer(const Offer&) = delete;
        Offer& operator=(const Offer&) = delete;
        ~Offer();

    private:
        TextureMemory* memory_;
    };

    TextureMemory() = default;
    /// For a texture of `width` by `height` texels laid out as the software driver lays one out. None for a small
    /// one, whose faults cost little, nor once the driver has been seen not to take what is offered.
    static TextureMemory prepare(int width, int height);
    /// Whether the driver takes the memory offered: it has not yet been seen not to.
    static bool isTaken();
    /// Whether it holds its memory still: not where none was prepared, nor once the driver has taken it.
    explicit operator bool() const { return block_ != nullptr; }
    TextureMemory(TextureMemory&& other) noexcept;
    TextureMemory& operator=(TextureMemory&& other) noexcept;
    ~TextureMemory();

private:
    friend void* takeOfferedMemory(std::size_t size, std::size_t alignment);

    void* block_ = nullptr;
    std::size_t size_ = 0;
};

/// The memory offered on this thread, if it holds `size` bytes at `alignment` and is not far larger; null otherwise.
void* takeOfferedMemory(std::size_t size, std::size_t alignment);

}  // namespace tavorin
