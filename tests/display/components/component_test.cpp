// Components, layers and the rubber-band shapes, without a window.
#include <corvane/display/components/rubber_bands.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/geometry/shapes/coor.h>
#include <gmock/gmock.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/geometry_matchers.h>

#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

// Checks components, which draw themselves into a model when one is first asked for and then keep
// it. Figure takes its drawing from a function, so each test can build, change and compare models
// on the spot. A large part is about the tables of layers, linetypes and styles: models share the
// default tables until they are given a record or changed, and no change may reach another model,
// whether built earlier, later or in the middle of a build. The remaining tests cover tables read
// from files, hit tests, grips, catch points, the stored layer record and the rubber-band shapes.
constexpr wchar_t ByLayer[] = L"BYLAYER";

// A component whose drawing is a function supplied by the test. It counts its builds, which shows
// when a kept model is used again.
class Figure : public CGouJian {
public:
    explicit Figure(std::function<void(CDXF_3D&)> draw) : m_draw(std::move(draw)) {}

    // The order decides the colour: 1 is the default, the layer's colour may replace it, and the
    // supplied function has the last word.
    int DrawDXF(CDXF_3D* builder) override {
        ++m_timesBuilt;
        builder->SetCurColor(1);
        UseLayerColor(builder);
        m_draw(*builder);
        return 1;
    }
    // Copies the drawing function, the grips and the build count together with the component.
    CGouJian* Clone() const override { return new Figure(*this); }
    int GetJiaDian(CArray<CFPoint>& points) override { return points.Append(m_grips); }

    // The bits of the mask choose the kinds of points; 2 alone gives the middles of the segments.
    std::vector<CFPoint> CatchPoints(unsigned int mask) {
        CArray<CFPoint> points;
        GetCatchPoint(mask, points);
        return {points.begin(), points.end()};
    }

    std::function<void(CDXF_3D&)> m_draw;
    CArray<CFPoint> m_grips;
    int m_timesBuilt = 0;
};

enum DocumentTable { Linetypes, Layers, Styles, DimStyles };

// The bar lies at y = -10 because pixels count downwards: in plan view it appears in row 10 of a
// canvas.
void DrawBar(CDXF_3D& builder) {
    builder.Draw_Line(10, -10, 0, 40, -10, 0);
}

TEST(Component, BuildsOneModelForEachStatusUntilItIsRegenerated) {
    Figure figure(DrawBar);
    // Going back to a status must find the model built for it, so four requests cause two builds.
    for (const int status : {0, 1, 0, 1}) {
        figure.set_m_byteStatus(static_cast<unsigned char>(status));
        figure.GetDXF();
    }
    EXPECT_EQ(figure.m_timesBuilt, 2);
    // Drops the kept models; the next request builds the one for the current status alone, which
    // makes three.
    figure.ReGen();
    figure.GetDXF();
    EXPECT_EQ(figure.m_timesBuilt, 3);
    figure.set_m_byteStatus(2);
    CFCoor plan;
    // This status has no model, and the hit test must cope with that and report a miss.
    EXPECT_EQ(figure.GetDXF(), nullptr);
    EXPECT_EQ(figure.HitTest(CFRect(0, -20, 50, 0), 0, &plan), 0);
}

TEST(Component, EachModelHasTheDefaultTablesAsItsOwn) {
    const auto dashedBeam = [](CDXF_3D& builder) {
        ASSERT_NE(builder.Add_Layer(L"BEAM", 3, L"DASHDOT"), nullptr);
        builder.SetCurLayer(L"BEAM");
        builder.SetCurLType(L"DASHED");
        DrawBar(builder);
    };
    Figure changed(DrawBar), beam(dashedBeam), later(DrawBar);
    // The reference stays valid when the status changes, because the component keeps the model of
    // each status.
    DXF& model = *changed.GetDXF();
    model.FindLayer(L"0")->m_nColor = 3;
    model.Modifi_STyle(L"HZ", L"HZ", L"simplex", L"", 2, 1);
    model.FindLType(L"DOT")->m_dScale = 5;
    // The same component now builds a second model, which must not inherit the changes made to the
    // first.
    changed.set_m_byteStatus(CGouJian::StatusSelected);

    // One model has a layer and a linetype of its own, one is plain, and one belongs to the
    // changed component itself; all three must show the default records.
    for (DXF* other : {beam.GetDXF(), later.GetDXF(), changed.GetDXF()}) {
        ASSERT_NE(other, &model);
        EXPECT_EQ(other->m_EntityList.GetCount(), 1);
        EXPECT_EQ(other->FindLayer(L"0")->m_nColor, 7);
        EXPECT_STREQ(other->FindStyle(L"HZ")->m_szFontFile, L"txt");
        EXPECT_EQ(other->FindStyle(L"HZ")->m_dWidthFactor, 0.75f);
        EXPECT_EQ(other->FindLType(L"DOT")->m_dScale, 1);
        for (const wchar_t* name : {L"CONTINUOUS", L"DASHED", L"DOT", L"DASHDOT"})
            EXPECT_NE(other->FindLType(name), nullptr);
    }
    EXPECT_EQ(beam.GetDXF()->FindLayer(L"BEAM")->m_nColor, 3);
    EXPECT_EQ(later.GetDXF()->FindLayer(L"BEAM"), nullptr);
    // The other way round, building those models must not have reset the changed one.
    EXPECT_EQ(model.FindLayer(L"0")->m_nColor, 3);
    EXPECT_STREQ(model.FindStyle(L"HZ")->m_szFontFile, L"simplex");
    EXPECT_EQ(model.FindLType(L"DOT")->m_dScale, 5);
}

// Needs at least one entity in the model, so the callers draw the bar before they use it.
Corvane::ACAD_ENTITY& FirstEntity(DXF& model) {
    return *static_cast<Corvane::ACAD_ENTITY*>(model.m_EntityList.GetHead());
}

/// A change that a host makes to a component's model, through a member or through a record that a call gives, and
/// whether a model shows it.
struct HostChange {
    const char* what;
    bool throughMember;  ///< Such a change is the model's own while it is built, not afterwards.
    std::function<void(CDXF_3D&)> make;
    std::function<bool(CDXF_3D&)> shows;
};

