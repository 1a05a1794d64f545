#pragma once
// Hands the memory the allocator keeps free back to the system once the current event is
// done. A large parse (an answer's JSON, the start-up's QML) leaves freed blocks between live
// ones, where the allocator's own trimming of the heap's top never reaches. Calls made before
// that run come to one.
namespace platform {

void ReturnFreedMemory();

} // namespace platform
