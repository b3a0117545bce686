#include "report/csvexport.h"

#include "report/datetext.h"

#include "model/chemrows.h"
#include "model/chemtype.h"
#include "model/compartmentrows.h"
#include "model/convert.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/typeunits.h"
#include "platform/qtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace
{

// Number cells. Each takes exactly its own precision: a single is never widened to a double (nor
// a double narrowed), so a mismatch with the record's kind does not compile.
std::string SingleCell(float v)
{
    return PrintForm(v);
}
std::string SingleCell(double) = delete;
std::string DoubleCell(double v)
{
    return PrintForm(v);
}
std::string DoubleCell(float) = delete;

// A text cell as stored, quoted only when it would otherwise split or break its line.
std::string T(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string T(const QString& text)
{
    return T(text.toStdString());
}

class Lines
{
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Empty(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            lines_.emplace_back();
    }
    // CR LF between lines; the last line ends without a line break.
    QByteArray Join() const
    {
        std::string out;
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (i > 0)
                out += "\r\n";
            out += lines_[i];
        }
        return QByteArray::fromStdString(out);
    }

private:
    std::vector<std::string> lines_;
};

// A compartment's name cell with its comma.
std::string Name(const CompartmentRow& r)
{
    return RowName(r, 0, 2) + ",";
}

// A chemical row: the caption (the melting point indented by four blanks, the values that follow
// the chemical's state by three, with a blank before the comma), the value and its unit cell, and
// the second value with its unit where the row has one; the values that follow the state have an
// empty unit cell.
std::string ChemLine(const ChemRow& row, const SimulationRecords& records)
{
    const ChemParamsRec& c = records.chem;
    std::string line = row.phase == Phase::MeltingPoint   ? "    " + std::string(row.caption)
                       : row.phase == Phase::FollowsState ? "   " + std::string(row.caption) + " "
                                                          : std::string(row.caption);
    line += "," + RowValueText(ChemOutput::File, row, row.first, c) + ",";
    if (row.phase != Phase::FollowsState)
        line += UnitText(row.first.unit, records);
    if (row.second.of)
        line += "," + RowValueText(ChemOutput::File, row, row.second, c) + "," +
                UnitText(row.second.unit, records);
    return line;
}

// The rows in order, an empty line after each spaced one.
void ChemLines(Lines& out, std::span<const ChemRow> rows, const SimulationRecords& records)
{
    for (const ChemRow& row : rows) {
        out.Add(ChemLine(row, records));
        if (row.spaced)
            out.Empty();
    }
}

// The coefficients of the chemical's type: the column heads, then per row the name, the symbol,
// the dimensionless value and, where the type has them, the value in L/kg.
void Coefficients(Lines& out, const CoefTable& table, const ChemParamsRec& c)
{
    out.Add(table.perKgColumn ? ",,Dimensionless,L/kg" : ",,Dimensionless");
    for (const CoefRow& row : table.rows) {
        std::string line = std::string(row.fileName ? row.fileName : row.name) + "," + row.symbol +
                           "," + CoefText(ChemOutput::File, row.dimensionless, c);
        if (table.perKgColumn)
            line += "," + CoefText(ChemOutput::File, row.perKg, c);
        if (table.fileMarksPerKgValue && row.perKg.of)
            line += ",";
        out.Add(line);
    }
}

void HeadAndChemical(Lines& out, const SimulationRecords& records, const QDateTime& now)
{
    const ChemParamsRec& c = records.chem;
    const TypeRows& typeRows = RowsOfType(c.ChemType);

    out.Add("Tarnel Model");
    out.Add(T(records.setup.VersionText) + ", " + T(records.setup.VersionDate));
    out.Empty();
    if (!records.sim.SimName.empty())
        out.Add("Simulation ID: ," + T(records.sim.SimName));
    if (!records.sim.SimComments.empty())
        out.Add("Addition Description/Comments:," + T(records.sim.SimComments));
    out.Add("Date:," + T(DateText(now.date())) + ",Time:," + T(TimeText(now.time())));
    out.Empty();
    out.Add("CHEMICAL NAME: ," + T(c.ChemName));
    out.Add("ENVIRONMENT NAME: ," + T(records.env.EnvName));
    out.Empty(2);
    out.Add("CHEMICAL PARAMETERS ,");
    out.Empty();
    ChemLines(out, CommonChemRows, records);
    out.Empty();
    ChemLines(out, typeRows.own, records);
    out.Empty();
    out.Add("Half-Lives");
    out.Add(",h,d");
    for (const CompartmentRow& r : CompartmentRows)
        out.Add(Name(r) + SingleCell(c.HalfLifeH[size_t(r.comp)]) + "," +
                SingleCell(c.HalfLifeD[size_t(r.comp)]));
    out.Empty(2);
    out.Add("Partition Coefficients,");
    // A type that is none of the three has no coefficient lines.
    if (IsChemType(c.ChemType))
        Coefficients(out, typeRows.coefficients, c);
    out.Empty(2);
}

void Environment(Lines& out, const SimulationRecords& records)
{
    const EnvParamsRec& e = records.env;
    const std::string& cub = records.setup.CubedSign;
    const auto res = [&e](int slot) {
        return SingleCell(e.ResTimeH[slot]) + "," + T(e.ResTimeD[slot]);
    };
    const auto volDens = [&e](int slot) {
        return SingleCell(e.Volume[slot]) + "," + SingleCell(e.Density[slot]);
    };

    out.Add("ENVIRONMENTAL PARAMETERS,");
    out.Empty();
    out.Add(",Volume,Density,Organic,Res. Time,Res. Time");
    out.Add(",m" + cub + ",kg/m" + cub + ",Carbon g/g,h,d");
    for (const CompartmentRow& r : CompartmentRows) {
        const float* carbon = OrganicCarbon(e, r.comp);
        out.Add(Name(r) + volDens(r.comp) + "," + (carbon ? SingleCell(*carbon) : "-") + "," +
                (r.flow != 0 ? res(r.flow) : "-,-"));
    }
    out.Empty(2);
}

void Results(Lines& out, const SimulationRecords& records)
{
    const std::string& cub = records.setup.CubedSign;
    const EmisParamsRec& em = records.emis;
    const MassBalanceRec& m = records.mass;
    const PartitionResultsRec& p = records.part;
    const std::string fugacity =
        FugacityName(records) + "," + DoubleCell(p.Fugacity) + "," + FugacityUnit(records);

    out.Add("RESULTS,");
    out.Empty();
    out.Add(fugacity);
    out.Empty();
    out.Add("Mass Balance,");
    out.Empty();
    out.Add(",Emission,Inflow Air,,Inflow Water,,Total");
    out.Add("Rate  (kg/h)," + SingleCell(em.EmisRateKg) + "," + SingleCell(m.InflowRateKg[1]) +
            ",," + SingleCell(m.InflowRateKg[2]) + ",," + DoubleCell(m.TotalInputRateKg));
    out.Add("Rate  (mol/h)," + SingleCell(em.EmisRateMol) + "," + SingleCell(m.InflowRateMol[1]) +
            ",," + SingleCell(m.InflowRateMol[2]) + ",," + DoubleCell(m.TotalInputRateMol));
    out.Add("Concentration,-," + SingleCell(em.InflowConcKg[1]) + ",kg/m" + cub + "," +
            SingleCell(em.InflowConcKg[2]) + ",kg/m" + cub + ",-");
    out.Add("Concentration,-," + SingleCell(em.InflowConcMol[1]) + ",mol/m" + cub + "," +
            SingleCell(em.InflowConcMol[2]) + ",mol/m" + cub + ",-");
    out.Add("Concentration,-," + SingleCell(em.InflowConcNg[1]) + ",ng/m" + cub + "," +
            SingleCell(em.InflowConcNg[2]) + ",ng/L,-");
    out.Empty();
    out.Add(",Loss Rate,Loss Rate,D Value,Res. Time,Res. Time");
    out.Add(",kg/h,mol/h," + DValueUnit(records) + ",h,d");
    out.Add("Advection," + DoubleCell(m.TotalAdvRateKg) + "," + DoubleCell(m.TotalAdvRateMol) +
            "," + DoubleCell(m.TotalDAdv) + "," + SingleCell(m.ResTimeAdvH) + "," +
            SingleCell(m.ResTimeAdvD));
    out.Add("Reaction," + DoubleCell(m.TotalReactRateKg) + "," + DoubleCell(m.TotalReactRateMol) +
            "," + DoubleCell(m.TotalDReact) + "," + SingleCell(m.ResTimeReactH) + "," +
            SingleCell(m.ResTimeReactD));
    out.Add("Overall," + DoubleCell(m.TotalLossRateKg) + "," + DoubleCell(m.TotalLossRateMol) +
            "," + DoubleCell(m.TotalD) + "," + SingleCell(m.ResTimeOverallH) + "," +
            SingleCell(m.ResTimeOverallD));
    out.Empty();
    out.Add("Total of VZ Products," + DoubleCell(m.TotalVZ) + "," + VZUnit(records));
    out.Add("Total Amount of Chemical in System," + DoubleCell(m.TotalAmountKg) + ",kg," +
            DoubleCell(m.TotalAmountMol) + ",mol");
    out.Empty(2);
    out.Add("Phase Properties,");
    out.Empty();
    out.Add(",Z Value,VZ,Amount,Amount,Amount,Concentration,Concentration,Concentration,");
    out.Add("," + ZValueUnit(records) + "," + VZUnit(records) + ",kg,mol,%,g/m" + cub + ",mol/m" +
            cub + ",Alt. Units");
    for (const CompartmentRow& r : CompartmentRows) {
        const size_t i = size_t(r.comp);
        out.Add(Name(r) + DoubleCell(p.Z[i]) + "," + DoubleCell(p.VZ[i]) + "," +
                DoubleCell(p.AmountKg[i]) + "," + DoubleCell(p.AmountMol[i]) + "," +
                DoubleCell(p.AmountPct[i]) + "," + DoubleCell(p.ConcG[i]) + "," +
                DoubleCell(p.ConcMol[i]) + "," + DoubleCell(p.ConcNg[i]) + "," +
                TraceUnit(r, records));
    }
    out.Empty();
    out.Add(fugacity);
    out.Empty(2);
}

void AdvectionAndReaction(Lines& out, const SimulationRecords& records)
{
    const std::string& cub = records.setup.CubedSign;
    const LossResultsRec& l = records.loss;
    const MassBalanceRec& m = records.mass;
    const EnvParamsRec& e = records.env;
    const ChemParamsRec& c = records.chem;

    out.Add("Advection,");
    out.Empty();
    out.Add(",Res. Time,Res. Time,Flow Rate,D Values,Rate,Rate,% of Total,");
    out.Add(",h,d,m" + cub + "/h," + DValueUnit(records) + ",kg/h,mol/h,Losses");
    for (const CompartmentRow& r : CompartmentRows) {
        const size_t i = size_t(r.comp);
        // Soil, which no flow carries, has no advection.
        if (r.flow == 0) {
            out.Add(Name(r) + "-,-,-,-,-,-,-");
            continue;
        }
        const size_t flow = size_t(r.flow);
        out.Add(Name(r) + SingleCell(e.ResTimeH[flow]) + "," + T(e.ResTimeD[flow]) + "," +
                DoubleCell(l.FlowRate[i]) + "," + DoubleCell(l.DAdv[i]) + "," +
                DoubleCell(l.AdvRateKg[i]) + "," + DoubleCell(l.AdvRateMol[i]) + "," +
                DoubleCell(l.AdvPct[i]));
    }
    out.Empty();
    out.Add("TOTAL,-,-,-,-," + DoubleCell(m.TotalAdvRateKg) + "," + DoubleCell(m.TotalAdvRateMol) +
            "," + DoubleCell(LossShare(m.TotalAdvRateKg, m.TotalLossRateKg)));
    out.Empty();
    out.Add("Reaction,");
    out.Empty();
    out.Add(",Half-Life,Half-Life,Rate Constant,D Value,Rate,Rate,% of Total");
    out.Add(",h,d,1/h," + DValueUnit(records) + ",kg/h,mol/h,Losses");
    for (const CompartmentRow& r : CompartmentRows) {
        const size_t i = size_t(r.comp);
        out.Add(Name(r) + SingleCell(c.HalfLifeH[i]) + "," + SingleCell(c.HalfLifeD[i]) + "," +
                DoubleCell(l.RateConst[i]) + "," + DoubleCell(l.DReact[i]) + "," +
                DoubleCell(l.ReactRateKg[i]) + "," + DoubleCell(l.ReactRateMol[i]) + "," +
                DoubleCell(l.ReactPct[i]));
    }
    out.Empty();
    out.Add("TOTAL,-,-,-,-," + DoubleCell(m.TotalReactRateKg) + "," +
            DoubleCell(m.TotalReactRateMol) + "," +
            DoubleCell(LossShare(m.TotalReactRateKg, m.TotalLossRateKg)));
}

// What a file of this type is, for the message that refuses to replace it.
const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return KindFolder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return KindDevice;
    if (S_ISFIFO(mode))
        return KindPipe;
    if (S_ISSOCK(mode))
        return KindSocket;
    return KindSpecialFile;
}

