// The dialogs for typing a point: by its coordinates, or by its offset from the last one.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/windows/dialog.h>

/// Asks for absolute coordinates in metres.
class CORVANE_API CDtLocateDlg : public CDialog {
public:
    explicit CDtLocateDlg(CWnd* pParent = nullptr);

    float m_fX = 0;  ///< In metres, as are the next two.
    float m_fY = 0;
    float m_fZ = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

/// Asks for an offset in metres, Cartesian or polar. After OK `m_fA` and `m_fB` are always the increments of x and y.
class CORVANE_API CDtOffsetDlg : public CDialog {
public:
    /// The values of `m_nCoord`.
    enum Form { Cartesian = 0, Polar = 1 };

    explicit CDtOffsetDlg(CWnd* pParent = nullptr);

    float m_fA = 0;            ///< The increment of x, or the radius.
    float m_fB = 0;            ///< The increment of y, or the angle in degrees.
    int m_nCoord = Cartesian;  ///< The `Form` shown.
    float m_fZ = 0;            ///< The increment of z, in either form.
    /// The increments of x and y that a change of form shows, in place of what has been typed. OK in polar form sets
    /// them.
    float m_fDX = 0;
    float m_fDY = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnCartesian();
    afx_msg void OnPolar();
    DECLARE_MESSAGE_MAP()

private:
    void ShowForm(Form form, const wchar_t* labelA, float a, const wchar_t* labelB, float b);
};
