// The chemicals the database holds when first made, read from the project's SQL text.
#include "tests/support/scratchdb.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace
{

std::vector<double> Numbers(const std::string& row)
{
    std::vector<double> values;
    size_t start = 0;
    for (;;) {
        const size_t bar = row.find('|', start);
        values.push_back(std::stod(row.substr(start, bar - start)));
        if (bar == std::string::npos)
            return values;
        start = bar + 1;
    }
}

// A type 2 chemical's coefficients to soil, sediment and suspended particles (L/kg) describe one
// organic-carbon partition coefficient: each divided by its compartment's organic carbon (g/g)
// in every seeded environment gives the same Koc.
TEST(SeedChemicals, TypeTwoExampleHasOneKocInEverySeededEnvironment)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string chem = QDir(dir.path()).filePath("chem.db").toStdString();
    const std::string env = QDir(dir.path()).filePath("env.db").toStdString();
    ASSERT_TRUE(MakeScratchDb(chem, "TnChemDB"));
    ASSERT_TRUE(MakeScratchDb(env, "TnEnvDB"));

    std::vector<std::string> kd;
    for (const std::string& row :
         TableRows(chem, "Chemicals", "Type, Ksoil_wat, Ksed_wat, Kpart_wat"))
        if (row.rfind("2|", 0) == 0)
            kd.push_back(row.substr(2));
    ASSERT_FALSE(kd.empty());
    const std::vector<std::string> oc = TableRows(env, "Env", "SoilOC, SedimentOC, SusSedOC");
    ASSERT_FALSE(oc.empty());

    for (const std::string& k : kd) {
        const std::vector<double> kv = Numbers(k);
        for (const std::string& o : oc) {
            const std::vector<double> ov = Numbers(o);
            const double koc = kv[0] / ov[0];
            EXPECT_DOUBLE_EQ(kv[1] / ov[1], koc) << "sediment, Kd " << k << ", OC " << o;
            EXPECT_DOUBLE_EQ(kv[2] / ov[2], koc) << "suspended particles, Kd " << k << ", OC " << o;
        }
    }
}

} // namespace
