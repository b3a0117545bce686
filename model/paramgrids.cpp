#include "model/paramgrids.h"

#include "model/chemrows.h"
#include "model/compartmentrows.h"
#include "model/format.h"
#include "model/typeunits.h"

#include <vector>

namespace
{
// One row per line: the first column written and the texts from there on; an empty text leaves
// its cell empty.
struct Line {
    int row;
    std::vector<std::string> texts;
};

void SetLines(GridTexts& t, int firstCol, const std::vector<Line>& lines)
{
    for (const Line& l : lines)
        for (size_t i = 0; i < l.texts.size(); ++i)
            t.Set(l.row, firstCol + int(i), l.texts[i]);
}

// A chemical row from column `col`: the caption (the chemical type with its number; the rows that
// follow the chemical's state indented by four blanks), then the value, its unit, the second value
// and its unit. `celsius` is the layout's text of the degree unit.
void WriteChemRow(GridTexts& t, int row, int col, const ChemRow& cr, const std::string& celsius,
                  const SimulationRecords& r)
{
    const auto unit = [&](ChemUnit u) { return u == ChemUnit::Celsius ? celsius : UnitText(u, r); };
    const std::string caption = (cr.phase == Phase::None ? "" : "    ") + std::string(cr.caption);
    if (cr.first.shown == Shown::InCaption) {
        t.Set(row, col, caption + RowValueText(ChemOutput::Grid, cr, cr.first, r.chem));
        return;
    }
    t.Set(row, col, caption);
    t.Set(row, col + 1, RowValueText(ChemOutput::Grid, cr, cr.first, r.chem));
    t.Set(row, col + 2, unit(cr.first.unit));
    if (cr.second.of) {
        t.Set(row, col + 3, RowValueText(ChemOutput::Grid, cr, cr.second, r.chem));
        t.Set(row, col + 4, unit(cr.second.unit));
    }
}

// The rows of every chemical from row 1, an empty row under each spaced one (the chemical type);
// returns the row under the last.
int WriteChemRows(GridTexts& t, int col, const std::string& celsius, const SimulationRecords& r)
{
    int row = 1;
    for (const ChemRow& cr : CommonChemRows) {
        WriteChemRow(t, row, col, cr, celsius, r);
        row += cr.spaced ? 2 : 1;
    }
    return row;
}

// The coefficients of a chemical type from row 2, under the column heads of row 1: name, symbol,
// the dimensionless value and, where the type has them, the value in L/kg.
GridTexts PartCoefTexts(float type, int cols, const SimulationRecords& r)
{
    const CoefTable& table = RowsOfType(type).coefficients;
    GridTexts t(int(table.rows.size()) + 2, cols);
    t.Set(1, 3, "Dimensionless");
    if (table.perKgColumn)
        t.Set(1, 4, "L/kg");
    int row = 2;
    for (const CoefRow& k : table.rows) {
        t.Set(row, 1, k.name);
        t.Set(row, 2, k.symbol);
        t.Set(row, 3, CoefText(ChemOutput::Grid, k.dimensionless, r.chem));
        if (table.perKgColumn)
            t.Set(row, 4, CoefText(ChemOutput::Grid, k.perKg, r.chem));
        ++row;
    }
    return t;
}
} // namespace

GridTexts ChemPropTextsT1(const SimulationRecords& r)
{
    const ChemParamsRec& c = r.chem;
    GridTexts t(15, 9);
    // The type 1 rows stand one under another below the rows of every chemical.
    int row = WriteChemRows(t, 0, UnitText(ChemUnit::Celsius, r), r);
    for (const ChemRow& cr : RowsOfType(1).own)
        WriteChemRow(t, row++, 0, cr, UnitText(ChemUnit::Celsius, r), r);
    SetLines(t, 6, {{3, {"Half-Lives", "h", "d"}}});
    for (size_t k = 0; k < CompartmentRows.size(); ++k) {
        const CompartmentRow& h = CompartmentRows[k];
        SetLines(t, 6,
                 {{4 + int(k),
                   {RowName(h, 4, 8), FormatValue(c.HalfLifeH[size_t(h.comp)]),
                    FormatValue(c.HalfLifeD[size_t(h.comp)])}}});
    }
    return t;
}

GridTexts ChemPropTextsT23(const SimulationRecords& r)
{
    const ChemParamsRec& c = r.chem;
    GridTexts t(14, 7);
    // This layout writes its degree unit with a trailing blank.
    WriteChemRows(t, 1, UnitText(ChemUnit::Celsius, r) + " ", r);
    SetLines(t, 1, {{6, {"Half-Lives", "h", "", "d"}}});
    for (size_t k = 0; k < CompartmentRows.size(); ++k) {
        const CompartmentRow& h = CompartmentRows[k];
        SetLines(t, 1,
                 {{7 + int(k),
                   {RowName(h, 6, 9), FormatValue(c.HalfLifeH[size_t(h.comp)]), "",
                    FormatValue(c.HalfLifeD[size_t(h.comp)])}}});
    }
    return t;
}

GridTexts PartCoefTextsT1(const SimulationRecords& r)
{
    return PartCoefTexts(1, 5, r);
}

GridTexts PartCoefTextsT2(const SimulationRecords& r)
{
    return PartCoefTexts(2, 6, r);
}

GridTexts PartCoefTextsT3(const SimulationRecords& r)
{
    return PartCoefTexts(3, 5, r);
}

GridTexts EnvPropTexts(const SimulationRecords& r)
{
    const EnvParamsRec& e = r.env;
    GridTexts t(10, 6);
    SetLines(t, 1,
             {
                 {1, {"Volume", "Density", " Organic", "Res. Time", "Res. Time"}},
                 {2, {CubicMetres(r), "kg/" + CubicMetres(r), "Carbon g/g", "h", "d"}},
             });
    for (size_t k = 0; k < CompartmentRows.size(); ++k) {
        const CompartmentRow& row = CompartmentRows[k];
        const size_t comp = size_t(row.comp);
        const float* carbon = OrganicCarbon(e, row.comp);
        const bool flows = row.flow != 0;
        SetLines(t, 0,
                 {{3 + int(k),
                   {RowName(row, 2, 4), FormatValue(e.Volume[comp]), FormatValue(e.Density[comp]),
                    carbon ? FormatValue(*carbon) : "-",
                    flows ? FormatValue(e.ResTimeH[size_t(row.flow)]) : "-",
                    flows ? FormatValue(e.ResTimeD[size_t(row.flow)]) : "-"}}});
    }
    return t;
}
