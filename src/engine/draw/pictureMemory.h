#pragma once

#include <cstddef>

namespace tavorin {

/// Sets the allocators up for pictures, which are large, short-lived and decoded on many threads.
void tuneMemoryForPictures();

/// Hands back to the system the pages that the heaps hold free among blocks still in use, as those of small textures
/// dropped. It takes a millisecond or more: not for the loop thread.
void returnFreePages();

/// For a block that is about to be filled. Faulting it in page by page can take longer than decoding into it.
void preferHugePages(void* block, std::size_t size);

}  // namespace tavorin
