/*
 * Tests of WriteSimulationCsv, which saves the fixture's records as a CSV file. One test writes
 * over a larger earlier file and checks that the result is the CSV alone, with nothing else left
 * in the folder. The other test runs three failing saves: the target is a directory, the target's
 * folder is missing, or a file-size limit stands in for a full disk. Each must return false with a
 * specific error and leave the folder listing and the earlier contents as they were. FileSizeLimit
 * applies that size limit for its own lifetime only. The fixture fills the records before each
 * test and resets the model state after it.
 */
#include "report/csvexport.h"

#include "tests/report/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace
{

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so comparing a missing file with
    // expected bytes fails instead of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT here returns only from this helper, not from the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Limits the size of files this process may write, as a full disk would, for its lifetime.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Both the soft and the hard limit are saved, so the destructor restores exactly what was
        // there.
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        rlimit limit = saved_;
        // Only the soft limit is lowered and the hard limit is kept, so the process may raise the
        // soft limit back later.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

class CsvWrite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        FillSimulation(1);
    }
    void TearDown() override { ResetModelState(); }
    QStringList Entries() const
    {
        // Hidden entries are listed too, so a temporary file left beside the target would be
        // counted.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir dir;
};

TEST_F(CsvWrite, ReplacesAnEarlierFileWhole)
{
    const QString path = dir.filePath("Sim1.csv");
    // 200000 bytes of 'x' are more than the CSV, so a write that did not truncate would leave an
    // 'x' tail, which the check below catches.
    const QByteArray old(200000, 'x');
    WriteBytes(path, old);
    QString error;
    ASSERT_TRUE(WriteSimulationCsv(SharedRecords(), path, &error)) << error.toStdString();
    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.startsWith("Tarnel Model\r\nVersion 3.00, September 2005\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\nTOTAL,-,-,-,-, 600.72 , 4686.9 , 60 "));
    EXPECT_FALSE(bytes.contains('x'));
    // Exactly one entry means no temporary or backup file was left behind.
    EXPECT_EQ(Entries(), QStringList{"Sim1.csv"});
}

// A failed save reports why, leaves an earlier file as it was and no stray file beside it.
TEST_F(CsvWrite, FailureLeavesTheEarlierFileAndSaysWhy)
{
    struct Case {
        const char* what;
        std::function<QString(const QString& folder)> prepare; // returns the name to save to
        size_t sizeLimit;                                      // 0: none
    };
    const QByteArray old = "earlier file\r\n";
    const Case cases[] = {
        {"a folder of that name",
         [&](const QString& folder) {
             const QString name = folder + "/Sim1.csv";
             // mkpath makes a directory at the target path, so the save cannot open it as a file;
             // inside.txt lets the check confirm that the directory's contents survive.
             QDir().mkpath(name);
             WriteBytes(name + "/inside.txt", old);
             return name;
         },
         0},
        {"a folder that does not exist",
         [](const QString& folder) { return folder + "/missing/Sim1.csv"; }, 0},
        {"a full disk",
         [&](const QString& folder) {
             WriteBytes(folder + "/Sim1.csv", old);
             return folder + "/Sim1.csv";
         },
         2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString name = c.prepare(folder.path());
        // The listing is taken after prepare, so the later comparison catches only what the failed
        // save adds or removes.
        const QStringList before =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString error;
        bool written = true;
        {
            // The limit lives only in this block, so the checks below read and list files without
            // it.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(c.sizeLimit);
            written = WriteSimulationCsv(SharedRecords(), name, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.isEmpty());
        // A generic "Unknown error" does not count as a reason.
        EXPECT_NE(error, "Unknown error");
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            before);
        // In the missing-folder case the name does not exist, so neither branch runs.
        if (QFileInfo(name).isDir()) {
            EXPECT_EQ(ReadAll(name + "/inside.txt"), old);
        } else if (QFileInfo::exists(name)) {
            EXPECT_EQ(ReadAll(name), old);
        }
    }
}

} // namespace