// Each change comes with the reading that reveals it. The two that write to the last element of an
// array rely on the default order, in which HZ is the last style and DASHDOT the last linetype,
// since the readings look them up by those names.
const HostChange HostChanges[] = {
    {"layer colour in the array", true, [](CDXF_3D& m) { m.m_pLayer[0].m_nColor = 1; },
     [](CDXF_3D& m) { return m.LayerToRead(L"0")->m_nColor == 1; }},
    {"font in the array", true, [](CDXF_3D& m) { std::wcscpy(m.m_pStyle[m.m_nNumStyle - 1].m_szFontFile, L"x"); },
     [](CDXF_3D& m) { return std::wcscmp(m.StyleToRead(L"HZ")->m_szFontFile, L"x") == 0; }},
    {"dash in the array", true, [](CDXF_3D& m) { m.m_pLType[m.m_nNumLType - 1].m_dDashes[0] = 2; },
     [](CDXF_3D& m) { return m.LTypeToRead(L"DASHDOT")->m_dDashes[0] == 2; }},
    {"arrow size in the array", true, [](CDXF_3D& m) { m.m_pDimStyle[0].DIMASZ = 9; },
     [](CDXF_3D& m) { return m.DimStyleToRead(L"STANDARD")->DIMASZ == 9; }},
    {"a layer added through a record's owner", true,
     [](CDXF_3D& m) { m.m_pLayer[0].m_pDxf->Add_Layer(L"OWNED", 1, L"CONTINUOUS"); },
     [](CDXF_3D& m) { return m.LayerToRead(L"OWNED") != nullptr; }},
    {"linetype scale through Add_LType", false,
     [](CDXF_3D& m) { m.Add_LType(L"DASHED", L"", 0, 0, nullptr, 1)->m_dScale = 7; },
     [](CDXF_3D& m) { return m.LTypeToRead(L"DASHED")->m_dScale == 7; }},
    {"linetype scale through Add_LType from a file", false,
     [](CDXF_3D& m) { m.Add_LType(L"none.lin", L"DOT")->m_dScale = 8; },
     [](CDXF_3D& m) { return m.LTypeToRead(L"DOT")->m_dScale == 8; }},
    {"layer colour through FindLayer", false, [](CDXF_3D& m) { m.FindLayer(L"0")->m_nColor = 2; },
     [](CDXF_3D& m) { return m.LayerToRead(L"0")->m_nColor == 2; }},
    {"layer colour through an entity", false,
     [](CDXF_3D& m) { FirstEntity(m).GetLayer(FirstEntity(m).m_szLayer)->m_nColor = 6; },
     [](CDXF_3D& m) { return m.LayerToRead(L"0")->m_nColor == 6; }},
    {"linetype through an entity", false, [](CDXF_3D& m) { FirstEntity(m).GetLType(L"DOT")->m_dScale = 3; },
     [](CDXF_3D& m) { return m.LTypeToRead(L"DOT")->m_dScale == 3; }},
    {"text style through an entity", false,
     [](CDXF_3D& m) { FirstEntity(m).GetStyle(L"STANDARD")->m_dWidthFactor = 2; },
     [](CDXF_3D& m) { return m.StyleToRead(L"STANDARD")->m_dWidthFactor == 2; }},
    {"text style through Modifi_STyle", false, [](CDXF_3D& m) { m.Modifi_STyle(L"HZ", L"HZ", L"x", L"", 2, 1); },
     [](CDXF_3D& m) { return std::wcscmp(m.StyleToRead(L"HZ")->m_szFontFile, L"x") == 0; }},
    {"a layer added through a found record's owner", false,
     [](CDXF_3D& m) { m.FindDimStyle(L"STANDARD")->m_pDxf->Add_Layer(L"OWNED", 1, L"CONTINUOUS"); },
     [](CDXF_3D& m) { return m.LayerToRead(L"OWNED") != nullptr; }},
};

// Builds the model if there is none yet, so the place of a call in a test decides the order of the
// builds. The component must have a status that yields a model.
CDXF_3D& ModelOf(CGouJian& component) {
    return *static_cast<CDXF_3D*>(component.GetDXF());
}

TEST(Component, WhatAHostChangesInItsModelStaysItsOwn) {
    const auto dashedBar = [](CDXF_3D& builder) {
        builder.SetCurLType(L"DASHED");
        DrawBar(builder);
    };
    for (const HostChange& change : HostChanges) {
        for (const bool whileBuilt : {true, false}) {
            // An array may be shared again once the model is built, so writing straight into it
            // afterwards isn't covered.
            if (change.throughMember && !whileBuilt) continue;
            const std::string moment = whileBuilt ? " while built" : " afterwards";
            // One model is built before the change and one after it, since a change could leak
            // either into tables in use or into those handed out next.
            Figure earlier(DrawBar), later(dashedBar), changed([&](CDXF_3D&builder) {
                DrawBar(builder);
                if (whileBuilt) change.make(builder);
            });
            earlier.GetDXF();
            if (!whileBuilt) change.make(ModelOf(changed));
            // For a change while built, this call is the one that builds the model and makes the
            // change.
            EXPECT_TRUE(change.shows(ModelOf(changed))) << change.what << moment;
            for (Figure* other : {&earlier, &later})
                EXPECT_FALSE(change.shows(ModelOf(*other))) << change.what << moment;
            // The later bar is drawn dashed, so a changed scale of that linetype would be seen in
            // the line itself and not just in the table.
            const auto& dashed = static_cast<Corvane::ACAD_LINE&>(FirstEntity(ModelOf(later)));
            EXPECT_EQ(dashed.m_dLTScale, 1) << change.what << moment;
            EXPECT_EQ(ModelOf(later).LayerToRead(L"0")->m_nColor, 7) << change.what << moment;
        }
    }
}

