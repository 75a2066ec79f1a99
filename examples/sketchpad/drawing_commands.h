// The command that turns the tool's points into members.
#pragma once

#include "members.h"

#include <corvane/platform/view/dt_work.h>

#include <memory>

/// Draws with one state of the tool, again and again until Esc. Each input is one undo step.
class DrawMembers : public CDtWork {
public:
    DrawMembers(CDtView* view, DRAWTYPE type, int id);

    void OnNormal() override;

private:
    void Add(std::unique_ptr<CGouJian> member);
    void AddColumn(const CFPoint& centre, float radius);
    void AddBeam(const CFPoint& from, const CFPoint& to, float sweep = 0);
    void AddCantilever(const CFPoint& root, const CFPoint& towards);
    void AddRectangle(const CFPoint& corner, const CFPoint& opposite);
    void AddSector(const CFPoint& centre, const CFPoint& start, const CFPoint& towards);
};
