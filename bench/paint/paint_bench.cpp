// Drawing large documents: against bare GDI, zoomed in, and with ten times the dimensions; and picking.
#include <bench/support/report.h>
#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/block.h>
#include <corvane/drawing/entities/dimension.h>
#include <corvane/drawing/entities/insert.h>
#include <corvane/drawing/entities/line.h>
#include <corvane/drawing/entities/text.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/surfaces.h>
#include <corvane/geometry/shapes/coor.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <vector>

using Corvane::DibDC;
using Corvane::Bench::Report;

namespace {

// Draws generated DXF documents and sets the time against bare GDI calls, a zoomed view, fewer
// text sizes or a tenth of the entities, and times window picks in a viewer as well. A scenario
// fills its own documents at places that Scatter gives and draws them with TimeDrawing through a
// view from ViewOf. Where GDI is the reference, its device points are worked out before the clock
// starts, so that it is charged for drawing alone.
constexpr int Pixels = 1000;
// The whole drawing on 1000 pixels gives 100 units to a pixel.
constexpr float Side = 1e5;
constexpr int Layers = 50;
const CRect Screen(0, 0, Pixels, Pixels);

/// Shows the square of that side at the middle of the drawing.
CFCoor ViewOf(float side) {
    CFCoor view;
    // The point is the top left corner of the view, hence the plus for y. A side of 10,000 starts
    // at (45,000, 55,000) with 0.1 pixels to a unit, the whole drawing at (0, 100,000) with 0.01.
    view.Init({(Side - side) / 2, (Side + side) / 2}, Pixels / side, 1);
    return view;
}

CString LayerName(int number) {
    return Corvane::Format(L"LAYER%d", number % Layers);
}

// The generator keeps its default seed, so every new Scatter repeats the same sequence and
// documents of equal size get equal places. An offset of up to 200 units is 2 pixels when the
// whole drawing shows.
class Scatter {
public:
    float Place() { return std::uniform_real_distribution<float>(0, Side)(m_random); }
    float Offset() { return std::uniform_real_distribution<float>(-200, 200)(m_random); }

private:
    std::mt19937 m_random;
};

// Starts the document afresh, so it has to come before any entity is added.
void AddLayers(DXF& drawing) {
    drawing.New_MemDxf();
    for (int i = 0; i < Layers; ++i) drawing.Add_Layer(LayerName(i), i + 1, L"CONTINUOUS");
}

// The view is taken by value because Draw wants a pointer to one, and callers pass temporaries.
double TimeDrawing(const Report& report, DXF& drawing, CDC& dc, CFCoor view) {
    return report.Time([&] { drawing.Draw(&dc, &view, Screen); });
}

void Lines(Report& report, DibDC& dc) {
    DXF drawing;
    AddLayers(drawing);
    const CFCoor view = ViewOf(Side);
    Scatter scatter;
    std::vector<std::pair<CPoint, CPoint>> strokes;
    for (int i = 0; i < report.Size(200'000, 200); ++i) {
        const CFPoint from{scatter.Place(), scatter.Place()}, to{from.x + scatter.Offset(), from.y + scatter.Offset()};
        drawing.Write_Line(from.x, from.y, 0, to.x, to.y, 0, 1, LayerName(i), L"BYLAYER", L"BYLAYER");
        // Converted here, outside the timed part, so that the reference loop below holds nothing
        // but GDI calls.
        strokes.emplace_back(view.FP2toDP(from), view.FP2toDP(to));
    }
    const double ours = TimeDrawing(report, drawing, dc, view);
    report.Require(std::ranges::any_of(dc.Pixels(), std::identity()), "the lines were drawn");
    const double bare = report.Time([&] {
        for (const auto& [from, to] : strokes) {
            MoveToEx(dc.m_hDC, from.x, from.y, nullptr);
            LineTo(dc.m_hDC, to.x, to.y);
        }
    });
    report.Row("lines on 50 layers, against bare GDI", ours, bare, 3);
}

void ZoomedIn(Report& report, DibDC& dc) {
    DXF drawing;
    AddLayers(drawing);
    Scatter scatter;
    for (int i = 0; i < report.Size(200'000, 200); ++i) {
        // Offsets can be negative, and a radius can't.
        const float x = scatter.Place(), y = scatter.Place(), radius = std::abs(scatter.Offset());
        const CString layer = LayerName(i);
        const wchar_t* const byLayer = L"BYLAYER";
        float xs[5], ys[5];
        for (int j = 0; j < 5; ++j) xs[j] = x + scatter.Offset(), ys[j] = y + scatter.Offset();
        // Of ten entities one each is a circle, an arc, a text and a polyline, and six are lines.
        // Among 200,000 that makes 20,000 of each kind and 120,000 lines.
        switch (i % 10) {
            case 0: drawing.Write_Circle(x, y, 0, radius, 1, layer, byLayer, byLayer); break;
            case 1: drawing.Write_Arc(x, y, 0, radius, 30, 200, 1, layer, byLayer, byLayer); break;
            case 2: drawing.Write_Text(x, y, 0, 30, 0, L"Pile 17", L"STANDARD", layer, byLayer, byLayer); break;
            case 3:
                drawing.Write_Pline(5, xs, ys, nullptr, nullptr, 0, nullptr, nullptr, 1, layer, byLayer, byLayer);
                break;
            default: drawing.Write_Line(x, y, 0, xs[0], ys[0], 0, 1, layer, byLayer, byLayer);
        }
    }
    // Built when all entities are in, and before the clock starts, so its cost isn't part of
    // either time.
    drawing.CreateQuadTree();
    report.Row("1% of the area, against the whole", TimeDrawing(report, drawing, dc, ViewOf(Side / 10)),
               TimeDrawing(report, drawing, dc, ViewOf(Side)), 0.05);
}

struct DimensionTimes {
    double adding, drawing, merging;
};

/// Every run gets a new document, and all are kept in `documents`. Otherwise the heap would serve a small run from
/// pages that it has used before and a large one from fresh pages, which cost many times more than the work itself.
DimensionTimes TimeDimensions(Report& report, DibDC& dc, int count, std::deque<DXF>& documents) {
    const auto startEmpty = [&] { documents.emplace_back().New_MemDxf(); };
    const auto startWithStyle = [&] {
        startEmpty();
        DXF& drawing = documents.back();
        // The order follows the names: the style refers to the block TICK, and the dimensions
        // added later refer to the style PLAN.
        drawing.Write_DimBlock(L"TICK", 0.15, 2, 0, 0, 0, 0, 0, L"0", L"BYLAYER", L"BYLAYER");
        drawing.Add_DimStyle(L"PLAN", 0, 2, 0, 0.7, 1, 0, L"STANDARD", 3, L"TICK", 100, 1, 1, 7);
    };
    const auto add = [&] {
        DXF& drawing = documents.back();
        // Created inside the timed function, so that each run places the same dimensions.
        Scatter scatter;
        for (int i = 0; i < count; ++i) {
            const double x = scatter.Place(), y = scatter.Place();
            drawing.Write_Dimension(L"PLAN", x, y + 800, 0, 0, 0, 0, 0, 0, 0, 0, L"3000", x, y, 0, x + 3000, y, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 100, 1, L"TC", L"0", L"BYLAYER", L"BYLAYER");
        }
    };
    const double adding = report.Time(add, startWithStyle);
    // Has to be taken before the merging, whose runs each append a document and so change what
    // back() gives. The reference stays valid through that because a deque doesn't move its
    // elements when it grows at the end; a vector would.
    DXF& source = documents.back();
    const double drawing = TimeDrawing(report, source, dc, ViewOf(Side));
    const double merging = report.Time([&] { documents.back().InsertDxf(&source, 10, 0, 90, 2, 2); }, startEmpty);
    // The one block more is TICK: 5 dimensions make 6 blocks. The document checked is the last
    // merged one, so this also shows that the merge carried the blocks over.
    report.Require(documents.back().m_BlockList.GetCount() == count + 1, "every dimension has its block");
    return {adding, drawing, merging};
}

void Dimensions(Report& report, DibDC& dc) {
    const int count = report.Size(1000, 5);
    std::deque<DXF> documents;
    const DimensionTimes few = TimeDimensions(report, dc, count, documents);
    const DimensionTimes many = TimeDimensions(report, dc, 10 * count, documents);
    report.Row("adding 10 times the dimensions", many.adding, few.adding, 15);
    report.Row("drawing 10 times the dimensions", many.drawing, few.drawing, 15);
    report.Row("merging 10 times the dimensions", many.merging, few.merging, 15);
}

/// What bare GDI draws for a dimension: its lines, its two ticks as filled quadrilaterals, and its text.
struct BareDimension {
    std::pair<CPoint, CPoint> lines[3];
    POINT ticks[2][4];
    CPoint textOrigin;
    CString text;
};

/// The device points of a dimension's block, which holds its lines and text where they are drawn, and of the ticks
/// that its two references to the tick block place at the ends of its dimension line.
BareDimension BareDrawingOf(DXF& drawing, const Corvane::ACAD_DIMENSION& dimension, const CFCoor& view) {
    BareDimension bare;
    const Corvane::ACAD_BLOCK* const block = drawing.FindBlock(dimension.m_szBlockName);
    // These count what has been stored, and the conditions below use them to keep within the
    // arrays: three lines and two ticks.
    int line = 0, tick = 0;
    for (Corvane::ACAD_ENTITY& entity : block->Entities()) {
        const auto device = [&](const Corvane::DxfPoint& point) {
            return view.FP2toDP({static_cast<float>(point.x), static_cast<float>(point.y)});
        };
        if (auto* const stroke = dynamic_cast<Corvane::ACAD_LINE*>(&entity); stroke && line < 3) {
            bare.lines[line++] = {device(stroke->m_ptStart), device(stroke->m_ptEnd)};
        } else if (auto* const text = dynamic_cast<Corvane::ACAD_TEXT*>(&entity)) {
            bare.textOrigin = device(text->m_ptInsert);
            bare.text = text->m_szText;
        } else if (auto* const mark = dynamic_cast<Corvane::ACAD_INSERT*>(&entity); mark && tick < 2) {
            // The tick block's stroke runs at 45 degrees through the point, 2 units long and 0.15 wide.
            const double reach = std::sqrt(2.0) / 2 * mark->m_dScaleX,
                         half = 0.15 / 2 * mark->m_dScaleX / std::sqrt(2.0);
            const double x = mark->m_ptInsert.x, y = mark->m_ptInsert.y;
            // The corners go round the stroke in order, so that Polygon fills it without crossing
            // itself. At a scale of 100 `reach` is about 70.7 and `half` about 5.3, which puts the
            // first corner 65.4 left of the point and 76.0 below it.
            const double corners[4][2] = {{x - reach + half, y - reach - half},
                                          {x + reach + half, y + reach - half},
                                          {x + reach - half, y + reach + half},
                                          {x - reach - half, y - reach + half}};
            for (int corner = 0; corner < 4; ++corner)
                bare.ticks[tick][corner] =
                    view.FP2toDP({static_cast<float>(corners[corner][0]), static_cast<float>(corners[corner][1])});
            ++tick;
        }
    }
    return bare;
}

/// A bitmap that the screen could show, such as the viewer paints into, on white.
class ScreenBitmap : public CDC {
public:
    ScreenBitmap() {
        const HDC screen = GetDC(nullptr);
        Attach(::CreateCompatibleDC(screen));
        // Made from the screen's context, because a new memory context holds a monochrome bitmap
        // and would give another of that kind.
        m_bitmap = CreateCompatibleBitmap(screen, Pixels, Pixels);
        ReleaseDC(nullptr, screen);
        // The former bitmap is kept, since this one has to be taken out of the context for reading
        // and before it is deleted.
        m_previous = ::SelectObject(m_hDC, m_bitmap);
        FillSolidRect(&Screen, RGB(255, 255, 255));
    }
    // A bitmap mustn't be deleted while a context holds it, so the former one goes back in first.
    ~ScreenBitmap() override {
        ::SelectObject(m_hDC, m_previous);
        DeleteObject(m_bitmap);
    }

    /// The colours as 0xRRGGBB, row by row from the top.
    std::vector<DWORD> Colours() {
        // GDI may still hold drawing calls in a batch, and they have to reach the bitmap before
        // its bits are read.
        GdiFlush();
        std::vector<DWORD> colours(Pixels * Pixels);
        BITMAPINFO format = Corvane::TopDownBitmapFormat(Pixels, Pixels);
        ::SelectObject(m_hDC, m_previous);
        // GetDIBits requires that the bitmap isn't selected into a context, so it is swapped out
        // around this call and then put back for further drawing.
        GetDIBits(m_hDC, m_bitmap, 0, Pixels, colours.data(), &format, DIB_RGB_COLORS);
        ::SelectObject(m_hDC, m_bitmap);
        // The top byte isn't part of the colour, and anything in it would spoil the comparisons
        // with 0xFFFFFF.
        for (DWORD& colour : colours) colour &= 0xFFFFFF;
        return colours;
    }

private:
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

// These two numbers go into the document, and the RGB values below are what they should look like.
// The reference paints with the RGB values, so the pairs have to change together.
constexpr int DimensionColour = 5, TextColour = 1;
constexpr COLORREF DimensionRgb = RGB(0, 0, 255), TextRgb = RGB(255, 0, 0);

/// Which lines and texts on the screen fail to show: every line should show in its colour somewhere along it, and every
/// text in its colour, smoothed or not, near its insertion point. Others drawn later may cover a part of each, but
/// never all.
std::string MissingLinesAndTexts(const std::vector<DWORD>& colours, const std::vector<BareDimension>& dimensions,
                                 int textHeight) {
    // Points off the screen read as white, so the searches below can run over an edge without
    // checks of their own.
    const auto at = [&](LONG x, LONG y) {
        return x >= 0 && y >= 0 && x < Pixels && y < Pixels ? colours[y * Pixels + x] : 0xFFFFFF;
    };
    // The pixels are 0xRRGGBB, so blue is 0x0000FF here, while the COLORREF of the same blue is
    // 0xFF0000.
    const auto isLine = [&](LONG x, LONG y) { return at(x, y) == 0x0000FF; };
    // A text 3 pixels high is smoothed into tints of its colour, mixed with whatever lies beneath it: white, a blue
    // line or a black tick. Only a text brings in red.
    const auto isText = [&](LONG x, LONG y) {
        // White, blue and black each have equal red and green. Half of red over white is 0xFF8080
        // and over blue 0x800080, and in both red exceeds green.
        const DWORD colour = at(x, y);
        return (colour >> 16 & 0xFF) > (colour >> 8 & 0xFF);
    };
    const auto onScreen = [](CPoint point) { return CRect(Screen).PtInRect(point); };
    const auto lineShows = [&](CPoint from, CPoint to) {
        // A line with an end off the screen can't be judged and counts as showing.
        if (!onScreen(from) || !onScreen(to)) return true;
        // One step to a pixel along the longer axis. The 1 keeps a line whose ends fall on the
        // same pixel from dividing by zero.
        const LONG steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), LONG{1}});
        for (LONG step = 0; step <= steps; ++step) {
            const LONG x = from.x + (to.x - from.x) * step / steps, y = from.y + (to.y - from.y) * step / steps;
            // The neighbours are searched too, since GDI may round a slanting line to other pixels
            // than this walk does. A single blue pixel is enough.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (isLine(x + dx, y + dy)) return true;
        }
        return false;
    };
    const auto textShows = [&](CPoint origin, int length) {
        // The text is taken to be at most one height wide per character. "3000" at 3 pixels high
        // thus has to fit 12 pixels to the right and 6 up, or it isn't judged.
        if (!onScreen(origin) || !onScreen(origin + CPoint(length * textHeight, -2 * textHeight))) return true;
        bool covered = true;
        // At a height of 3 this searches from 8 rows above the origin to 3 below it, and from 3
        // columns to its left to 12 to its right.
        for (LONG y = origin.y - 2 * textHeight - 2; y <= origin.y + textHeight; ++y)
            for (LONG x = origin.x - textHeight; x <= origin.x + length * textHeight; ++x) {
                if (isText(x, y)) return true;
                // One white pixel is enough to clear this: if there is background but no red, the
                // text counts as missing.
                covered = covered && at(x, y) != 0xFFFFFF;
            }
        // Only what is drawn later can hide the whole of it.
        return covered;
    };
    int lines = 0, texts = 0;
    for (const BareDimension& dimension : dimensions) {
        lines += static_cast<int>(std::ranges::count_if(
            dimension.lines, [&](const auto& line) { return !lineShows(line.first, line.second); }));
        texts += !textShows(dimension.textOrigin, dimension.text.GetLength());
    }
    // An empty result means that nothing is missing, and the caller tests for just that.
    return lines || texts ? std::to_string(lines) + " lines and " + std::to_string(texts) + " texts missing" : "";
}

void PaintingDimensions(Report& report) {
    DXF drawing;
    drawing.New_MemDxf();
    drawing.Add_Layer(L"DIMENSIONS", DimensionColour, L"CONTINUOUS");
    drawing.Write_DimBlock(L"TICK", 0.15, 2, 0, 0, 0, 0, 0, L"0", L"BYLAYER", L"BYLAYER");
    drawing.Add_DimStyle(L"PLAN", 0, 2, 0, 0.7, 1, 0, L"STANDARD", 3, L"TICK", 100, 1, 1, TextColour);
    Scatter scatter;
    for (int i = 0; i < report.Size(10'000, 10); ++i) {
        const double x = scatter.Place(), y = scatter.Place();
        drawing.Write_Dimension(L"PLAN", x, y + 800, 0, 0, 0, 0, 0, 0, 0, 0, L"3000", x, y, 0, x + 3000, y, 0, 0, 0, 0,
                                0, 0, 0, 0, 0, 100, 1, L"TC", L"DIMENSIONS", L"BYLAYER", L"BYLAYER");
    }
    const CFCoor view = ViewOf(Side);
    std::vector<BareDimension> bare;
    // The list holds untyped pointers, and the cast is right only because nothing but dimensions
    // was added to this document.
    for (void* const item : drawing.m_EntityList)
        bare.push_back(BareDrawingOf(drawing, *static_cast<Corvane::ACAD_DIMENSION*>(item), view));
    // A height of 300 units at 0.01 pixels to a unit is 3 pixels.
    const int textHeight = Corvane::SaturatedInt(view.FPtoDP(300.0));

    ScreenBitmap dc;
    const double ours = TimeDrawing(report, drawing, dc, view);
    const std::string missing = MissingLinesAndTexts(dc.Colours(), bare, textHeight);
    report.Require(missing.empty(), "every line and text was drawn: " + missing);
    // The reference gets a bitmap of its own, so it too starts on white.
    ScreenBitmap bareDc;
    const double reference = report.Time([&] {
        const HDC device = bareDc.m_hDC;
        // The pen, brush and font are made and deleted within the timed part, but once a run and
        // not once a dimension.
        const HPEN pen = CreatePen(PS_SOLID, 1, DimensionRgb);
        const HBRUSH brush = CreateSolidBrush(DimensionRgb);
        // A negative height asks for the height of the characters themselves, without the internal
        // leading that a positive one includes.
        const HFONT font = CreateFontW(-textHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
        const HGDIOBJ oldPen = SelectObject(device, pen), oldBrush = SelectObject(device, brush);
        const HGDIOBJ oldFont = SelectObject(device, font);
        // The stored origin is the left end of the baseline, while GDI by default takes the point
        // as the top left corner.
        SetTextAlign(device, TA_LEFT | TA_BASELINE);
        SetTextColor(device, TextRgb);
        SetBkMode(device, TRANSPARENT);
        for (const BareDimension& dimension : bare) {
            for (const auto& [from, to] : dimension.lines) {
                MoveToEx(device, from.x, from.y, nullptr);
                LineTo(device, to.x, to.y);
            }
            for (const auto& tick : dimension.ticks) Polygon(device, tick, 4);
            TextOutW(device, dimension.textOrigin.x, dimension.textOrigin.y, dimension.text,
                     dimension.text.GetLength());
        }
        // The old objects go back first, because a pen, brush or font mustn't be deleted while it
        // is selected.
        SelectObject(device, oldFont);
        SelectObject(device, oldBrush);
        SelectObject(device, oldPen);
        DeleteObject(font);
        DeleteObject(brush);
        DeleteObject(pen);
    });
    report.Row("10,000 dimensions, against bare GDI", ours, reference, 5);
}

/// Texts in one TrueType face that cycle through `sizes` heights, painted on a bitmap like the screen's. The heights
/// spread evenly over the same pixels whatever their number, so that the glyphs cost the same to draw.
double TimeTextSizes(Report& report, int sizes) {
    constexpr int Lowest = 10, Highest = 73;
    DXF drawing;
    drawing.New_MemDxf();
    drawing.Add_TrueType_STyle(L"FACE", L"宋体", 0, 1);
    Scatter scatter;
    for (int i = 0; i < report.Size(2'000, 20); ++i) {
        // Both ends are reached, so `sizes` has to be at least 2. With 64 sizes the heights are
        // all the whole pixels from 10 to 73; with 12 they begin 10, 15, 21.
        const int pixels = Lowest + (Highest - Lowest) * (i % sizes) / (sizes - 1);
        // FPtoDP(1.0) is the number of pixels to a unit, here 0.01, so 10 pixels become a height
        // of 1000 units.
        const double height = pixels / ViewOf(Side).FPtoDP(1.0);
        drawing.Write_Text(scatter.Place(), scatter.Place(), 0, height, 0, L"钢筋 3000", L"FACE", L"0", L"7",
                           L"BYLAYER");
    }
    ScreenBitmap dc;
    const double seconds = TimeDrawing(report, drawing, dc, ViewOf(Side));
    // The bitmap starts out all white, so any other pixel shows that something was painted.
    report.Require(std::ranges::count(dc.Colours(), DWORD{0xFFFFFF}) < Pixels * Pixels, "the texts were drawn");
    return seconds;
}

/// A paint that uses more fonts than the system keeps ready, and up to as many as the drawer holds.
void TextSizes(Report& report) {
    const double twelve = TimeTextSizes(report, 12);
    for (const int sizes : {13, 32, 64})
        report.Row("2,000 texts over " + std::to_string(sizes) + " sizes, against 12", TimeTextSizes(report, sizes),
                   twelve, 1.5);
}

double TimeWindowPick(Report& report, int count, bool byId) {
    DXF drawing;
    drawing.New_MemDxf();
    Scatter scatter;
    std::vector<INT_PTR> expected;
    // The IDs count down, so that the order of the drawing differs from ascending IDs and a list
    // sorted by ID would fail the check.
    for (int id = count; id > 0; --id) {
        const float x = scatter.Place(), y = scatter.Place();
        drawing.SetCurEntityID(id);
        const auto* line = drawing.Write_Line(x, y, 0, x + 100, y + 100, 0, 1, L"0", L"BYLAYER", L"BYLAYER");
        // Mirrors what the viewer puts in its list: the entity's ID when it selects by ID, and
        // otherwise its address.
        expected.push_back(byId ? id : reinterpret_cast<INT_PTR>(line));
    }
    CWnd host;
    host.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, Screen, nullptr, 0);
    CAdvDxfWnd viewer;
    viewer.Create(Screen, &host, 1);
    viewer.ShowWindow(SW_SHOW);
    // The viewer is given only the address, so the drawing has to outlive it; being declared
    // earlier, it is destroyed later.
    viewer.m_pDxf = &drawing;
    viewer.All();
    viewer.m_bSingleSel = 0;
    viewer.m_bSelByID = byId;
    // The window runs from -100,000 to 200,000 both ways and so encloses every line, including
    // those that reach 100 units past the drawing's side.
    viewer.m_RectRuber.m_fX1 = viewer.m_RectRuber.m_fY1 = -Side;
    viewer.m_RectRuber.m_fX2 = viewer.m_RectRuber.m_fY2 = 2 * Side;
    // The list is cleared before each run, so that at the end it holds the picks of one run and
    // can equal `expected`.
    const double time = report.Time([&] { viewer.RectPolySel(0, {}, TRUE); }, [&] { viewer.ClearSelList(); });
    report.Require(std::ranges::equal(viewer.m_aSelList, expected), "everything is selected, in the drawing's order");
    return time;
}

void WindowPicks(Report& report) {
    const int count = report.Size(10'000, 10);
    for (const bool byId : {true, false}) {
        const double few = TimeWindowPick(report, count, byId);
        report.Row(byId ? "picking 10 times the entities, by ID" : "picking 10 times the entities, by address",
                   TimeWindowPick(report, 10 * count, byId), few, 15);
    }
}

}  // namespace

int main(int count, char** arguments) {
    Report report(count, arguments);
    DibDC dc(Pixels, Pixels);
    // Runs before the other scenarios have used and freed memory, which matters to its comparison
    // of small documents with large ones.
    Dimensions(report, dc);
    PaintingDimensions(report);
    TextSizes(report);
    Lines(report, dc);
    ZoomedIn(report, dc);
    WindowPicks(report);
    return report.Status();
}