TEST(Component, ModelsThatAreGivenNoRecordShareTheirTables) {
    // Asks for a layer and a linetype but for no style, so two tables should become the model's
    // own and the style table stay shared.
    const auto reader = [](CDXF_3D& builder) {
        DrawBar(builder);
        builder.FindLayer(L"0");
        FirstEntity(builder).GetLType(L"DOT");
    };
    Figure first(DrawBar), second(DrawBar), asking(reader), askingToo(reader);
    DXF &a = *first.GetDXF(), &b = *second.GetDXF(), &c = *asking.GetDXF(), &d = *askingToo.GetDXF();
    // Equal addresses prove that the array is shared and not merely a copy with the same contents.
    EXPECT_EQ(a.m_pLType, b.m_pLType);
    EXPECT_EQ(a.m_pLayer, b.m_pLayer);
    EXPECT_EQ(a.m_pStyle, b.m_pStyle);
    EXPECT_EQ(a.m_pDimStyle, b.m_pDimStyle);
    EXPECT_EQ(a.m_pStyle, c.m_pStyle) << "a table that gave no record is shared";
    for (DXF* asker : {&c, &d}) {
        EXPECT_NE(asker->m_pLayer, a.m_pLayer);
        EXPECT_NE(asker->m_pLType, a.m_pLType);
    }
    // Two models that both asked for a layer must not share with each other either.
    EXPECT_NE(c.m_pLayer, d.m_pLayer);
    // Has to come last: asking for the record separates the layer table, which would spoil the
    // comparisons above.
    EXPECT_NE(a.FindLayer(L"0"), b.FindLayer(L"0")) << "a record given to be changed is the model's own";
}

/// A call that gives a record of one of the four tables, and the name of the record that it gives.
struct GivingCall {
    const char* call;
    // Tells which record type is behind the void pointer that the call gives.
    DocumentTable table;
    const wchar_t* name;
    // Returns void* so that calls for four unrelated record types fit into one list.
    std::function<void*(CDXF_3D&)> give;
};

// Writes the file on the first call and keeps it for the rest of the run. The folder is declared
// before the path that is built from it, and both are static so that the pointer returned stays
// valid.
const wchar_t* LinetypeFile() {
    static const WorkFolder folder;
    static const std::wstring path = folder.Write(L"mine.lin", "*FROMFILE,long dashes\nA,2,-1\n");
    return path.c_str();
}

const float SomeDashes[] = {1, -1};

// Covers new and existing records, reading from a file, and access through an entity. The name
// must be that of the record given, not of the one asked for: by layer, for instance, the bar gets
// the linetype of layer 0, which is CONTINUOUS.
const GivingCall GivingCalls[] = {
    {"FindLType", Linetypes, L"DASHED", [](CDXF_3D& m) -> void* { return m.FindLType(L"DASHED"); }},
    {"LTypeToRead", Linetypes, L"DOT", [](CDXF_3D& m) -> void* { return m.LTypeToRead(L"DOT"); }},
    {"Add_LType, a new one", Linetypes, L"MINE",
     [](CDXF_3D& m) -> void* { return m.Add_LType(L"MINE", L"", 2, 2, SomeDashes, 1); }},
    {"Add_LType, an existing one", Linetypes, L"DASHDOT",
     [](CDXF_3D& m) -> void* { return m.Add_LType(L"DASHDOT", L"", 2, 2, SomeDashes, 1); }},
    {"Add_LType from a file", Linetypes, L"FROMFILE",
     [](CDXF_3D& m) -> void* { return m.Add_LType(LinetypeFile(), L"FROMFILE"); }},
    {"an entity's GetLType", Linetypes, L"DASHED",
     [](CDXF_3D& m) -> void* { return FirstEntity(m).GetLType(L"DASHED"); }},
    {"an entity's GetLType by layer", Linetypes, L"CONTINUOUS",
     [](CDXF_3D& m) -> void* { return FirstEntity(m).GetLType(ByLayer); }},
    {"an entity's LTypeToRead", Linetypes, L"DOT",
     [](CDXF_3D& m) -> void* { return FirstEntity(m).LTypeToRead(L"DOT"); }},
    {"FindLayer", Layers, L"0", [](CDXF_3D& m) -> void* { return m.FindLayer(L"0"); }},
    {"LayerToRead", Layers, L"0", [](CDXF_3D& m) -> void* { return m.LayerToRead(L"0"); }},
    {"Add_Layer", Layers, L"NEW", [](CDXF_3D& m) -> void* { return m.Add_Layer(L"NEW", 3, L"CONTINUOUS"); }},
    {"an entity's GetLayer", Layers, L"0", [](CDXF_3D& m) -> void* { return FirstEntity(m).GetLayer(L"0"); }},
    {"an entity's LayerToRead", Layers, L"0", [](CDXF_3D& m) -> void* { return FirstEntity(m).LayerToRead(L"0"); }},
    {"FindStyle", Styles, L"HZ", [](CDXF_3D& m) -> void* { return m.FindStyle(L"HZ"); }},
    {"StyleToRead", Styles, L"STANDARD", [](CDXF_3D& m) -> void* { return m.StyleToRead(L"STANDARD"); }},
    {"Add_STyle", Styles, L"NOTES", [](CDXF_3D& m) -> void* { return m.Add_STyle(L"NOTES", L"txt", L"", 0, 1); }},
    {"Add_TrueType_STyle", Styles, L"FACE",
     [](CDXF_3D& m) -> void* { return m.Add_TrueType_STyle(L"FACE", L"宋体", 0, 1); }},
    {"Modifi_STyle", Styles, L"HZ", [](CDXF_3D& m) -> void* { return m.Modifi_STyle(L"HZ", L"HZ", L"x", L"", 0, 1); }},
    {"Modifi_TrueType_STyle", Styles, L"STANDARD",
     [](CDXF_3D& m) -> void* { return m.Modifi_TrueType_STyle(L"STANDARD", L"STANDARD", L"宋体", 0, 1); }},
    {"an entity's GetStyle", Styles, L"HZ", [](CDXF_3D& m) -> void* { return FirstEntity(m).GetStyle(L"HZ"); }},
    {"an entity's StyleToRead", Styles, L"STANDARD",
     [](CDXF_3D& m) -> void* { return FirstEntity(m).StyleToRead(L"STANDARD"); }},
    {"FindDimStyle", DimStyles, L"STANDARD", [](CDXF_3D& m) -> void* { return m.FindDimStyle(L"STANDARD"); }},
    {"DimStyleToRead", DimStyles, L"STANDARD", [](CDXF_3D& m) -> void* { return m.DimStyleToRead(L"STANDARD"); }},
    {"Add_DimStyle", DimStyles, L"MINE",
     [](CDXF_3D& m) -> void* { return m.Add_DimStyle(L"MINE", 0, 1, 1, 1, 1, 2, L"STANDARD", 2, L"", 1, 1, 0, 7); }},
};

