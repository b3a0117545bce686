// The shipped databases (DataFile/*.sql) against the column tables of the two input windows. A
// build never alters a database file that exists, so a column the windows read or write that the
// SQL text does not make is missing from every file a user holds: each fails here by its name.
#include "chemical/chemcolumns.h"
#include "environment/envcolumns.h"
#include "model/chemtype.h"
#include "tests/support/scratchdb.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class ShippedSchema : public ::testing::Test
{
protected:
    // The database that DataFile/<base>.sql makes, in a scratch file.
    std::string Made(const std::string& base)
    {
        const std::string path =
            QDir(dir.path()).filePath(QString::fromStdString(base + ".db")).toStdString();
        EXPECT_TRUE(MakeScratchDb(path, base)) << base;
        return path;
    }
    // Of every row in rowid order, the storage class of `column`'s value (real, integer, text,
    // blob, null).
    static std::vector<std::string> Kinds(const std::string& path, const char* table,
                                          const std::string& column)
    {
        return TableRows(path, table, "typeof(" + column + ")");
    }
    static bool IsNumber(const std::string& kind) { return kind == "real" || kind == "integer"; }

    QTemporaryDir dir;
};

std::vector<std::string> ChemColumnNames()
{
    std::vector<std::string> names{ChemNameColumn, ChemTypeColumn};
    for (const ChemColumn& f : ChemColumns)
        names.emplace_back(f.column);
    return names;
}

std::vector<std::string> EnvColumnNames()
{
    std::vector<std::string> names{EnvNameColumn};
    for (const EnvColumn& c : EnvColumns)
        names.emplace_back(c.name);
    return names;
}

TEST_F(ShippedSchema, EveryColumnOfTheColumnTablesIsMadeByTheSqlText)
{
    const struct {
        std::string base;
        const char* table;
        std::vector<std::string> columns;
    } cases[] = {
        {"TnChemDB", ChemTable, ChemColumnNames()},
        {"TnEnvDB", EnvTable, EnvColumnNames()},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> made = TableColumns(Made(c.base), c.table);
        ASSERT_FALSE(made.empty()) << "DataFile/" << c.base << ".sql makes no table " << c.table;
        for (const std::string& column : c.columns)
            EXPECT_TRUE(std::ranges::find(made, column) != made.end())
                << column << " is no column of table " << c.table << " in DataFile/" << c.base
                << ".sql";
    }
}

// Each shipped chemical has a name, a type of the three and a number in every column of its type;
// each shipped environment a name and a number in every column.
TEST_F(ShippedSchema, EveryShippedRowHoldsANumberInItsTypesColumns)
{
    const std::string chem = Made("TnChemDB");
    const std::vector<std::string> chemNames = TableRows(chem, ChemTable, ChemNameColumn);
    const std::vector<std::string> types = TableRows(chem, ChemTable, ChemTypeColumn);
    ASSERT_FALSE(chemNames.empty());
    ASSERT_EQ(types.size(), chemNames.size());
    const std::vector<std::string> nameKinds = Kinds(chem, ChemTable, ChemNameColumn);
    const std::vector<std::string> typeKinds = Kinds(chem, ChemTable, ChemTypeColumn);
    for (size_t i = 0; i < chemNames.size(); ++i) {
        EXPECT_EQ(nameKinds[i], "text") << "chemical " << i + 1;
        EXPECT_TRUE(typeKinds[i] == "integer" && IsChemType(std::stod(types[i])))
            << chemNames[i] << ": type " << types[i];
    }
    for (const ChemColumn& f : ChemColumns) {
        const std::vector<std::string> kinds = Kinds(chem, ChemTable, f.column);
        for (size_t i = 0; i < kinds.size(); ++i) {
            if (FieldOfType(f, std::stof(types[i]))) {
                EXPECT_TRUE(IsNumber(kinds[i])) << chemNames[i] << " (type " << types[i]
                                                << "): " << f.column << " holds " << kinds[i];
            }
        }
    }

    const std::string env = Made("TnEnvDB");
    const std::vector<std::string> envNames = TableRows(env, EnvTable, EnvNameColumn);
    ASSERT_FALSE(envNames.empty());
    const std::vector<std::string> envNameKinds = Kinds(env, EnvTable, EnvNameColumn);
    for (size_t i = 0; i < envNames.size(); ++i)
        EXPECT_EQ(envNameKinds[i], "text") << "environment " << i + 1;
    for (const EnvColumn& c : EnvColumns) {
        const std::vector<std::string> kinds = Kinds(env, EnvTable, c.name);
        for (size_t i = 0; i < kinds.size(); ++i)
            EXPECT_TRUE(IsNumber(kinds[i]))
                << envNames[i] << ": " << c.name << " holds " << kinds[i];
    }
}

} // namespace
