#pragma once

namespace platform {

// Makes every large block the program frees go back to the system at once.
// The teacher's reads of other computers' files run on short-lived threads
// of their own, and the C library otherwise keeps what such a thread freed
// in a pool of its own, growing its threshold for large blocks as they are
// freed: after a class of long files the memory would stay taken for good.
void returnLargeBlocksAtOnce();

} // namespace platform