/// Enough records for any table to need more room than its defaults have.
constexpr int RecordsAdded = 60;

void AddRecords(CDXF_3D& model, DocumentTable table) {
    for (int i = 0; i < RecordsAdded; ++i) {
        // The numbers make the names distinct, so each round adds a record instead of finding an
        // earlier one.
        const std::wstring name = L"ADDED" + std::to_wstring(i);
        const void* added = nullptr;
        switch (table) {
            case Linetypes: added = model.Add_LType(name.c_str(), L"", 2, 2, SomeDashes, 1); break;
            case Layers: added = model.Add_Layer(name.c_str(), 2, L"DASHED"); break;
            case Styles: added = model.Add_STyle(name.c_str(), L"txt", L"", 0, 1); break;
            case DimStyles:
                added = model.Add_DimStyle(name.c_str(), 0, 1, 1, 1, 1, 2, L"STANDARD", 2, L"", 1, 1, 0, 7);
                break;
        }
        // A failed ASSERT leaves this function only; the calling test goes on.
        ASSERT_NE(added, nullptr) << i;
    }
}

// Differs from the defaults in the four fields that are written, such as colour 7 and scale 1, so
// finding it proves the write.
constexpr int Written = 77;

// Works for the four record types, which all have m_szName. It searches the array itself, because
// a call such as FindLayer would separate the model's table while it is being checked.
template <class Record>
Record* Named(Record* records, int count, const wchar_t* name) {
    // A null array gives null, as the condition is tested before the first access.
    for (int i = 0; records && i < count; ++i)
        if (std::wcscmp(records[i].m_szName, name) == 0) return records + i;
    return nullptr;
}

/// Writes through a record given, as a host does.
void WriteThrough(void* record, DocumentTable table) {
    // The void pointer must have come from the same table, as the cast can't check the type.
    switch (table) {
        case Linetypes: static_cast<Corvane::ACAD_LTYPE*>(record)->m_dScale = Written; break;
        case Layers: static_cast<Corvane::ACAD_LAYER*>(record)->m_nColor = Written; break;
        case Styles: static_cast<Corvane::ACAD_STYLE*>(record)->m_dWidthFactor = Written; break;
        case DimStyles: static_cast<Corvane::ACAD_DIMSTYLE*>(record)->DIMASZ = Written; break;
    }
}

/// The record of that name in the model's own array, where it shows the write, or null.
const void* WrittenRecord(DXF& model, DocumentTable table, const wchar_t* name) {
    // A missing record and one without the write both give null. So the changed model is expected
    // to return the record's address, and the others null.
    switch (table) {
        case Linetypes: {
            const auto* record = Named(model.m_pLType, model.m_nNumLType, name);
            return record && record->m_dScale == Written ? record : nullptr;
        }
        case Layers: {
            const auto* record = Named(model.m_pLayer, model.m_nNumLayer, name);
            return record && record->m_nColor == Written ? record : nullptr;
        }
        case Styles: {
            const auto* record = Named(model.m_pStyle, model.m_nNumStyle, name);
            return record && record->m_dWidthFactor == Written ? record : nullptr;
        }
        case DimStyles: {
            const auto* record = Named(model.m_pDimStyle, model.m_nNumDimStyle, name);
            return record && record->DIMASZ == Written ? record : nullptr;
        }
    }
    return nullptr;
}

// Follows the record's pointer to its drawing, which must be the model that gave the record and
// not the shared source of the defaults.
const DXF* OwnerOf(void* record, DocumentTable table) {
    switch (table) {
        case Linetypes: return static_cast<Corvane::ACAD_LTYPE*>(record)->m_pDxf;
        case Layers: return static_cast<Corvane::ACAD_LAYER*>(record)->m_pDxf;
        case Styles: return static_cast<Corvane::ACAD_STYLE*>(record)->m_pDxf;
        case DimStyles: return static_cast<Corvane::ACAD_DIMSTYLE*>(record)->m_pDxf;
    }
    return nullptr;
}

/// When a record is given, and when records are added and the record is written through: while the model is built
/// or afterwards.
struct Moments {
    bool giveWhileBuilt;
    bool writeWhileBuilt;
};

// Gives a record, adds enough others to outgrow the table, and writes through the first pointer.
// The write must arrive in the model's current array and nowhere else.
TEST(Component, ARecordGivenStaysInItsModelWhateverIsAdded) {
    const auto dashedBar = [](CDXF_3D& builder) {
        builder.SetCurLType(L"DASHED");
        DrawBar(builder);
    };
    for (const GivingCall& giving : GivingCalls) {
        // The fourth combination is left out, since a record given after the build can't be
        // written during it.
        for (const Moments moments : {Moments{true, true}, Moments{true, false}, Moments{false, false}}) {
            const std::string moment = std::string(giving.call) +
                                       (moments.giveWhileBuilt ? ", given while built" : ", given afterwards") +
                                       (moments.writeWhileBuilt ? ", written while built" : ", written afterwards");
            void* record = nullptr;
            const auto giveAndWrite = [&](CDXF_3D& model) {
                record = giving.give(model);
                // A failed ASSERT ends the lambda only, so the test goes on to its own checks.
                ASSERT_NE(record, nullptr);
                EXPECT_EQ(OwnerOf(record, giving.table), &model);
                // The additions come between giving and writing on purpose: a table that moved its
                // records would leave the pointer aimed at old memory.
                AddRecords(model, giving.table);
                WriteThrough(record, giving.table);
            };
            Figure earlier(DrawBar), later(dashedBar), changed([&](CDXF_3D&builder) {
                DrawBar(builder);
                if (!moments.giveWhileBuilt) return;
                // Giving, adding and writing all happen here during the build; otherwise the
                // record is just kept, and the branch further down adds and writes.
                if (moments.writeWhileBuilt) return giveAndWrite(builder);
                record = giving.give(builder);
            });
            earlier.GetDXF();
            CDXF_3D& model = ModelOf(changed);
            // Built after the record was given, but in two of the three cases before it is
            // written, so a table shared in between would show the write.
            ModelOf(later);
            if (!moments.giveWhileBuilt) {
                giveAndWrite(model);
            } else if (!moments.writeWhileBuilt) {
                ASSERT_NE(record, nullptr) << moment;
                EXPECT_EQ(OwnerOf(record, giving.table), &model) << moment;
                AddRecords(model, giving.table);
                WriteThrough(record, giving.table);
            }
            // Comparing the addresses proves that the record given is still the element in the
            // array and not an earlier copy of it.
            EXPECT_EQ(WrittenRecord(model, giving.table, giving.name), record) << moment;
            // Built when everything has been written, this one would show tables handed on with
            // the change still in them.
            Figure afterwards(dashedBar);
            for (Figure* other : {&earlier, &later, &afterwards})
                EXPECT_EQ(WrittenRecord(ModelOf(*other), giving.table, giving.name), nullptr) << moment;
            // Switches to a second model of the same component, whose build runs the drawing
            // function again.
            changed.set_m_byteStatus(CGouJian::StatusSelected);
            // If the function itself writes, the second model rightly shows the write as well, so
            // the check is left out.
            if (!moments.writeWhileBuilt) {
                EXPECT_EQ(WrittenRecord(ModelOf(changed), giving.table, giving.name), nullptr) << moment;
            }
        }
    }
}

