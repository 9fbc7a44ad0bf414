#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/draw/keptBlocks.h"
#include "engine/draw/pictureMemory.h"

namespace tavorin {
namespace {

TEST(TextureMemory, IsTakenByTheFirstRequestThatItHolds) {
    // As the software driver lays out a texture of 300 by 301: rows of whole cache lines, a whole number of four rows.
    const std::size_t size = 1216 * 304;
    struct Request {
        std::size_t size;
        std::size_t alignment;
        bool isTaken;
    };
    for (const Request request :
         {Request{size + 1, 64, false}, Request{size / 2, 64, false}, Request{size, std::size_t{1} << 30, false},
          Request{size, 64, true}, Request{size - 4096, 16, true}}) {
        TextureMemory memory = TextureMemory::prepare(300, 301);
        ASSERT_TRUE(memory);
        void* block = nullptr;
        {
            const TextureMemory::Offer offer(&memory);
            ASSERT_EQ(posix_memalign(&block, request.alignment, request.size), 0);
        }
        EXPECT_EQ(!memory, request.isTaken) << request.size << " at " << request.alignment;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % request.alignment, 0u);
        std::free(block);
    }
}

TEST(TextureMemory, IsTakenOnceAndOnlyWhileOffered) {
    TextureMemory memory = TextureMemory::prepare(300, 301);
    void* before = nullptr;
    ASSERT_EQ(posix_memalign(&before, 64, 1216 * 304), 0);
    EXPECT_TRUE(memory);
    void *first = nullptr, *second = nullptr;
    {
        const TextureMemory::Offer offer(&memory);
        ASSERT_EQ(posix_memalign(&first, 64, 1216 * 304), 0);
        ASSERT_EQ(posix_memalign(&second, 64, 1216 * 304), 0);
    }
    EXPECT_FALSE(memory);
    EXPECT_NE(first, second);
    for (void* block : {before, first, second}) std::free(block);
    EXPECT_FALSE(TextureMemory::prepare(100, 100)) << "small enough to fault in at once";
}

constexpr std::size_t megabyte = std::size_t{1} << 20;

/// Whether every page of the block is in memory.
bool isResident(const void* block, std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> pages((size + page - 1) / page);
    if (mincore(const_cast<void*>(block), size, pages.data()) != 0) return false;
    return std::ranges::all_of(pages, [](unsigned char each) { return (each & 1) != 0; });
}

TEST(KeptBlocks, AFreedBlockStaysInMemoryForTheNextOfItsSize) {
    KeptBlocks blocks(std::size_t{1} << 30, 32 * megabyte);
    for (const std::size_t size : {4 * megabyte, 300 * std::size_t{1024}, 3 * megabyte}) {
        void* first = blocks.take(size, 64);
        ASSERT_NE(first, nullptr) << size;
        EXPECT_TRUE(blocks.owns(first));
        std::memset(first, 1, size);
        EXPECT_TRUE(blocks.give(first));
        EXPECT_TRUE(isResident(first, size)) << size;
        EXPECT_EQ(blocks.take(size, 64), first) << size;
        EXPECT_TRUE(blocks.give(first));
    }
    // A larger block kept serves a smaller one from its front.
    void* large = blocks.take(8 * megabyte, 4096);
    blocks.give(large);
    EXPECT_EQ(blocks.take(4 * megabyte, 4096), large);
}

TEST(KeptBlocks, LeavesSmallBlocksAndForeignOnesToTheHeap) {
    KeptBlocks blocks(std::size_t{1} << 30, 32 * megabyte);
    EXPECT_EQ(blocks.take(KeptBlocks::smallest - 1, 64), nullptr);
    EXPECT_EQ(blocks.take(megabyte, 4 * megabyte), nullptr) << "aligned beyond its blocks";
    EXPECT_EQ(blocks.take(3 * megabyte, 2 * megabyte), nullptr) << "not of whole huge pages";
    EXPECT_NE(blocks.take(4 * megabyte, 2 * megabyte), nullptr);
    void* foreign = std::malloc(megabyte);
    EXPECT_FALSE(blocks.owns(foreign));
    EXPECT_FALSE(blocks.give(foreign));
    std::free(foreign);
}

TEST(KeptBlocks, NeverHoldsMoreThanTheMostEverInUse) {
    // Blocks of many sizes, taken and freed in a shuffled order: what is in use and what is kept together never
    // exceed the most that was in use at once, nor what is kept its limit.
    constexpr std::size_t limit = 24 * megabyte;
    KeptBlocks blocks(std::size_t{4} << 30, limit);
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> sizes(KeptBlocks::smallest, 9 * megabyte);
    std::vector<std::pair<void*, std::size_t>> inUse;
    std::size_t used = 0, mostUsed = 0;
    for (int step = 0; step < 2000; ++step) {
        if (inUse.size() < 12 && (inUse.empty() || random() % 2 == 0)) {
            // Sizes are rounded up to the blocks' steps: a sixteenth of a huge page, or whole huge pages.
            const std::size_t size = sizes(random) / (64 << 10) * (64 << 10);
            void* block = blocks.take(size, 64);
            ASSERT_NE(block, nullptr);
            std::memset(block, 1, size);
            inUse.emplace_back(block, size);
            used += size;
        } else {
            const std::size_t which = random() % inUse.size();
            ASSERT_TRUE(blocks.give(inUse[which].first));
            used -= inUse[which].second;
            inUse.erase(inUse.begin() + static_cast<std::ptrdiff_t>(which));
        }
        mostUsed = std::max(mostUsed, used);
        ASSERT_LE(blocks.keptBytes(), limit);
        // A block of whole huge pages holds up to an eighth more than was asked for.
        ASSERT_LE(used + blocks.keptBytes(), mostUsed + mostUsed / 8) << "at step " << step;
    }
}

TEST(KeptBlocks, HandsBackTheLongestKeptBeyondItsLimit) {
    KeptBlocks blocks(std::size_t{1} << 30, 8 * megabyte);
    std::vector<void*> taken;
    for (int k = 0; k < 3; ++k) {
        taken.push_back(blocks.take(4 * megabyte, 64));
        std::memset(taken.back(), 1, 4 * megabyte);
    }
    for (void* block : taken) blocks.give(block);
    EXPECT_EQ(blocks.keptBytes(), 8 * megabyte);
    EXPECT_FALSE(isResident(taken[0], 4 * megabyte));
    EXPECT_TRUE(isResident(taken[2], 4 * megabyte));
    // A block that none kept serves hands back as much, and takes the addresses of those handed back.
    EXPECT_EQ(blocks.take(6 * megabyte, 64), taken[0]);
    EXPECT_EQ(blocks.keptBytes(), 0u);
    EXPECT_FALSE(isResident(taken[2], 4 * megabyte));
}

TEST(KeptBlocks, AddressesHandedBackThatMeetServeALargerBlock) {
    KeptBlocks blocks(std::size_t{64} << 20, 0);
    // Side by side, in whole huge pages, and the middle one handed back last, so that it joins both of its neighbours.
    void* first = blocks.take(4 * megabyte, 64);
    void* middle = blocks.take(4 * megabyte, 64);
    void* last = blocks.take(4 * megabyte, 64);
    ASSERT_EQ(static_cast<char*>(middle), static_cast<char*>(first) + 4 * megabyte);
    for (void* block : {first, last, middle}) blocks.give(block);
    // The half of whole huge pages is used up but for them.
    while (blocks.take(16 * megabyte, 64)) {
    }
    EXPECT_EQ(blocks.take(12 * megabyte, 64), first);
}

}  // namespace
}  // namespace tavorin
