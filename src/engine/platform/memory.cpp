#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zarn::inline engine {

void Memory::KeepLargeBuffersApart() {
#if defined(__GLIBC__)
    constexpr int kLargeBuffer = 128 * 1024;  // Bytes: the allocator's own starting bound, kept from moving.
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

void Memory::GiveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace zarn::inline engine
