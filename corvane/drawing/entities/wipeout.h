// The WIPEOUT entity.
#pragma once

#include <corvane/drawing/entities/image.h>

namespace Corvane {

/// An image without a picture, which masks what was drawn before it.
class CORVANE_API ACAD_WIPEOUT : public ACAD_IMAGE {
public:
    ACAD_Entity_Type GetType() override { return ENTITY_WIPEOUT; }
    CString GetObjectName() override { return L"WIPEOUT"; }
    CString GetSubClassName() override { return L"AcDbWipeout"; }
};

}  // namespace Corvane
