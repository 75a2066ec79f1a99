// The strategies of the input tool: one for each of its states.
#pragma once

#include <corvane/export.h>

class CDC;
class CDrawTool;

/// Knows the rubber band of one kind of input and when that input is complete. A strategy keeps no state of its own.
/// This base draws nothing and completes on the first point.
class CORVANE_API CDrawMethod {
public:
    virtual ~CDrawMethod() = default;

    /// Is called with an exclusive-or pen, to draw and again to erase: one tool state must always give one picture.
    virtual void DrawRubber(CDrawTool*, CDC&) {}
    /// A point has been appended; reports that more are wanted or that the input is complete.
    virtual void OnAddPoint(CDrawTool* pTool);
    /// The right button was pressed during an input.
    virtual void OnEndInput(CDrawTool*) {}
};

/// One point, to pick with.
class CORVANE_API CSelectDrawMethod : public CDrawMethod {};

/// One point.
class CORVANE_API CPointDrawMethod : public CDrawMethod {};

/// Two points.
class CORVANE_API CLineDrawMethod : public CPointDrawMethod {
public:
    void DrawRubber(CDrawTool* pTool, CDC& dc) override;
    void OnAddPoint(CDrawTool* pTool) override;
};

/// Two opposite corners.
class CORVANE_API CRectDrawMethod : public CLineDrawMethod {
public:
    void DrawRubber(CDrawTool* pTool, CDC& dc) override;
};

/// Two points without a rubber band.
class CORVANE_API CShootDrawMethod : public CLineDrawMethod {
public:
    void DrawRubber(CDrawTool*, CDC&) override {}
};

/// The centre and a point on the circle.
class CORVANE_API CCircleDrawMethod : public CLineDrawMethod {
public:
    void DrawRubber(CDrawTool* pTool, CDC& dc) override;
};

/// The centre, the start of the arc, and a point in the direction of its counter-clockwise end.
class CORVANE_API CPieDrawMethod : public CLineDrawMethod {
public:
    void DrawRubber(CDrawTool* pTool, CDC& dc) override;
    void OnAddPoint(CDrawTool* pTool) override;
};

/// Both ends of an arc, then a point that it passes.
class CORVANE_API CArcDrawMethod : public CPieDrawMethod {
public:
    void DrawRubber(CDrawTool* pTool, CDC& dc) override;
};

/// A polygon of at least three points, ended with the right button.
class CORVANE_API CPolyDrawMethod : public CPointDrawMethod {
public:
    void DrawRubber(CDrawTool* pTool, CDC& dc) override;
    void OnAddPoint(CDrawTool* pTool) override;
    void OnEndInput(CDrawTool* pTool) override;
};

/// Any number of single points.
class CORVANE_API CPolyDrawMethod0 : public CPolyDrawMethod {
public:
    void DrawRubber(CDrawTool* pTool, CDC& dc) override;
    void OnEndInput(CDrawTool* pTool) override;
};

/// An open polyline of at least two points.
class CORVANE_API CPolyDrawMethod1 : public CPolyDrawMethod {
public:
    void DrawRubber(CDrawTool* pTool, CDC& dc) override;
    void OnEndInput(CDrawTool* pTool) override;
};
