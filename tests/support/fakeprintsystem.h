// A print system whose queue "Office" is in the state a test sets; it holds a job for each job
// file that was written, titled as the printer's document.
#pragma once

#include "report/printerseam.h"

#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>

class FakePrintSystem : public PrintSystem
{
public:
    QString QueueOf(const QPrinter&) const override { return QStringLiteral("Office"); }
    bool State(const QString& queue, QueueState* shown, QString* error) override
    {
        EXPECT_EQ(queue, "Office");
        if (!reachable)
            *error = "Connection refused";
        *shown = state;
        return reachable;
    }
    QueueJob NewestJob(const QString&) override
    {
        const QString file = printer ? printer->outputFileName() : QString();
        if (takesJobs && file != lastFile && QFile::exists(file)) {
            newest = {newest.id + 1, printer->docName()};
            lastFile = file;
        }
        return newest;
    }

    QueueState state{true, true, false, {}};
    bool reachable = true;
    bool takesJobs = true;
    QPrinter* printer = nullptr; // the job's printer

private:
    QueueJob newest{7, "Earlier job"};
    QString lastFile;
};
