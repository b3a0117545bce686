// The message table: the style codes, titles and texts of the program's message boxes and of the
// reasons they quote. MessageTableRec holds those of the input checks, the database questions and
// refusals, New Simulation, Quit's title and the print dialog: InitMessages fills it once at
// start-up; afterwards it is only read. Below it stand the failure messages of Compute, printing,
// Save To File and the diagram drawing, with their reasons, the Quit question's prompt, and the
// texts of the input windows that name a value or a database failure: as constants, and as
// functions where a text names a file, a printer, a row or a reason. Built elsewhere: a record
// set's own reasons (platform/recordset.h) and the chemical type's rule (model/chemtype.h). The
// texts are the program's own, kept character for character (line breaks are CR LF except in
// MsgZeroValue, which uses LF).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MessageTableRec {
    // Message-box style numbers: icon code + button code.
    int16_t StyleExclamation = 0;      // 48: exclamation icon, OK
    int16_t StyleQuestionOKCancel = 0; // 33: question icon, OK and Cancel

    std::string TtlIncompleteField;
    std::string TtlZeroNotPermitted;
    std::string TtlNegativeValue;
    std::string TtlNotValidEntry;
    std::string TtlNonNumeric;
    std::string TtlChemNameIncomplete;
    std::string TtlDuplicateChemName;
    std::string TtlOriginalValues;
    std::string TtlProgramExit;
    std::string TtlNewSimulation;
    std::string TtlNameTooLong;
    std::string TtlOutsideBounds;
    std::string TtlTotalMustExceedZero;
    std::string TtlPrintError;
    std::string TtlCannotSaveChem;
    std::string TtlCannotSaveEnv;
    std::string TtlNotInDatabase;
    std::string TtlSelectSaveOption;

    std::string MsgFieldIncomplete;
    std::string MsgZeroValue;
    std::string MsgNonNumeric;
    std::string MsgNegativeValue;
    std::string MsgDuplicateChemName;
    std::string MsgOriginalChemValues;
    std::string MsgOriginalEnvValues;
    std::string MsgNewSimulation;
    std::string MsgNameTooLong;
    std::string MsgExponentTooLarge;
    std::string MsgAtLeastOne;
    std::string MsgLogKowRange;
    std::string MsgZeroHalfLife;
    std::string MsgOrgCarbon;
    std::string MsgZeroResTime;
    std::string MsgSelectPrintOption;
    std::string MsgChemExists;
    std::string MsgEnvExists;
    std::string MsgClearWithoutSaving;
    std::string MsgContinueWithoutSaving;
    std::string MsgSelectSaveOption;
    std::string MsgSoilWaterVolZero;
};

extern MessageTableRec MessageTable;

// Fills MessageTable: the two style codes, then the titles and texts.
void InitMessages();

// --- Failure messages and the Quit prompt ------------------------------------------------------

inline constexpr char TtlCannotCompute[] = "Cannot Compute";
inline constexpr char TtlSaveToFile[] = "Save To File";
inline constexpr char TtlDiagram[] = "Diagram";

// The Quit question, under MessageTable.TtlProgramExit.
inline constexpr char MsgQuitPrompt[] = " Do you wish to exit the Tarnel Program? ";

// Compute refused: a chemical type other than 1, 2 or 3, or results that are not finite.
std::string MsgComputeBadChemType();
inline constexpr char MsgComputeNotFinite[] =
    "The calculation did not give finite results (a division by zero or a number too "
    "large).\r\nCheck the chemical, environment and emission values, then Compute again.";

