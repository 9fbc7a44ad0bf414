#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavorin {

/// Huge pages fault in at a twentieth of the cost of their small pages.
inline constexpr std::size_t hugePage = std::size_t{2} << 20;

constexpr std::size_t roundedUp(std::size_t size, std::size_t step) {
    return (size + step - 1) / step * step;
}

/// Whether a block is worth taking up in whole huge pages: it fills one at least, and the last wastes at most an
/// eighth.
constexpr bool suitsHugePages(std::size_t size) {
    return size >= hugePage && roundedUp(size, hugePage) - size <= size / 8;
}

/// Large blocks of memory that stay faulted in once freed, for the next picture or texture that needs one. Memory fresh
/// from the system took 0.6 to 1.5 ms a megabyte to fault in on a virtual machine, whose host takes back the pages left
/// free for a few seconds, and a screen's first frame spent it waiting for its pictures; memory kept costs nothing.
/// Blocks come from one reserved range of addresses, so that a block can be known as one of them at once.
///
/// What is kept never raises the memory held beyond the most that was ever in use: a block that none kept can serve
/// first hands back as much of what is kept, the longest kept first. Beyond `keptLimit` bytes, the longest kept goes
/// back to the system, and its addresses serve a later block.
class KeptBlocks {
public:
    /// Blocks of less than this are the heap's.
    static constexpr std::size_t smallest = std::size_t{256} << 10;

    /// Reserves `reserved` bytes of addresses, half for blocks of whole huge pages and half for the others.
    KeptBlocks(std::size_t reserved, std::size_t keptLimit);
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
    ~KeptBlocks();

    /// A block of at least `size` bytes at `alignment`, a kept one where one serves; null for a small block, for an
    /// alignment beyond what the blocks have, or when the addresses run out.
    void* take(std::size_t size, std::size_t alignment);
    /// Keeps a block that `take` gave; false, and nothing done, for any other.
    bool give(void* block);
    /// Whether the block came from here. Safe on any thread, without a lock.
    bool owns(const void* block) const;
    std::size_t keptBytes() const;

private:
    struct Block {
        char* at;
        std::size_t size;
    };
    struct Half {
        char* begin;
        char* end;
        char* unused;
        std::size_t step;
    };

    Half& halfFor(std::size_t size);
    /// Takes `size` bytes from the front of the best block of the list within `half`: one of that size, the last
    /// kept, or else the smallest larger one.
    static char* takeFrom(std::vector<Block>& blocks, const Half& half, std::size_t size);
    void handBackLongestKept();

    std::pair<char*, std::size_t> reservation_{};
    std::atomic<char*> begin_{nullptr};
    char* end_ = nullptr;
    std::size_t keptLimit_;
    mutable std::mutex mutex_;
    Half huge_{}, other_{};
    /// The longest kept first.
    std::vector<Block> kept_;
    /// Addresses handed back to the system, for later blocks, in order and joined where they meet.
    std::vector<Block> handedBack_;
    std::unordered_map<const char*, std::size_t> given_;
    std::size_t keptBytes_ = 0;
};

}  // namespace tavorin
