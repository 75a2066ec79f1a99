// Finds the wrapper object of a GDI handle. Internal to the framework.
#pragma once

#include <corvane/framework/core/win32.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Corvane {

/// The wrappers of one family (drawing objects or device contexts) by handle.
///
/// A handle that no object owns gets a borrowing wrapper. That one lives as long as its handle is valid, so it
/// can be held across any amount of message pumping.
template <class Wrapper>
class GdiHandleMap {
public:
    /// Never destroyed, since wrappers with static storage detach themselves late.
    static GdiHandleMap& Instance() {
        static GdiHandleMap& map = *new GdiHandleMap;
        return map;
    }

    void Add(HGDIOBJ handle, Wrapper* owner) {
        const std::lock_guard lock(m_mutex);
        m_owners.try_emplace(handle, owner);
    }

    void Remove(HGDIOBJ handle, const Wrapper* owner) {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_owners.find(handle); found != m_owners.end() && found->second == owner)
            m_owners.erase(found);
    }

    /// The handle's owner if that is a `Kind`, else a borrowing `Kind`. Null for a null handle.
    template <class Kind, class Handle>
    Kind* Find(Handle handle) {
        if (!handle) return nullptr;
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_owners.find(handle); found != m_owners.end())
            if (auto* owner = dynamic_cast<Kind*>(found->second)) return owner;
        return Borrow<Kind>(handle);
    }

private:
    static constexpr size_t FirstSweep = 256;

    template <class Kind, class Handle>
    Kind* Borrow(Handle handle) {
        Kind* borrower = nullptr;
        for (auto [entry, end] = m_borrowers.equal_range(handle); entry != end && !borrower; ++entry)
            borrower = dynamic_cast<Kind*>(entry->second.get());
        if (!borrower) {
            SweepWhenGrown();
            auto created = std::make_unique<Kind>();
            borrower = created.get();
            m_borrowers.emplace(handle, std::move(created));
        }
        borrower->Borrow(handle);
        return borrower;
    }

    void SweepWhenGrown() {
        if (m_borrowers.size() < m_nNextSweep) return;
        std::erase_if(m_borrowers, [](const auto& entry) {
            if (GetObjectType(entry.first) != 0) return false;
            entry.second->Borrow(nullptr);
            return true;
        });
        m_nNextSweep = std::max(FirstSweep, 2 * m_borrowers.size());
    }

    std::mutex m_mutex;
    std::unordered_map<HGDIOBJ, Wrapper*> m_owners;
    std::unordered_multimap<HGDIOBJ, std::unique_ptr<Wrapper>> m_borrowers;
    size_t m_nNextSweep = FirstSweep;
};

}  // namespace Corvane
