#include "platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnLargeBlocksAtOnce()
{
#if defined(__GLIBC__)
    // The C library's own starting threshold, fixed: blocks from 128 KB up
    // are mapped on their own and unmapped when freed, in every thread.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace platform
