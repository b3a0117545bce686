// The printer a job gets when no test hands one in: the system's default, or the reason there is
// none.
#include "report/printerseam.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

#include <optional>

namespace
{

// Sets an environment variable for the life of the guard (unset where `value` is empty).
class EnvironmentValue
{
public:
    EnvironmentValue(const char* name, const QByteArray& value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

// A default printer named in the environment that is not installed is named in the message; the
// print system reads LPDEST before PRINTER and takes no "lp" from PRINTER.
TEST(DefaultPrinter, AMissingPrinterNamedInTheEnvironmentIsNamed)
{
    const struct {
        QByteArray lpdest, printer;
        const char* message; // nullptr: the message of a system without a printer, if it has none
    } cases[] = {
        {"tarnel-missing-a", "", "The default printer \"tarnel-missing-a\" is not installed."},
        {"", "tarnel-missing-b", "The default printer \"tarnel-missing-b\" is not installed."},
        {"tarnel-missing-a", "tarnel-missing-b",
         "The default printer \"tarnel-missing-a\" is not installed."},
        {"", "lp", nullptr},
        {"", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpdest.toStdString() + " / " + c.printer.toStdString());
        const EnvironmentValue lpdest("LPDEST", c.lpdest);
        const EnvironmentValue printer("PRINTER", c.printer);
        QString error;
        const std::unique_ptr<QPrinter> job = PrinterForJob(PrintPart::Report, &error);
        if (c.message) {
            EXPECT_EQ(job, nullptr);
            EXPECT_EQ(error.toStdString(), c.message);
        } else if (!job) {
            EXPECT_EQ(error.toStdString(), "No default printer is installed.");
        }
    }
}

} // namespace
