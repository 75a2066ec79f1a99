// Memory for the many entities of a large file.
#pragma once

#include <corvane/export.h>

#include <cstddef>
#include <new>

namespace Corvane {

/// While one of these lives, entities and vertices beyond the first thousand are cut from large slabs.
///
/// Most of the time of reading a large drawing goes into growing the heap page by page; a slab gets its pages at once.
/// It goes back to the system with the last of its objects, so this suits objects that tend to be deleted together.
class CORVANE_API BulkLoad {
public:
    BulkLoad();
    BulkLoad(const BulkLoad&) = delete;
    BulkLoad& operator=(const BulkLoad&) = delete;
    ~BulkLoad();
};

/// The base of what a `BulkLoad` serves. Such objects are made with `new` and deleted with `delete` like any other.
struct CORVANE_API BulkAllocated {
    static void* operator new(std::size_t size);
    static void operator delete(void* object) noexcept;

    // The standard forms, which the two above would hide.
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* object, const std::nothrow_t&) noexcept { operator delete(object); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}
};

}  // namespace Corvane
