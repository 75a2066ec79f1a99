// The grid of the layer manager.
#pragma once

#include <corvane/export.h>
#include <corvane/tables/bound/easy_table_wnd.h>

class CGouJianLayer;
class CObjectUndoContain;

/// One row for each layer of a container, bound to its record. The marked row names `G_strCurLayer`.
class CORVANE_API CTabLayer : public CEasyTableWnd {
public:
    /// The columns: the row's number, the name, the visible flag, the colour number and the current layer's mark.
    enum Column { NumberColumn = 1, NameColumn, VisibleColumn, ColourColumn, CurrentColumn };

    /// Also gives a container without layers the layer "0".
    int ReSetCellData() override;
    /// A name that some layer already has is dropped.
    void DealChangeData(int hang, int lie, CString text) override;
    void AfterDataChange(int hang, int lie) override;
    COLORREF GetHangLieTextColor(int hang, int lie) override;
    COLORREF GetHangLieBkColor(int hang, int lie) override;

    /// The layer of a row; null for any other row.
    CGouJianLayer* LayerAt(int hang) const;
    /// Gives a row's layer, and the components on it, a colour number.
    void SetLayerColour(int hang, int colour);

    CObjectUndoContain* m_pContain = nullptr;  ///< Borrowed.
    CPtrArray m_aryLayer;                      ///< The `CGouJianLayer*` of the rows, from row 1.

private:
    void ListLayers();
    void AddLayerRow(int hang, CGouJianLayer& layer);
    void MarkCurrent(const CGouJianLayer& current);
    void Rename(int hang, const CString& name);
    void RefreshComponentsOn(const CGouJianLayer& layer);
    bool ShowsLayerColour(int hang, int lie) const;
};
