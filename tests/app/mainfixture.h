// Shared set-up of the main-window tests: fresh records, scripted message boxes and the main
// window shown; after each test the windows are unloaded and their deletions run.
#pragma once

#include "app/frmMain.h"
#include "app/frmSimID.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "tests/support/scratchdb.h"

#include <gtest/gtest.h>

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetModelState();
        MsgBoxLog::StartScript();
        main = Form<frmMain>::Get();
        main->show();
    }
    void TearDown() override
    {
        MsgBoxLog::StopScript();
        UnloadDialogs();
        Form<frmMain>::Unload();
        FlushDeletes();
    }
    // The windows a test may have opened over the main window.
    virtual void UnloadDialogs() { Form<frmSimID>::Unload(); }

    frmMain* main = nullptr;
};
