// The commands that come with the drawing view.
#pragma once

#include <corvane/export.h>
#include <corvane/platform/view/dt_work.h>

/// Reports the distance between two points in metres, again and again until Esc.
class CORVANE_API CMeasureDist : public CDtWork {
public:
    /// Already sets the view's filter so that nothing can be selected.
    CMeasureDist(CDtView* pView, int id);

    void OnNormal() override;
};

/// Moves selected components to a layer that the user chooses, again and again until Esc. It can't be undone.
class CORVANE_API CChgLayer : public CDtWork {
public:
    /// Already sets the view's filter so that every type can be selected.
    CChgLayer(CDtView* pView, int id);

    void OnBegin() override;
    void OnOk() override;
};
