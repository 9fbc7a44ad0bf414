#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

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

}  // namespace
}  // namespace tavorin
