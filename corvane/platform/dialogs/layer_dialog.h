// The layer manager.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/windows/dialog.h>
#include <corvane/platform/dialogs/layer_table.h>

/// Lists a container's layers, and lets the user add, delete, rename, hide and colour them and choose the current one.
/// Every change takes effect at once; only adding and deleting can be undone.
class CORVANE_API CDlgLayer : public CDialog {
public:
    /// Sent to the dialog, this makes it list the layers anew.
    static constexpr UINT RefreshMessage = 0x1601;

    explicit CDlgLayer(CWnd* pParent = nullptr);

    CObjectUndoContain* m_pContain = nullptr;  ///< Borrowed; set it before the dialog runs.
    CWnd* m_pView = nullptr;                   ///< Is repainted after each change. Borrowed; may be null.
    CTabLayer m_TabLayer;                      ///< The grid, created over the dialog's first button.

protected:
    BOOL OnInitDialog() override;

    void OnNewLayer();
    void OnDeleteLayer();
    LRESULT OnCellChanged(WPARAM, LPARAM);
    LRESULT OnColourButton(WPARAM cell, LPARAM);
    LRESULT OnRefresh(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    void RepaintView();
};
