// One run over the entities of a drawing, and the pens that it shares among them.
#pragma once

#include <corvane/drawing/entities/render/safe_dc.h>

#include <cstdint>
#include <unordered_map>

namespace Corvane {

/// Binds `G_SafeDC` to a device context for drawing many entities.
///
/// While it lives, `StrokePen`s on that context are made once and may stay selected between entities, which is what
/// makes large drawings fast; so may the fonts of TrueType texts. Passes nest, as they do when a report pumps a paint
/// message: the inner one gives `G_SafeDC` back as it found it. The outermost one leaves it bound.
class CORVANE_API DrawingPass {
public:
    explicit DrawingPass(CDC* dc);
    DrawingPass(const DrawingPass&) = delete;
    DrawingPass& operator=(const DrawingPass&) = delete;
    ~DrawingPass();

    /// Selects the pen and the font that the context had before the pass. Call it before drawing with "the current pen"
    /// or measuring with the current font.
    void RestorePen();
    /// The same for the pass that is drawing on that context, if there is one.
    static void RestorePenOf(const CDC& dc);
    /// While this is on, the caller vouches that only `StrokePen`s select pens. Solid ones then just recolour one pen,
    /// which takes a third of the time. It starts off.
    void SetSolePenUser(bool sole) { m_bSolePenUser = sole; }
    /// A number that is different for each pass; 0 while there is none.
    static std::uint64_t CurrentNumber();

    /// Selects `font` into a context that a pass is drawing on, where it may stay until `RestorePen`. False, with
    /// nothing selected, where no pass draws on it: the caller then selects and deselects the font itself.
    static bool KeepFont(HDC dc, HGDIOBJ font);
    /// Gives the contexts their own fonts back wherever a pass keeps `font`, which is about to be deleted.
    static void ReleaseFont(HGDIOBJ font);

private:
    friend class StrokePen;

    /// Null when the pass holds as many pens as it may.
    HGDIOBJ SharedPen(int style, COLORREF colour);
    /// False when a pen has to be selected instead.
    bool Recolour(COLORREF colour);
    void RestoreFont();

    CDC* m_pDC;
    DrawingPass* m_pOuter;
    CSafeDC m_outerState;
    std::uint64_t m_nNumber;
    HGDIOBJ m_hFirstPen = nullptr;
    HGDIOBJ m_hIdlePen = nullptr;    ///< What is selected between entities.
    HGDIOBJ m_hColourPen = nullptr;  ///< The context's own pen, where that can stand in for a solid one.
    COLORREF m_nFirstColour = 0;     ///< Its colour before the pass.
    HGDIOBJ m_hFirstFont = nullptr;  ///< The context's font before the pass kept one.
    HGDIOBJ m_hKeptFont = nullptr;
    bool m_bSolePenUser = false;
    int m_nPensInUse = 0;
    std::unordered_map<std::uint64_t, CPen> m_pens;
};

/// Gives `G_SafeDC` back as it found it. Hold one over any report made while drawing: a report pumps messages, and a
/// window that paints meanwhile may bind `G_SafeDC` to a context that is gone afterwards.
class KeptBinding {
public:
    KeptBinding() = default;
    KeptBinding(const KeptBinding&) = delete;
    KeptBinding& operator=(const KeptBinding&) = delete;
    ~KeptBinding() { G_SafeDC = m_state; }

private:
    CSafeDC m_state = G_SafeDC;
};

/// Keeps a pen of width 1 selected. Entities use it in place of a pen of their own.
class CORVANE_API StrokePen {
public:
    StrokePen(CDC& dc, int style, COLORREF colour);
    StrokePen(const StrokePen&) = delete;
    StrokePen& operator=(const StrokePen&) = delete;
    ~StrokePen();

private:
    CDC& m_dc;
    DrawingPass* m_pPass = nullptr;
    HGDIOBJ m_hOwnPen = nullptr;
    HGDIOBJ m_hPrevious = nullptr;
};

}  // namespace Corvane
