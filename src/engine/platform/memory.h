#pragma once

namespace zarn::inline engine {

/// How the process's heap gives memory back to the system, so that what a level took does not stay resident after it.
class Memory {
public:
    /// Gives each buffer of 128 KiB or more pages of its own, which go back to the system when it is freed. Left to
    /// itself, the allocator raises that bound to the largest buffer freed so far, an atlas page of 16 MiB, and from
    /// then on keeps a level's pictures, sounds and the renderer's work in its heap, where freed space stays resident.
    static void KeepLargeBuffersApart();
    /// Hands the heap's free pages back to the system. It takes a few milliseconds, so it belongs between scenes.
    static void GiveBackFreePages();
};

}  // namespace zarn::inline engine
