// Shared set-up of the environment tests: the main window as at start-up, the message table,
// scripted message boxes and a scratch environment database made from the project's SQL text.
#pragma once

#include "app/frmMain.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "tests/support/scratchdb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct ShownMessage;

class EnvTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the scratch database through a connection of its own.
    void Exec(const std::string& sql);
    // The rows of table Env in rowid order, the given columns joined by '|'.
    std::vector<std::string> Rows(const std::string& columns = "Name, AirV, WaterV");

    // The environment window loaded (list, first row, snapshot) and shown, as the main window's
    // step opens it, but not modally.
    frmEnvProp* OpenEnv();
    frmEmis* OpenEmis();
    // The names in the environment window's list, joined by '|'.
    std::string ListNames() const;

    const std::vector<ShownMessage>& Shown() const;

    frmMain* main = nullptr;
    frmEnvProp* env = nullptr;
    QTemporaryDir dir;
    std::string dbPath;
};

// The nineteen boxes' texts in table order, each followed by '|'.
std::string BoxTexts(const frmEnvProp* w);
// The first seeded row as the window shows it.
inline constexpr const char* FirstRow = "1E+14|2000|2E+11|1000000|200000|9E+09|1E+08|2000|"
                                        "2400|1000|2400|2400|0.2|0.05|0.02|0.04|100|1000|50000|";
