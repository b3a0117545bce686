#include "model/paramgrids.h"

#include "model/compartmentrows.h"
#include "model/convert.h"
#include "model/derivedvalues.h"
#include "model/format.h"
#include "model/typeunits.h"

#include <array>
#include <vector>

namespace
{
std::string Celsius(const ResultRecords& r)
{
    return r.setup.DegreeSign + "C";
}

std::string ChemTypeText(const ChemParamsRec& c)
{
    return "Chemical Type " + PlainText(c.ChemType);
}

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
} // namespace

std::string LogKowText(const ChemParamsRec& chem)
{
    return FormatPattern(double(chem.LogKow), "0.00");
}

std::string FugacityRatioText(const ChemParamsRec& chem, std::string (*format)(float))
{
    return IsSolid(chem) ? format(chem.FugacityRatio) : "1";
}

float SubCooledLiquidVP(const ChemParamsRec& chem)
{
    return IsSolid(chem) ? chem.SubCooledVP : chem.VapPress;
}

GridTexts ChemPropTextsT1(const ResultRecords& r)
{
    const ChemParamsRec& c = r.chem;
    GridTexts t(15, 9);
    SetLines(
        t, 0,
        {
            {1, {ChemTypeText(c)}},
            {3, {"Molar Mass", PlainText(c.MolMass), "g/mol"}},
            {4,
             {"Data Temperature", PlainText(c.DataTemp), Celsius(r), PlainText(c.DataTempK), "K"}},
            {5,
             {"Henry's Law Constant", FormatValue(c.HenryConst), "Pa." + CubicMetres(r) + "/mol"}},
            {6, {"log Kow", LogKowText(c)}},
            {7,
             {"Water Solubility", FormatValue(c.Solubility), "g/" + CubicMetres(r),
              FormatValue(c.SolubilityMol), "mol/" + CubicMetres(r)}},
            {8, {"Vapour Pressure", FormatValue(c.VapPress), "Pa"}},
            {9,
             {"    Melting Point", PlainText(c.MeltPoint), Celsius(r), PlainText(c.MeltPointK),
              "K"}},
            {10, {"    Fugacity Ratio", FugacityRatioText(c, FormatValue)}},
            {11, {"    Sub-cooled Liquid VP", FormatValue(SubCooledLiquidVP(c)), "Pa"}},
        });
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

GridTexts ChemPropTextsT23(const ResultRecords& r)
{
    const ChemParamsRec& c = r.chem;
    GridTexts t(14, 7);
    SetLines(t, 1,
             {
                 {1, {ChemTypeText(c)}},
                 {3, {"Molar Mass", PlainText(c.MolMass), "g/mol"}},
                 {4,
                  {"Data Temperature", PlainText(c.DataTemp), Celsius(r) + " ",
                   PlainText(c.DataTempK), "K"}},
                 {6, {"Half-Lives", "h", "", "d"}},
             });
    for (size_t k = 0; k < CompartmentRows.size(); ++k) {
        const CompartmentRow& h = CompartmentRows[k];
        SetLines(t, 1,
                 {{7 + int(k),
                   {RowName(h, 6, 9), FormatValue(c.HalfLifeH[size_t(h.comp)]), "",
                    FormatValue(c.HalfLifeD[size_t(h.comp)])}}});
    }
    return t;
}

GridTexts PartCoefTextsT1(const ResultRecords& r)
{
    const ChemParamsRec& c = r.chem;
    GridTexts t(11, 5);
    SetLines(
        t, 1,
        {
            {1, {"", "", "Dimensionless", "L/kg"}},
            {2, {"Log Octanol-Water", "log Kow", LogKowText(c), "-"}},
            {3, {"Octanol-Water", "Kow", FormatValue(c.Kow), "-"}},
            {4, {"Organic Carbon-Water", "Koc", "-", FormatValue(c.Koc)}},
            {5, {"Air-Water", "Kaw", FormatValue(c.Kaw), "-"}},
            {6, {"Soil Solids-Water", "", FormatValue(c.KSoilWater), FormatValue(c.KdSoil)}},
            {7, {"Sediment Solids-Water", "", FormatValue(c.KSedWater), FormatValue(c.KdSed)}},
            {8, {"Susp. Particles-Water", "", FormatValue(c.KSuspWater), FormatValue(c.KdSusp)}},
            {9, {"Fish-Water", "Kfw", FormatValue(c.Kfw), FormatValue(c.KdFish)}},
            {10, {"Aerosol-Air", "Kqa", FormatValue(c.Kqa), "-"}},
        });
    return t;
}

GridTexts PartCoefTextsT2(const ResultRecords& r)
{
    const ChemParamsRec& c = r.chem;
    GridTexts t(9, 6);
    SetLines(
        t, 1,
        {
            {1, {"", "", "Dimensionless", "L/kg"}},
            {2, {"Air-Water", "Kaw", FormatValue(c.Kaw), "-"}},
            {3, {"Aerosol-Water", "Kqw", FormatValue(c.Kqw), "-"}},
            {4, {"Susp. Particles-Water", "", FormatValue(c.KSuspWater), FormatValue(c.KdSusp)}},
            // Type 2 keeps its dimensionless fish-water value in KFishWater.
            {5, {"Fish-Water", "Kfw", FormatValue(c.KFishWater), FormatValue(c.KdFish)}},
            {6, {"Soil Solids-Water", "", FormatValue(c.KSoilWater), FormatValue(c.KdSoil)}},
            {7, {"Sediment Solids-Water", "", FormatValue(c.KSedWater), FormatValue(c.KdSed)}},
            {8, {"Aerosol-Air", "Kqa", FormatValue(c.Kqa), "-"}},
        });
    return t;
}

GridTexts PartCoefTextsT3(const ResultRecords& r)
{
    const ChemParamsRec& c = r.chem;
    GridTexts t(8, 5);
    SetLines(t, 1,
             {
                 {1, {"", "", "Dimensionless"}},
                 {2, {"Aerosol-Air", "Kqa", FormatValue(c.Kqa)}},
                 {3, {"Water-Air", "Kwa", FormatValue(c.Kwa)}},
                 {4, {"Susp. Particles-Air", "", FormatValue(c.KSuspAir)}},
                 {5, {"Fish-Air", "Kfa", FormatValue(c.Kfa)}},
                 {6, {"Soil Solids-Air", "", FormatValue(c.KSoilAir)}},
                 {7, {"Sediment Solids-Air", "", FormatValue(c.KSedAir)}},
             });
    return t;
}

GridTexts EnvPropTexts(const ResultRecords& r)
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
