// CObject and run-time class records.
#include <corvane/framework/core/object.h>

// Answers class questions at run time by following a chain of static records: IsKindOf asks the
// virtual GetRuntimeClass for the object's own record, and IsDerivedFrom compares addresses along
// the base pointers until the chain ends at CObject's record.
CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* record = this; record; record = record->m_pBaseClass)
        if (record == base) return TRUE;
    return FALSE;
}

CObject::~CObject() = default;

CRuntimeClass* CObject::GetThisClass() {
    static CRuntimeClass record{"CObject"};
    return &record;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

void CObject::Serialize(CArchive&) {}
