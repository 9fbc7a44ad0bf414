#include "engine/draw/keptBlocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tavorin {
namespace {

/// Of the other blocks: a sixteenth of a huge page wastes little on blocks of at least a quarter megabyte.
constexpr std::size_t otherStep = std::size_t{64} << 10;

}  // namespace

KeptBlocks::KeptBlocks(std::size_t reserved, std::size_t keptLimit) : keptLimit_(keptLimit) {
    reserved = roundedUp(reserved, 2 * hugePage);
    void* range =
        mmap(nullptr, reserved + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED) return;
    char* begin =
        static_cast<char*>(range) + (hugePage - reinterpret_cast<std::uintptr_t>(range) % hugePage) % hugePage;
    char* middle = begin + reserved / 2;
    end_ = begin + reserved;
    // Huge pages fault in at a twentieth of the cost of their small pages, but a small block in one would hold the
    // whole page.
    madvise(begin, reserved / 2, MADV_HUGEPAGE);
    madvise(middle, reserved / 2, MADV_NOHUGEPAGE);
    huge_ = {begin, middle, begin, hugePage};
    other_ = {middle, end_, middle, otherStep};
    reservation_ = {static_cast<char*>(range), reserved + hugePage};
    begin_.store(begin, std::memory_order_release);
}

KeptBlocks::~KeptBlocks() {
    if (reservation_.first) munmap(reservation_.first, reservation_.second);
}

bool KeptBlocks::owns(const void* block) const {
    const char* begin = begin_.load(std::memory_order_acquire);
    return begin && block >= begin && block < end_;
}

std::size_t KeptBlocks::keptBytes() const {
    const std::lock_guard lock(mutex_);
    return keptBytes_;
}

KeptBlocks::Half& KeptBlocks::halfFor(std::size_t size) {
    return suitsHugePages(size) ? huge_ : other_;
}

void* KeptBlocks::take(std::size_t size, std::size_t alignment) {
    if (size < smallest || !begin_.load(std::memory_order_relaxed)) return nullptr;
    Half& half = halfFor(size);
    if (alignment > half.step) return nullptr;
    size = roundedUp(size, half.step);
    const std::lock_guard lock(mutex_);
    char* block = takeFrom(kept_, half, size);
    if (block) {
        keptBytes_ -= size;
    } else {
        // The block will be faulted in afresh, so as much of what is kept goes back.
        for (std::size_t handed = 0; handed < size && !kept_.empty();) {
            handed += kept_.front().size;
            handBackLongestKept();
        }
        block = takeFrom(handedBack_, half, size);
        if (!block && half.unused + size <= half.end) block = std::exchange(half.unused, half.unused + size);
        if (!block) return nullptr;
    }
    given_.emplace(block, size);
    return block;
}

char* KeptBlocks::takeFrom(std::vector<Block>& blocks, const Half& half, std::size_t size) {
    const auto within = [&half](const Block& block) { return block.at >= half.begin && block.at < half.end; };
    auto best = blocks.end();
    for (auto each = blocks.begin(); each != blocks.end(); ++each) {
        if (!within(*each) || each->size < size) continue;
        // The last kept of the size is the likeliest still in the caches.
        if (each->size == size || best == blocks.end() || (best->size != size && each->size < best->size)) best = each;
    }
    if (best == blocks.end()) return nullptr;
    char* block = best->at;
    if (best->size == size) {
        blocks.erase(best);
    } else {
        best->at += size;
        best->size -= size;
    }
    return block;
}

bool KeptBlocks::give(void* block) {
    if (!owns(block)) return false;
    const std::lock_guard lock(mutex_);
    const auto given = given_.find(static_cast<const char*>(block));
    if (given == given_.end()) return true;
    kept_.push_back({static_cast<char*>(block), given->second});
    keptBytes_ += given->second;
    given_.erase(given);
    while (keptBytes_ > keptLimit_) handBackLongestKept();
    return true;
}

void KeptBlocks::handBackLongestKept() {
    const Block block = kept_.front();
    madvise(block.at, block.size, MADV_DONTNEED);
    keptBytes_ -= block.size;
    kept_.erase(kept_.begin());
    // In the order of their addresses, neighbours joined, so that over a long run they serve larger blocks instead of
    // breaking up; the halves are never joined.
    const auto after = std::ranges::lower_bound(handedBack_, block.at, {}, &Block::at);
    const auto joins = [this](const Block& first, const Block& second) {
        return first.at + first.size == second.at && second.at != huge_.end;
    };
    if (after != handedBack_.begin() && joins(*std::prev(after), block)) {
        const auto before = std::prev(after);
        before->size += block.size;
        if (after != handedBack_.end() && joins(*before, *after)) {
            before->size += after->size;
            handedBack_.erase(after);
        }
    } else if (after != handedBack_.end() && joins(block, *after)) {
        after->at = block.at;
        after->size += block.size;
    } else {
        handedBack_.insert(after, block);
    }
}

}  // namespace tavorin
