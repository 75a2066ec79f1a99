// The settlement around the foundation, as a drawing with a field.
#pragma once

#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/view3d/field/chang.h>

#include <memory>

struct Settlement {
    Settlement();

    /// In millimetres.
    const std::unique_ptr<CDXF_3D> drawing{NewMem3DDxf()};
    /// In metres, with the trough's depth exaggerated.
    CChang field;
};
