// CObject, the root of the framework's classes, and run-time class records.
#pragma once

#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

class CArchive;
class CObject;

/// Describes a class at run time, so that a document template can create objects of it.
struct CORVANE_FRAMEWORK_API CRuntimeClass {
    const char* m_lpszClassName = nullptr;
    CObject* (*m_pfnCreateObject)() = nullptr;
    const CRuntimeClass* m_pBaseClass = nullptr;
    UINT m_wSchema = 0xFFFF;  ///< No class has a serialisation schema.

    /// A new object that the caller owns, or null where the class is not dynamically creatable.
    CObject* CreateObject() const;
    /// Whether this is `base` or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

/// The polymorphic root. Whether an object can be copied is left to the derived class.
class CORVANE_FRAMEWORK_API CObject {
public:
    virtual ~CObject();

    static CRuntimeClass* GetThisClass();
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    /// Stores or loads the object; the root has nothing to store.
    virtual void Serialize(CArchive& archive);

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

/// The run-time class record of a class.
#define RUNTIME_CLASS(Class) (Class::GetThisClass())

/// In a class body: the class has a run-time record. Members after it are public.
#define DECLARE_DYNAMIC(Class)            \
public:                                   \
    static CRuntimeClass* GetThisClass(); \
    CRuntimeClass* GetRuntimeClass() const override;

/// In a class body: objects can also be created through the record, with the default constructor.
#define DECLARE_DYNCREATE(Class) \
    DECLARE_DYNAMIC(Class)       \
    static CObject* CreateObject();

#define CORVANE_IMPLEMENT_RUNTIME_CLASS(Class, Base, create)              \
    CRuntimeClass* Class::GetThisClass() {                                \
        static CRuntimeClass record{#Class, create, RUNTIME_CLASS(Base)}; \
        return &record;                                                   \
    }                                                                     \
    CRuntimeClass* Class::GetRuntimeClass() const {                       \
        return GetThisClass();                                            \
    }

/// In a source file: the definitions for DECLARE_DYNAMIC.
#define IMPLEMENT_DYNAMIC(Class, Base) CORVANE_IMPLEMENT_RUNTIME_CLASS(Class, Base, nullptr)

/// In a source file: the definitions for DECLARE_DYNCREATE.
#define IMPLEMENT_DYNCREATE(Class, Base) \
    CObject* Class::CreateObject() {     \
        return new Class;                \
    }                                    \
    CORVANE_IMPLEMENT_RUNTIME_CLASS(Class, Base, &Class::CreateObject)