/// A drawing with the layers FILE0, FILE1 and so on besides 0, written as a file of that name in the folder.
std::wstring LayersFile(const WorkFolder& folder, const wchar_t* name, int layers) {
    const std::wstring path = folder.Path(name);
    DXF source;
    // Layer 0 needs a place too: six layers take room for seven. The limits are set before the
    // drawing is created with them.
    source.Set_MaxNum_of_Tables(4, layers + 1, 4, 4);
    source.New_MemDxf();
    for (int i = 0; i < layers; ++i) source.Add_Layer((L"FILE" + std::to_wstring(i)).c_str(), 2, L"CONTINUOUS");
    EXPECT_EQ(source.Write_MemDxf_To_File(path.c_str(), 1), 1);
    return path;
}

/// Reads the tables of the file into the drawing as a host does, step by step.
int ReadTablesFrom(DXF& drawing, const std::wstring& path) {
    // The handle closes the file when the function returns, so the drawing's pointer to it is
    // cleared before that.
    const Corvane::FileHandle file = Corvane::OpenFile(path.c_str(), L"rb");
    drawing.m_pFile = file.get();
    drawing.m_nMode = DXF::ModeReading;
    const int read = drawing.Read_Tables();
    drawing.m_pFile = nullptr;
    // Returns the drawing to writing, so that it can be added to after the reading.
    drawing.m_nMode = DXF::ModeWriting;
    return read;
}

// A host may read the tables of a file into a drawing step by step. The records that it was given then hold the
// file's records where the table has memory for them, and stay the host's to write where the file has more.
TEST(Component, ReadingTablesKeepsTheRecordsGiven) {
    const WorkFolder folder;
    const std::wstring path = LayersFile(folder, L"layers.dxf", 6);
    Figure figure(DrawBar);
    DXF plain;
    // Has room for two layers while the file brings seven, which forces the table to grow during
    // the reading.
    plain.Set_MaxNum_of_Tables(4, 2, 4, 4);
    plain.New_MemDxf();
    for (DXF* drawing : {static_cast<DXF*>(figure.GetDXF()), &plain}) {
        SCOPED_TRACE(drawing == &plain ? "a drawing with room for two layers" : "the built drawing of a component");
        Corvane::ACAD_LAYER* const given = drawing->FindLayer(L"0");
        ASSERT_NE(given, nullptr);
        ASSERT_EQ(ReadTablesFrom(*drawing, path), 1);
        // The file's six layers and layer 0.
        EXPECT_EQ(drawing->m_nNumLayer, 7);
        ASSERT_NE(drawing->LayerToRead(L"FILE5"), nullptr);
        // Done for both drawings: even where the table has moved to larger memory, the old record
        // must still be there to write to.
        given->m_nColor = Written;
        // The plain drawing's layer 0 may now be another record, so the address is compared only
        // where the file fitted.
        if (drawing != &plain) {
            EXPECT_EQ(drawing->FindLayer(L"0"), given);
            EXPECT_EQ(drawing->LayerToRead(L"0")->m_nColor, Written);
        }
        // Records from the file must name this drawing as their owner and not the one that they
        // were written from.
        for (int i = 0; i < drawing->m_nNumLayer; ++i) EXPECT_EQ(drawing->m_pLayer[i].m_pDxf, drawing);
        // Checks the whole process heap, so a write into freed memory or past a block is noticed
        // here.
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
    }
}

// While a component builds its drawing, the tables are copies that are lent to one build after another. A record
// given then stays its drawing's, whether the file's layers fit the copy or make the table grow past it, and the copy
// is neither lent to the next build nor freed while the drawing lives.
TEST(Component, ReadingTablesWhileBuiltKeepsTheRecordsGiven) {
    const WorkFolder folder;
    const struct {
        int layers;
        bool fit;  ///< In the copy's memory.
    } cases[] = {{6, true}, {400, false}};
    // With 6 layers the copy has enough memory; with 400 the table must grow in the middle of the
    // build.
    for (const auto [layers, fit] : cases) {
        SCOPED_TRACE(std::to_string(layers) + " layers read");
        const std::wstring path = LayersFile(folder, L"layers.dxf", layers);
        Corvane::ACAD_LAYER* given = nullptr;
        Figure figure([&](CDXF_3D& builder) {
            DrawBar(builder);
            given = builder.FindLayer(L"0");
            ASSERT_NE(given, nullptr);
            ASSERT_EQ(ReadTablesFrom(builder, path), 1);
            // Written during the build, straight after the reading that may have replaced the
            // table under the pointer.
            given->m_nColor = Written;
        });
        DXF& model = ModelOf(figure);
        ASSERT_NE(given, nullptr);
        Figure later(DrawBar);
        // This model is built while the first one lives. Colour 7 shows that it did not get the
        // copy that holds the written record.
        EXPECT_EQ(ModelOf(later).LayerToRead(L"0")->m_nColor, 7);
        // The second write follows another build and would do harm if the memory had been lent on
        // or freed.
        given->m_nColor = Written;
        EXPECT_EQ(model.m_nNumLayer, layers + 1);
        ASSERT_NE(model.LayerToRead((L"FILE" + std::to_wstring(layers - 1)).c_str()), nullptr);
        if (fit) {
            EXPECT_EQ(model.FindLayer(L"0"), given);
            EXPECT_EQ(model.LayerToRead(L"0")->m_nColor, Written);
        }
        for (int i = 0; i < model.m_nNumLayer; ++i) EXPECT_EQ(model.m_pLayer[i].m_pDxf, &model);
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
    }
}

