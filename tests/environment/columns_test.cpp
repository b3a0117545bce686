// Every entry of the environment column table has a box of its own in the environment window and a
// value label in the confirmation window, each whole inside its frame with a caption in its row,
// and its row in the outputs unless it says it has none.
#include "tests/environment/envfixture.h"
#include "tests/report/fixture.h"
#include "tests/report/recorder.h"
#include "tests/support/columncontrols.h"

#include "environment/envcolumns.h"
#include "environment/frmConfirmEnv.h"
#include "model/compartmentrows.h"
#include "model/paramgrids.h"
#include "platform/forms.h"
#include "report/csvexport.h"
#include "report/reportpages.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The number of captions in the row of `control`: labels of its frame at its height, to its left.
int CaptionsBeside(const QWidget* control)
{
    int n = 0;
    for (const QLabel* l :
         control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->y() == control->y() && l->x() < control->x() && !l->text().isEmpty())
            ++n;
    return n;
}

// Checked before a row is loaded, so that a missing control fails here by its column's name.
using Columns = EnvTest;

TEST_F(Columns, EveryColumnHasItsBoxAndLabelWithACaption)
{
    env = Form<frmEnvProp>::Get();
    ControlsPerEntry boxes;
    for (const EnvColumn& c : EnvColumns) {
        boxes.Expect(c.name, env->BoxOf(c));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(CaptionsBeside(env->BoxOf(c)), 1) << c.name;
    }

    const frmConfirmEnv* confirm = Form<frmConfirmEnv>::Get();
    ControlsPerEntry labels;
    for (const EnvColumn& c : EnvColumns) {
        labels.Expect(c.name, confirm->LabelOf(c));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(CaptionsBeside(confirm->LabelOf(c)), 1) << c.name;
    }
}

// The value written into a column's field, held by no other field, and its text in every output
// (three digits, as the grid and the page write numbers).
constexpr float Marker = 432;
constexpr const char* MarkerText = "432";

std::string Trimmed(const QString& text)
{
    return text.trimmed().toStdString();
}

// The cells of the grid's row captioned `name`.
std::vector<std::string> GridRow(const GridTexts& t, const std::string& name)
{
    std::vector<std::string> cells;
    for (int row = 0; row < t.Rows() && cells.empty(); ++row)
        if (Trimmed(QString::fromStdString(t.At(row, 0))) == name)
            for (int col = 1; col < t.Cols(); ++col)
                cells.push_back(Trimmed(QString::fromStdString(t.At(row, col))));
    return cells;
}

// The cells of the file's line captioned `name` in the block that `heading` begins.
std::vector<std::string> FileRow(const QByteArray& file, const char* heading,
                                 const std::string& name)
{
    const QStringList lines = QString::fromUtf8(file).split(QStringLiteral("\r\n"));
    const qsizetype from = lines.indexOf(QString::fromUtf8(heading));
    std::vector<std::string> cells;
    for (qsizetype i = from < 0 ? lines.size() : from; i < lines.size() && cells.empty(); ++i) {
        const QStringList line = lines[i].split(u',');
        if (Trimmed(line[0]) == name)
            for (qsizetype c = 1; c < line.size(); ++c)
                cells.push_back(Trimmed(line[c]));
    }
    return cells;
}

// The texts of the printed line captioned `name` on `page`, the first below the item `heading`.
std::vector<std::string> PrintedRow(const RecordingDevice& device, int page, const char* heading,
                                    const std::string& name)
{
    const std::vector<Drawn>& items = device.Items();
    const auto on = [page](const Drawn& d) { return d.page == page; };
    const auto head = std::find_if(items.begin(), items.end(), [&](const Drawn& d) {
        return on(d) && d.text == QString::fromUtf8(heading);
    });
    std::vector<std::string> texts;
    if (head == items.end())
        return texts;
    const auto caption = std::find_if(head, items.end(), [&](const Drawn& d) {
        return on(d) && d.baseline > head->baseline && Trimmed(d.text) == name;
    });
    if (caption == items.end())
        return texts;
    for (const Drawn& d : items)
        if (on(d) && d.baseline == caption->baseline && d.left > caption->left)
            texts.push_back(Trimmed(d.text));
    return texts;
}

// A column's value, written into its field of the records, stands in the row its entry names of
// each output's environment table: the parameters grid, page 2 of the printed report and the
// exported file. An entry may say that no output shows it.
TEST(ColumnRows, EveryColumnIsShownInItsOutputRowOrSaysItHasNone)
{
    for (const EnvColumn& c : EnvColumns) {
        if (c.row == NoOutputRow)
            continue;
        const auto row = std::find_if(CompartmentRows.begin(), CompartmentRows.end(),
                                      [&c](const CompartmentRow& r) { return r.comp == c.row; });
        ASSERT_TRUE(row != CompartmentRows.end())
            << c.name << " names a row that is no compartment's (model/compartmentrows.h)";
        FillSimulation(1);
        FieldOf(c, EnvParams) = Marker;
        const auto shows = [](const std::vector<std::string>& cells) {
            return std::find(cells.begin(), cells.end(), MarkerText) != cells.end();
        };
        EXPECT_TRUE(shows(GridRow(EnvPropTexts(SharedRecords()), row->name)))
            << c.name << " is not shown in the row " << row->name << " of the parameters grid";
        EXPECT_TRUE(shows(
            FileRow(BuildSimulationCsv(SharedRecords()), "ENVIRONMENTAL PARAMETERS,", row->name)))
            << c.name << " is not shown in the row " << row->name << " of the exported file";
        RecordingDevice device(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        QString error;
        ASSERT_TRUE(PrintReport(device, SharedRecords(), false, QDateTime(), &error))
            << error.toStdString();
        EXPECT_TRUE(shows(PrintedRow(device, 2, "ENVIRONMENTAL PARAMETERS", row->name)))
            << c.name << " is not shown in the row " << row->name << " of page 2 of the report";
    }
    ResetModelState();
}

} // namespace