// Puts into `target` the file a save to `fileName` replaces: the name itself (a regular file, or
// nothing yet), or the regular file a link leads to, so that the link stays a link. Anything else
// (a device, a pipe, a socket, a folder) is never replaced: false, and `why` says what it is.
bool FileToReplace(const QString& fileName, QString* target, QString* why)
{
    *target = fileName;
    const QByteArray path = QFile::encodeName(fileName);
    struct stat found {
    };
    if (::stat(path.constData(), &found) != 0)
        return true; // nothing there yet, or out of reach: the save itself says why
    struct stat entry {
    };
    const bool linked = ::lstat(path.constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
    const QString resolved = linked ? QFileInfo(fileName).canonicalFilePath() : fileName;
    if (S_ISREG(found.st_mode)) {
        if (!resolved.isEmpty())
            *target = resolved;
        return true;
    }
    const std::string kind = KindOf(found.st_mode);
    *why =
        Q(linked ? MsgLinkToNotRegularFile(QDir::toNativeSeparators(resolved).toStdString(), kind)
                 : MsgNotRegularFile(kind));
    return false;
}

} // namespace

QByteArray BuildSimulationCsv(const SimulationRecords& records)
{
    return BuildSimulationCsv(records, QDateTime::currentDateTime());
}

QByteArray BuildSimulationCsv(const SimulationRecords& records, const QDateTime& now)
{
    Lines out;
    HeadAndChemical(out, records, now);
    Environment(out, records);
    Results(out, records);
    AdvectionAndReaction(out, records);
    return out.Join();
}

bool WriteSimulationCsv(const SimulationRecords& records, const QString& fileName, QString* error)
{
    QString target, why;
    if (!FileToReplace(fileName, &target, &why)) {
        if (error)
            *error = why;
        return false;
    }
    const QByteArray bytes = BuildSimulationCsv(records);
    QSaveFile file(target);
    // Unbuffered, so that a failing write (a full disk) is seen here: a failure while a buffer is
    // flushed is not seen by commit(), which would then put a cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A write may store fewer bytes than asked; the next one then reports why it stops.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            if (error)
                *error = file.errorString(); // taken before cancelling, which replaces it
            file.cancelWriting();
            return false;
        }
        done += n;
    }
    // Replaces the earlier file only now that every byte is written.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