TEST(Component, KeepsTheTextsThatItWasBuiltWith) {
    // The second component sets the layer, colour, style and linetype to other values, so any of
    // these texts held in common would change in the first model.
    Figure earlier(DrawBar), later([](CDXF_3D&builder) {
        builder.Add_Layer(L"BEAM", 3, L"CONTINUOUS");
        builder.SetCurLayer(L"BEAM");
        builder.SetCurColor(5);
        builder.SetCurStyle(L"HZ");
        builder.SetCurLType(L"DASHED");
        DrawBar(builder);
    });
    CDXF_3D& model = ModelOf(earlier);
    ModelOf(later);
    // The colour comes from Figure, which sets 1 before it draws; the other three are the
    // defaults.
    EXPECT_STREQ(model.m_szCurColor, L"1");
    EXPECT_STREQ(model.m_szCurLayer, L"0");
    EXPECT_STREQ(model.m_szCurStyle, L"STANDARD");
    EXPECT_STREQ(model.m_szCurLType, ByLayer);
    // Drawing after the build must use the kept texts: the new line gets colour 1 and layer 0, not
    // 5 and BEAM.
    model.Draw_Line(0, 0, 0, 1, 1, 0);
    ASSERT_EQ(model.m_EntityList.GetCount(), 2);
    const auto& drawn = *static_cast<Corvane::ACAD_ENTITY*>(model.m_EntityList.GetTail());
    EXPECT_EQ(drawn.m_nColor, 1);
    EXPECT_STREQ(drawn.m_szLayer, L"0");
}

TEST(Component, AddsRecordsToItsBuiltModel) {
    Figure figure(DrawBar), other(DrawBar);
    DXF& model = *figure.GetDXF();
    const float dashes[] = {1, -1};
    // The second pass runs on the model after New_MemDxf has emptied it, so the same names can be
    // added again.
    for (const char* moment : {"built", "emptied"}) {
        ASSERT_NE(model.Add_Layer(L"NEW", 2, L"CONTINUOUS"), nullptr) << moment;
        EXPECT_NE(model.Add_LType(L"LONG", L"", 2, 2, dashes, 1), nullptr) << moment;
        EXPECT_NE(model.Add_STyle(L"ROMAN", L"romans", L"", 0, 1), nullptr) << moment;
        EXPECT_NE(model.Add_DimStyle(L"MINE", 0, 1, 1, 1, 1, 2, L"STANDARD", 2, L"", 1, 1, 0, 7), nullptr) << moment;
        EXPECT_EQ(model.FindLayer(L"0")->m_nColor, 7) << moment;
        EXPECT_EQ(model.Write_Line(0, 0, 0, 1, 0, 0, 1, L"NEW", L"3", L"LONG") != nullptr, true) << moment;
        // The emptied model must have default tables again: the next pass expects colour 7 for
        // layer 0 and room for new records.
        model.New_MemDxf();
    }
    DXF source;
    source.New_MemDxf();
    source.Add_Layer(L"MERGED", 4, L"CONTINUOUS");
    source.Write_Line(0, 0, 0, 1, 0, 0, 1, L"MERGED", ByLayer, ByLayer);
    Figure merging(DrawBar);
    ASSERT_EQ(merging.GetDXF()->InsertDxf(&source), 1);
    EXPECT_EQ(merging.GetDXF()->LayerToRead(L"MERGED")->m_nColor, 4);
    // The component's own bar and the inserted line.
    EXPECT_EQ(merging.GetDXF()->m_EntityList.GetCount(), 2);
    Figure later(DrawBar);
    // Neither of these components took part in the additions, so the new layers must be missing
    // from their models.
    for (DXF* model : {other.GetDXF(), later.GetDXF()})
        for (const wchar_t* layer : {L"NEW", L"MERGED"}) EXPECT_EQ(model->LayerToRead(layer), nullptr);
    EXPECT_EQ(other.GetDXF()->LTypeToRead(L"LONG"), nullptr);
}

TEST(Component, WritingAModelLeavesTheRecordsOfOthersAlone) {
    Figure written(DrawBar), other(DrawBar);
    DXF& model = *other.GetDXF();
    // Copied as numbers before the writing. The models share their tables, so handles changed by
    // writing one would appear in the other.
    const int handles[] = {model.m_pLType[0].m_nHandle, model.m_pLayer[0].m_nHandle, model.m_pStyle[0].m_nHandle,
                           model.m_pDimStyle[0].m_nHandle};
    const WorkFolder folder;
    ASSERT_EQ(written.GetDXF()->Write_MemDxf_To_File(folder.Path(L"a.dxf").c_str(), 1), 1);
    // Both file formats are written, and the handles of the other model must survive the two of
    // them.
    ASSERT_EQ(written.GetDXF()->Write_MemDxf_To_File2000(folder.Path(L"b.dxf").c_str()), 1);
    EXPECT_THAT((std::vector<int>{model.m_pLType[0].m_nHandle, model.m_pLayer[0].m_nHandle, model.m_pStyle[0].m_nHandle,
                                  model.m_pDimStyle[0].m_nHandle}),
                ElementsAre(handles[0], handles[1], handles[2], handles[3]));
}

TEST(Component, BuildsAnotherModelInsideItsOwnWithoutLosingItsPen) {
    Figure inner([](CDXF_3D& builder) {
        builder.SetCurColor(5);
        DrawBar(builder);
    });
    Figure outer([&](CDXF_3D& builder) {
        builder.SetCurColor(3);
        builder.SetCurLType(L"DASHED");
        // The inner model is built in the middle of the outer one, after the outer pen is set and
        // before it is used.
        ASSERT_NE(inner.GetDXF(), nullptr);
        DrawBar(builder);
    });
    const auto firstLine = [](CGouJian& figure) {
        return static_cast<Corvane::ACAD_ENTITY*>(figure.GetDXF()->m_EntityList.GetHead());
    };
    // The outer line keeps colour 3 and DASHED although the inner build set colour 5 in between.
    EXPECT_EQ(firstLine(outer)->m_nColor, 3);
    EXPECT_STREQ(firstLine(outer)->m_szLType, L"DASHED");
    EXPECT_EQ(firstLine(inner)->m_nColor, 5);
    // Nor does the pen pass inwards: the inner model starts with the default linetype, not with
    // the outer DASHED.
    EXPECT_STREQ(firstLine(inner)->m_szLType, ByLayer);
}

