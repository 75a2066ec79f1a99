// A calculation module: the ground pressure under a circular footing with an eccentric load.
#pragma once

#include <corvane/calculation/calculation.h>
#include <corvane/tables/bound/easy_table_wnd.h>

/// The input, and with it the names of the module's files.
class FootingData : public CYdDataBase {
public:
    FootingData();

    /// The data file of the work folder. A missing or unsound one changes no input.
    bool Load();
    bool Save();

    int OnReadFile(const wchar_t*) override { return 1; }
    int OnWriteFile(const wchar_t*) override { return 1; }

    struct Input {
        double diameter = 3.6;   // m
        double thickness = 0.8;  // m
        double depth = 1.8;      // m, of the base below the ground
        double column = 0.6;     // m, its diameter
        double force = 1200;     // kN
        double moment = 480;     // kN m, at the base
        double unitWeight = 20;  // kN/m3, of the footing and the soil on it
        double capacity = 220;   // kPa
    } input;
};

/// The input as a table, for the window and for the book.
class InputTable : public CEasyTableWnd {
public:
    explicit InputTable(FootingData::Input& input);
};

/// Lengths in m, forces in kN, pressures in kPa.
struct Pressures {
    double area = 0, modulus = 0, weight = 0, eccentricity = 0;
    double mean = 0, greatest = 0, least = 0;
    double contact = 0;  ///< The width that bears on the ground; less than the diameter when the base lifts.
    bool lifts = false, overturns = false;
    bool meanHolds = false, edgeHolds = false;
};

class FootingCalculation : public CJiSuanBase {
public:
    FootingCalculation(FootingData& data, InputTable& table) : m_data(data), m_table(table) {}

    int Calculate() override;
    int MakeJianTu(int sketch, CBase_SGT* drawing, CChang* field) override;
    int MakeJiSuanShu(int book, CRTF* writer) override;

    const Pressures& Result() const { return m_result; }

    enum Sketch { Section, Plan, SketchCount };

private:
    FootingData& m_data;
    InputTable& m_table;
    Pressures m_result;
};