// Save To File failed on `file` (as the user's system writes it) for `reason`.
std::string MsgNotSaved(const std::string& file, const std::string& reason);
// Why a save does not replace what stands under its name: `kind` ("a folder", "a device", "a
// pipe", "a socket", "a special file"), reached through a link to `target` where there is one.
inline constexpr char KindFolder[] = "a folder";
inline constexpr char KindDevice[] = "a device";
inline constexpr char KindPipe[] = "a pipe";
inline constexpr char KindSocket[] = "a socket";
inline constexpr char KindSpecialFile[] = "a special file";
std::string MsgNotRegularFile(const std::string& kind);
std::string MsgLinkToNotRegularFile(const std::string& target, const std::string& kind);

// The print dialog's parts as its failure message names them.
inline constexpr char PartReport[] = "report";
inline constexpr char PartDiagramPage[] = "diagram page";
inline constexpr char PartChartPage[] = "chart page";
// The print dialog's job of `part` failed for `reason`; `sent` and `pending` name the parts
// already sent and those not attempted.
std::string MsgPartNotPrinted(const std::string& part, const std::string& reason,
                              const std::vector<std::string>& sent,
                              const std::vector<std::string>& pending);
// The calculation text's print failed for `reason`.
std::string MsgCalcsNotPrinted(const std::string& reason);

// Why a print job failed.
inline constexpr char MsgJobNotAccepted[] = "The printer did not accept the print job.";
inline constexpr char MsgJobNotCompleted[] = "The printer could not complete the print job.";
inline constexpr char MsgNoNewPage[] = "The printer could not start a new page.";
inline constexpr char MsgNoDefaultPrinter[] = "No default printer is installed.";
std::string MsgDefaultPrinterMissing(const std::string& printer);
// `why` is the print system's own reason, empty when it gives none.
std::string MsgPrintSystemUnreachable(const std::string& printer, const std::string& why);
std::string MsgPrinterUnknown(const std::string& printer);
std::string MsgPrinterRefusesJobs(const std::string& printer, const std::string& why);
std::string MsgPrinterStopped(const std::string& printer, const std::string& why);
std::string MsgJobNotTaken(const std::string& printer);
std::string MsgFileIncomplete(const std::string& file);

// Both diagrams, when the drawing at `path` cannot be read.
std::string MsgUnreadablePicture(const std::string& path);

// The line a viewer shows in place of a text file at `path` that cannot be read or is not RTF:
// a help viewer's topic, and the calculation viewer's text.
std::string MsgUnreadableHelpFile(const std::string& path);
std::string MsgUnreadableCalcText(const std::string& path);

// The texts of the chemical and environment windows' message boxes that hold a value known only
// when they are shown.
// A data temperature at or below absolute zero, refused with the program's degree sign.
std::string MsgDataTempAboveAbsoluteZero(const std::string& degreeSign);

// The database failures of both input windows, under TtlDatabaseError. `database` names it in
// the text ("chemical", "environment"), `path` is its file.
inline constexpr char TtlDatabaseError[] = "Database Error";
// How the database was reached when it failed.
enum class DatabaseFailure { NotRead, NotChanged, ChangedNotReadAgain };
std::string MsgDatabaseFailure(const std::string& database, const std::string& path,
                               DatabaseFailure failure, const std::string& reason);
// A row to change or delete that is not stored under `name`.
std::string MsgNoSuchRow(const std::string& kind, const std::string& path, const std::string& name);
// A picked name that is not stored as it is shown and names no single row.
std::string MsgNameNotShown(const std::string& kind, const std::string& path,
                            const std::string& name);
// A picked name that the table no longer holds (another program deleted or renamed its row).
std::string MsgNameGone(const std::string& kind, const std::string& path, const std::string& name);
// `count` rows of a table whose names are no text (a number, a blob or none), left out of the
// name list.
std::string MsgNamesNotText(const std::string& database, const std::string& path, size_t count);
// A loaded row whose cells in `noNumber` hold no number and whose table lacks the columns in
// `missing` (at least one of the two given).
std::string MsgRowCellsLeftEmpty(const std::string& database, const std::string& path,
                                 const std::string& row, const std::vector<std::string>& noNumber,
                                 const std::vector<std::string>& missing);
