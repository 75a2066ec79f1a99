// The slabs from which a large file's entities are cut.
#include <corvane/drawing/entities/bulk_memory.h>

#include <corvane/framework/core/win32.h>

#include <functional>
#include <map>
#include <mutex>

namespace Corvane {
namespace {

constexpr std::size_t SlabSize = 256 * 1024;
constexpr std::size_t Alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr int ObjectsLeftToTheHeap = 1000;

class Slabs {
public:
    void BeginLoad() {
        const std::lock_guard lock(m_mutex);
        if (m_loads++ == 0) m_leftToTheHeap = ObjectsLeftToTheHeap;
    }

    void EndLoad() {
        const std::lock_guard lock(m_mutex);
        if (--m_loads == 0) LeaveCurrent();
    }

    /// Null when the heap is to serve the object.
    void* Cut(std::size_t size) {
        const std::lock_guard lock(m_mutex);
        if (m_loads == 0 || size > SlabSize) return nullptr;
        if (m_leftToTheHeap > 0) {
            --m_leftToTheHeap;
            return nullptr;
        }
        if ((m_current == m_holders.end() || m_used + size > SlabSize) && !OpenSlab()) return nullptr;
        void* object = m_current->first + m_used;
        m_used += (size + Alignment - 1) / Alignment * Alignment;
        ++m_current->second;
        return object;
    }

    /// False when the object lies in no slab.
    bool GiveBack(void* object) {
        const std::lock_guard lock(m_mutex);
        const auto address = static_cast<char*>(object);
        const auto slab = m_holders.lower_bound(address);
        if (slab == m_holders.end() || !std::less()(address, slab->first + SlabSize)) return false;
        Release(slab);
        return true;
    }

private:
    /// By their start, from the highest down, what holds each slab: its objects, and being the current one.
    using Holders = std::map<char*, int, std::greater<>>;

    bool OpenSlab() {
        LeaveCurrent();
        auto* start = static_cast<char*>(VirtualAlloc(nullptr, SlabSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        if (!start) return false;
        // Locking brings in all pages with one call. Where it is refused they come one by one.
        if (VirtualLock(start, SlabSize)) VirtualUnlock(start, SlabSize);
        m_current = m_holders.emplace(start, 1).first;
        m_used = 0;
        return true;
    }

    void LeaveCurrent() {
        if (m_current != m_holders.end()) Release(m_current);
        m_current = m_holders.end();
    }

    void Release(Holders::iterator slab) {
        if (--slab->second > 0) return;
        VirtualFree(slab->first, 0, MEM_RELEASE);
        m_holders.erase(slab);
    }

    std::mutex m_mutex;  ///< Each document has one thread, but two documents need not share theirs.
    Holders m_holders;
    Holders::iterator m_current = m_holders.end();
    std::size_t m_used = 0;
    int m_loads = 0;
    int m_leftToTheHeap = 0;
};

/// Never destroyed, since a global document may outlive any other global.
Slabs& TheSlabs() {
    static Slabs& slabs = *new Slabs;
    return slabs;
}

}  // namespace

BulkLoad::BulkLoad() {
    TheSlabs().BeginLoad();
}

BulkLoad::~BulkLoad() {
    TheSlabs().EndLoad();
}

void* BulkAllocated::operator new(std::size_t size) {
    void* object = TheSlabs().Cut(size);
    return object ? object : ::operator new(size);
}

void* BulkAllocated::operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}

void BulkAllocated::operator delete(void* object) noexcept {
    if (!TheSlabs().GiveBack(object)) ::operator delete(object);
}

}  // namespace Corvane