TEST(Component, ModelsBuiltInsideOthersHaveTablesOfTheirOwn) {
    // Builds the model on the first call, so where it is called decides inside which build that
    // happens.
    const auto colourOf = [](CGouJian& figure) { return figure.GetDXF()->LayerToRead(L"0")->m_nColor; };
    Figure inner([](CDXF_3D& builder) {
        DrawBar(builder);
        builder.m_pLayer[0].m_nColor = 4;
    });
    Figure plain(DrawBar), later(DrawBar);
    Figure outer([&](CDXF_3D& builder) {
        // Changed before the inner builds start, so these would pick up colour 2 if they worked on
        // the outer model's tables.
        builder.m_pLayer[0].m_nColor = 2;
        EXPECT_EQ(colourOf(inner), 4);
        EXPECT_EQ(colourOf(plain), 7);
        DrawBar(builder);
    });
    EXPECT_EQ(colourOf(outer), 2);
    // Built after both changes, this shows that no changed table went back among those handed out.
    EXPECT_EQ(colourOf(later), 7);
}

// A host may raise a capacity itself while it draws; what it adds then goes where the table has memory for it.
TEST(Component, ACapacityRaisedWhileDrawingAddsOnlyWhereThereIsMemory) {
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "a record given" : "none given");
        int added = 0, capacity = 0;
        const Corvane::ACAD_STYLE* kept = nullptr;
        Figure figure([&](CDXF_3D& builder) {
            DrawBar(builder);
            // Asking for a record gives the model a style table of its own, whose memory must then
            // stay where it is.
            if (given) kept = builder.FindStyle(L"STANDARD");
            capacity = builder.m_nMaxStyle;
            // Raises just the number; no memory is added by this line.
            builder.m_nMaxStyle = capacity + 40;
            // Makes more attempts than there are free places, since the default styles count too;
            // the surplus ones must fail without damage.
            for (int i = 0; i < capacity + 40; ++i) {
                const std::wstring name = L"RAISED" + std::to_wstring(i);
                if (builder.Add_STyle(name.c_str(), L"txt", L"", 0, 1)) ++added;
            }
        });
        DXF& model = *figure.GetDXF();
        // With a record given, the table stops at the memory it has. If the old limit were 10, it
        // would end with 10 styles, and otherwise with 50.
        EXPECT_EQ(model.m_nNumStyle, given ? capacity : capacity + 40);
        if (given) {
            EXPECT_EQ(model.FindStyle(L"STANDARD"), kept);
        }
        for (int i = 0; i < model.m_nNumStyle; ++i) EXPECT_EQ(model.m_pStyle[i].m_pDxf, &model);
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
    }
}

TEST(Component, TakesColourAndVisibilityFromItsLayer) {
    CGouJianLayer layer;
    layer.m_nColor = 3;
    Figure figure(DrawBar);
    figure.m_pGouJianLayer = &layer;
    CFCoor plan;
    const auto drawnColour = [&] {
        Canvas canvas(50, 20);
        // Without this the kept model would be drawn again in its old colour.
        figure.ReGen();
        figure.Draw(&canvas, &plan);
        // Pixel (20, 10) lies on the bar, which runs from x = 10 to 40 in this row.
        return canvas.At(20, 10);
    };
    // A layer without a name has no say, so the figure keeps its own colour 1.
    EXPECT_EQ(drawnColour(), Red);
    layer.m_szLayerName[0] = L'A';
    EXPECT_EQ(drawnColour(), Green);
    // The window ends at x = 20 while the bar goes on to 40: touching is enough with 0, but 1 asks
    // for the bar to be enclosed.
    EXPECT_EQ(figure.HitTest(CFRect(0, -20, 20, 0), 0, &plan), 1);
    EXPECT_EQ(figure.HitTest(CFRect(0, -20, 20, 0), 1, &plan), 0);
    EXPECT_EQ(layer.HitTest(CFRect(-9, -9, 9, 9), 1, &plan), 0) << "an empty model";

    layer.m_bVisible = 0;
    EXPECT_EQ(drawnColour(), White);
    // An invisible layer removes its components from hit tests and catch points as well as from
    // the picture.
    EXPECT_EQ(figure.HitTest(CFRect(0, -20, 20, 0), 0, &plan), 0);
    EXPECT_THAT(figure.CatchPoints(7), testing::IsEmpty());
}

TEST(Component, GripsAreProjectedAndHitOnlyWhileSelected) {
    Figure figure(DrawBar);
    figure.m_grips.Add({20, -10, 7});
    CFCoor plan, elevation;
    // Turns the view from above into one from the side, so that heights show as y.
    elevation.m_fAngle2 = 0;
    // The bar lies at height 0 and the grip at 7. The extent from 0 to 7 therefore includes the
    // grip and not just the drawn line.
    EXPECT_THAT(figure.GetFrect(&elevation), RectNear({10, 0, 40, 7}));
    EXPECT_EQ(figure.HitTestJiaDian({20, 10}, &plan), -1);
    figure.set_m_byteStatus(1);
    EXPECT_EQ(figure.HitTestJiaDian({23, 13}, &plan), 0);
    // The grip is at pixel (20, 10). Three pixels to the right and below still hit it, but three
    // to the left do not.
    EXPECT_EQ(figure.HitTestJiaDian({17, 10}, &plan), -1);
}

