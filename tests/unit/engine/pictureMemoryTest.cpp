#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/draw/pictureMemory.h"

namespace tavorin {
namespace {

void* aligned(std::size_t size) {
    void* block = nullptr;
    EXPECT_EQ(posix_memalign(&block, 64, size), 0);
    return block;
}

TEST(FaultedBlocks, ServeOnlyTheFirstAllocationThatTheySuitAndOnlyWhileOffered) {
    constexpr int side = 512;
    constexpr std::size_t texture = std::size_t{4} * side * side;
    auto memory = FaultedBlock::forTexture(side, side);
    const void* offered = memory.block();
    ASSERT_NE(offered, nullptr);

    void* before = aligned(texture);
    struct Case {
        const char* what;
        std::size_t size;
        bool isServed;
    };
    const Case cases[] = {{"a small block", 1000, false},
                          {"much less than it holds", texture / 2, false},
                          {"more than it holds", 4 * texture, false},
                          {"what it was made for", texture, true},
                          {"the same again, once it is taken", texture, false}};
    std::vector<void*> blocks;
    memory.offerWhile([&] {
        for (const Case& each : cases) {
            blocks.push_back(aligned(each.size));
            EXPECT_EQ(blocks.back() == offered, each.isServed) << each.what;
        }
    });
    void* after = aligned(texture);
    EXPECT_NE(before, offered);
    EXPECT_NE(after, offered);
    EXPECT_EQ(memory.block(), nullptr) << "the allocation that took it frees it";
    for (void* each : blocks) std::free(each);
    std::free(before);
    std::free(after);
}

TEST(FaultedBlocks, AreKeptWhenNothingTakesThemAndNotMadeForSmallPictures) {
    auto memory = FaultedBlock::forTexture(400, 300);
    const void* offered = memory.block();
    ASSERT_NE(offered, nullptr);
    memory.offerWhile([] {});
    EXPECT_EQ(memory.block(), offered);
    // Freed by the sanitizer-checked destructor once, whichever of the two holds it.
    FaultedBlock moved = std::move(memory);
    EXPECT_EQ(moved.block(), offered);
    EXPECT_EQ(FaultedBlock::forTexture(64, 64).block(), nullptr);
}

}  // namespace
}  // namespace tavorin
