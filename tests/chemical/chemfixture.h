// Shared set-up of the chemical window tests: a scratch copy of the chemical database made from
// the project's SQL text, the message table, scripted message boxes, and the windows unloaded
// after each test.
#pragma once

#include "chemical/frmChemProp.h"
#include "tests/support/scratchdb.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

// Save on the window, CHANGE in the save-to-database dialog, then Change (or Cancel when not
// `confirm`) in the confirmation window.
void SaveAsChange(frmChemProp* w, bool confirm = true);

class ChemWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the scratch database through a connection of its own.
    void Exec(const std::string& sql);
    // Every row as "name|type|MW|..." in rowid order (columns read as text by SQLite).
    std::vector<std::string> Rows(const std::string& columns = "ChemName, Type, MW");
    std::string Bytes() const;
    // The chemical window, loaded (list filled, first row shown) and shown.
    frmChemProp* Open();
    // Picks a name from the list as the user does.
    void Pick(const std::string& name);
    // Titles of the message boxes shown since the last call, and forgets them.
    std::vector<std::string> TakeTitles();

    QTemporaryDir dir_;
    std::string dbPath_;
    frmChemProp* w = nullptr;
};