// The line gives its ends, its middle at x = 25, and then the points a third of the way from each
// end, at 20 and 30.
TEST(CatchPoints, OfLinesArcsAndSolids) {
    EXPECT_THAT(Figure(DrawBar).CatchPoints(7),
                ElementsAre(PointNear({10, -10}), PointNear({40, -10}), PointNear({25, -10}), PointNear({20, -10}),
                            PointNear({30, -10})));
    // Runs from 270 to 90 degrees through 0, so the middle lies to the right of the centre at (5 +
    // 2, 0) and not to the left.
    Figure arc([](CDXF_3D& builder) { builder.Draw_Arc(5, 0, 0, 2, 270, 90); });
    EXPECT_THAT(arc.CatchPoints(3),
                ElementsAre(PointNear({5, 0}), PointNear({5, -2}), PointNear({5, 2}), PointNear({7, 0})));
    // The last two corners of a solid are stored crosswise. The edges run from the first corner to
    // the second, fourth and third, which gives these four middles and no diagonal.
    Figure solid([](DXF& model) { model.Write_Solid(0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 2, 0, L"0", ByLayer, ByLayer); });
    EXPECT_THAT(solid.CatchPoints(2),
                ElementsAre(PointNear({1, 0}), PointNear({2, 1}), PointNear({1, 2}), PointNear({0, 1})));
}

// The bulge times half the chord is the height of the arc. With a chord of 2 that is the bulge
// itself, and a positive one going right bends downwards: 0.5 puts the middle at (1, -0.5).
TEST(CatchPoints, FollowTheBulgeAndTheClosingSegment) {
    for (const float bulge : {0.5f, -0.5f, 2.0f, -1.0f}) {
        Figure figure([&](DXF& model) {
            // Two points in a closed polyline make two segments: the arc there and a straight line
            // back, whose middle is (1, 0).
            const float x[] = {0, 2}, y[] = {0, 0}, bulges[] = {bulge, 0};
            model.Write_Pline(2, x, y, nullptr, bulges, 1, nullptr, nullptr, 1, L"0", ByLayer, ByLayer);
        });
        EXPECT_THAT(figure.CatchPoints(2), ElementsAre(PointNear({1, -bulge}), PointNear({1, 0}))) << bulge;
    }
}

TEST(LayerRecord, HasFixedBytesAndSurvivesDamage) {
    const WorkFolder folder;
    const auto open = [&](const wchar_t* mode) {
        return Corvane::FileHandle(_wfopen(folder.Path(L"a").c_str(), mode));
    };
    CGouJianLayer layer;
    layer.set_m_dwGouJianID(2);
    layer.set_Gjlx(CGouJianLayer::Type);
    layer.m_dwGouJianNO = 3;
    layer.m_nColor = 5;
    std::wcscpy(layer.m_szLineType, L"X");  // The rest of "CONTINUOUS" stays behind it.
    // The handle is a temporary that closes the file at the end of the statement, so the bytes are
    // on disk when they are read back.
    ASSERT_EQ(layer.SaveData(open(L"wb").get()), 1);
    using namespace std::string_literals;
    const std::string head = "\2\0\0\x99\3\0\0\0\0\1\0\0\0"s + "0\0"s;
    // The zeros after X show that the remains of the longer name in memory don't reach the file.
    const std::string tail = "\5\0\0\0\1\0\0\0X"s + std::string(59, 0);
    EXPECT_EQ(folder.Read(L"a"), head + "0" + std::string(59, 0) + tail);
    // Saving to a file opened for reading must report the failure.
    EXPECT_EQ(layer.SaveData(open(L"rb").get()), 0);

    // Fills the stored name to the end without a terminator; loading must cut it, here to 29
    // characters, so that the string ends inside its array.
    folder.Write(L"a", head + std::string(60, 'n') + tail);
    CGouJianLayer loaded;
    {
        const auto file = open(L"rb");
        // Looks at the type without using it up, as LoadData still reads the whole record
        // afterwards.
        EXPECT_EQ(GetNextGouJianType(file.get()), 153);
        EXPECT_EQ(loaded.LoadData(file.get()), 1);
        // At the end of the file there is no further record, which is reported as 0.
        EXPECT_EQ(GetNextGouJianType(file.get()), 0);
    }
    EXPECT_EQ(std::wcslen(loaded.m_szLayerName), 29u);
    EXPECT_EQ(loaded.GetID(), layer.GetID());
    EXPECT_EQ(loaded.m_nColor, 5);
    // The record breaks off in the middle of the name, and loading must fail instead of accepting
    // half of it.
    folder.Write(L"a", head + "short");
    EXPECT_EQ(loaded.LoadData(open(L"rb").get()), 0);
}

TEST(Component, ACopyLiesOnTheCurrentLayerWithoutModels) {
    CGouJianLayer layer;
    CLineRuber line;
    line.m_dwGouJianID = 9;
    line.m_strLayer = L"A";
    line.m_pGouJianLayer = &layer;
    // Builds a model first, so that the copy has one to leave out.
    line.GetDXF();
    G_strCurLayer = L"B";
    const std::unique_ptr<CGouJian> copy(line.Clone());
    // The current layer is global, so it is set back before the checks and later tests find the
    // usual value.
    G_strCurLayer = L"0";
    EXPECT_EQ(copy->GetID(), 9u);
    EXPECT_STREQ(copy->m_strLayer, L"B");
    EXPECT_TRUE(!copy->m_pGouJianLayer && !copy->m_pDxfNormal);
}

TEST(RubberBands, GrowByClicksAndCloneAsTheirOwnKind) {
    CPolyRuber polygon;
    CLinesRuber lines;
    CArcRuber arc;
    const struct {
        CPolyRuber& band;
        int lastIndex, entities;
    } cases[] = {{polygon, 3, 4}, {lines, 3, 3}, {arc, 2, 3}};
    for (const auto& [band, lastIndex, entities] : cases) {
        int index = -1;
        // The third point lies within a thousandth of the first. Five clicks thus leave four
        // points, with the last index 3, while the arc stops at three points.
        for (CFPoint point : {CFPoint(0, 0), {4, 0}, {0.0005f, 0}, {0, 4}, {-4, 4}}) index = band.OnLButtonDown(point);
        EXPECT_EQ(index, lastIndex);
        const std::unique_ptr<CGouJian> copy(band.Clone());
        // Compares the types at run time: a kind that inherited Clone from its base would come
        // back as a CPolyRuber.
        EXPECT_EQ(typeid(*copy), typeid(band));
        // Four points make four sides in the closed polygon but three segments in the open band.
        EXPECT_EQ(copy->GetDXF()->m_EntityList.GetCount(), entities);
    }
    // With two points the closing side would run back over the first one, so it has to be left
    // out.
    polygon.m_aPoint.SetSize(2);
    EXPECT_EQ(polygon.GetDXF()->m_EntityList.GetCount(), 1) << "a segment drawn twice would erase itself";
}

}  // namespace
