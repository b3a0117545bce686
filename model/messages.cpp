/*
 * Builds the titles and texts of the program's message boxes. InitMessages copies fixed titles and
 * texts into the global MessageTable, assembling the multi-line ones with Join from fixed pieces
 * and line breaks. The other functions each return a fresh string built from their arguments, so
 * they need no set-up and touch no shared state. Two private helpers shape recurring phrases:
 * Because ends a sentence with or without a quoted reason, and PartList names print-dialog parts
 * in running English.
 */
#include "messages.h"

#include "chemtype.h"

// Default-constructed, so every text is empty and both style codes are zero until InitMessages
// runs.
MessageTableRec MessageTable;

namespace
{
constexpr const char* CRLF = "\r\n";
constexpr const char* LF = "\n";
constexpr const char* DQ = "\"";

// Joins the pieces of a text without anything in between.
template <typename... Pieces> std::string Join(const Pieces&... pieces)
{
    std::string text;
    (text.append(pieces), ...);
    return text;
}
} // namespace

void InitMessages()
{
    // A reference, so each assignment below writes the global table itself; running it again
    // overwrites every field with the same values.
    MessageTableRec& m = MessageTable;

    m.StyleExclamation = 48;
    m.StyleQuestionOKCancel = 33;

    m.TtlIncompleteField = "Incomplete Field";
    m.TtlZeroNotPermitted = "Zero Not Permitted";
    m.TtlNegativeValue = "Negative Value Detected";
    m.TtlNotValidEntry = "Not Valid Entry";
    m.TtlNonNumeric = "Non-numeric";
    m.TtlChemNameIncomplete = "Chemical Name Incomplete";
    m.TtlDuplicateChemName = "Duplicate Chemical Name";
    m.TtlOriginalValues = "Original Values";
    m.TtlProgramExit = " Program Exit ";
    m.TtlNewSimulation = " New Simulation ";
    m.TtlNameTooLong = "Name Too Long";
    m.TtlOutsideBounds = "Outside Reasonable Bounds";
    m.TtlTotalMustExceedZero = "Total Must Exceed Zero";
    m.TtlPrintError = "Print Error";
    m.TtlCannotSaveChem = "Cannot Save Current Chemical";
    m.TtlCannotSaveEnv = "Cannot Save Current Environment";
    m.TtlNotInDatabase = "Not in Database";
    m.TtlSelectSaveOption = "Select Save Option";

    m.MsgFieldIncomplete = Join("The highlighted field has not", CRLF, "been completed.");
    m.MsgZeroValue = Join("The highlighted field may not have", LF, "a zero value.");
    m.MsgNonNumeric = Join("The highlighted field contains a non-numeric", CRLF,
                           "character.  Please enter a number.");
    m.MsgNegativeValue = Join("The highlighted field must not be given a negative value.", CRLF,
                              "Please enter a positive value.");
    m.MsgDuplicateChemName =
        Join("This Chemical Name is already in use.", CRLF, "Please enter a different name.");
    m.MsgOriginalChemValues = "The original values for this Chemical will now be displayed.";
    m.MsgOriginalEnvValues = "The original values for this Environment will now be displayed.";
    // DQ puts double quotes around the command and button names, so the text reads "New
    // Simulation" results ... Select "OK" to Proceed.
    m.MsgNewSimulation =
        Join(DQ, "New Simulation", DQ, " results in all program ", CRLF,
             "forms resetting to their defaults values", CRLF, "in order to begin a New Simulation",
             CRLF, "Select ", DQ, "OK", DQ, " to Proceed.");
    m.MsgNameTooLong = "The highlighted name must be no more than 40 characters.";
    m.MsgExponentTooLarge =
        Join("The absolute value of the exponent", CRLF, " of the entered value is too large.",
             CRLF, " Please enter a reasonable value.");
    m.MsgAtLeastOne = Join("At least one of the fields on this form", CRLF,
                           "       must be greater than zero.      ", CRLF,
                           "Please enter at least one positive value.");
    m.MsgLogKowRange =
        Join("The value entered for the log Kow is", CRLF, "outside reasonable bounds. This ", CRLF,
             "value should fall between -3 and +12.", CRLF, "Note that this value is the logarithm",
             CRLF, "of ", DQ, "Kow", DQ, ". Please enter a valid number.");
    m.MsgZeroHalfLife = Join("If there is no degradation, this corresponds to an", CRLF,
                             "infinitely long half-life. (Use a value of 1e+11,", CRLF,
                             "for example). Zero implies an infinitely fast", CRLF, "degradtion.");
    m.MsgOrgCarbon = Join("The organic carbon content must", CRLF, "    be between zero and one.");
    m.MsgZeroResTime =
        Join("If there is no flow, this corresponds to an", CRLF,
             "infinitely long residence time. (Use a value", CRLF,
             "of 1e+11, for example). Zero implies an", CRLF, "infinitely fast flow.");
    m.MsgSelectPrintOption =
        "Please check the desired print option before clicking the Print button.";
    m.MsgChemExists = Join("This chemical already exists", CRLF, "in the Chemical Database.");
    m.MsgEnvExists = Join("This environment already exists", CRLF, "in the Database.");
    m.MsgClearWithoutSaving = Join("The entry displayed has not been saved to the database.", CRLF,
                                   "Clear all values without Saving?");
    m.MsgContinueWithoutSaving = Join("The entry displayed has not been saved to the database.",
                                      CRLF, "Continue Simulation without Saving?");
    m.MsgSelectSaveOption = "Please select one of the provided save options before proceeding.";
    m.MsgSoilWaterVolZero = Join("Both Soil and Water Volumes", CRLF, "cannot be zero");
}

namespace
{
// ".", or ": " and the reason as a sentence's end.
std::string Because(const std::string& reason)
{
    // An empty reason ends the sentence at once: an empty why makes MsgPrinterStopped end in "is
    // stopped.".
    if (reason.empty())
        return ".";
    // A reason gets a colon and exactly one closing stop: "No paper" becomes ": No paper.", and
    // "No paper." also becomes ": No paper." without a second stop.
    return ": " + reason + (reason.ends_with('.') ? "" : ".");
}

// "the a", "the a and the b", "the a, the b and the c".
std::string PartList(const std::vector<std::string>& parts)
{
    std::string list;
    // The first part gets no separator, the last gets " and " and any between get ", "; each is
    // prefixed "the ". {"report", "chart page"} gives "the report and the chart page", a single
    // part gives "the report", and an empty list gives an empty string.
    for (size_t i = 0; i < parts.size(); ++i)
        list += (i == 0                  ? ""
                 : i + 1 == parts.size() ? " and "
                                         : ", ") +
                std::string("the ") + parts[i];
    return list;
}
} // namespace

std::string MsgComputeBadChemType()
{
    // The chemical type's rule text comes first, then a line on how to get past it.
    return Join(ChemTypeRuleText, CRLF,
                "Open Chemical Properties, check the chemical and press OK, then Compute again.");
}

std::string MsgNotSaved(const std::string& file, const std::string& reason)
{
    // The file name stands quoted on its own line, and the reason follows unchanged on the next.
    return Join("The simulation could not be saved to the file", CRLF, DQ, file, DQ, ":", CRLF,
                reason);
}

std::string MsgNotRegularFile(const std::string& kind)
{
    // kind already carries its article, so KindPipe gives "It is a pipe, not a regular file; it is
    // left as it is."
    return "It is " + kind + ", not a regular file; it is left as it is.";
}

std::string MsgLinkToNotRegularFile(const std::string& target, const std::string& kind)
{
    return Join("It is a link to ", DQ, target, DQ, ", ", kind,
                ", not a regular file; it is left as it is.");
}

std::string MsgPartNotPrinted(const std::string& part, const std::string& reason,
                              const std::vector<std::string>& sent,
                              const std::vector<std::string>& pending)
{
    // The part names and the reason come from the caller; the reason stands on the line after the
    // heading.
    std::string text = Join("The ", part, " could not be printed:", CRLF, reason);
    // When either list is non-empty, this extra CR LF together with the CR LF that opens each list
    // line leaves a blank line between the reason and the lists.
    if (!sent.empty() || !pending.empty())
        text += CRLF;
    // With sent {"report"} and pending {"diagram page", "chart page"}, the lines read "Already
    // sent to the printer: the report (no longer ticked)." and "Not attempted: the diagram page
    // and the chart page."
    if (!sent.empty())
        text += Join(CRLF, "Already sent to the printer: ", PartList(sent), " (no longer ticked).");
    if (!pending.empty())
        text += Join(CRLF, "Not attempted: ", PartList(pending), ".");
    return text;
}

std::string MsgCalcsNotPrinted(const std::string& reason)
{
    return Join("The calculation text could not be printed:", CRLF, reason);
}

std::string MsgDefaultPrinterMissing(const std::string& printer)
{
    return Join("The default printer ", DQ, printer, DQ, " is not installed.");
}

std::string MsgPrintSystemUnreachable(const std::string& printer, const std::string& why)
{
    return Join("The print system could not be asked about the printer ", DQ, printer, DQ,
                Because(why));
}

std::string MsgPrinterUnknown(const std::string& printer)
{
    return Join("The printer ", DQ, printer, DQ, " is not known to the print system.");
}

std::string MsgPrinterRefusesJobs(const std::string& printer, const std::string& why)
{
    // There is no stop after "jobs": Because supplies the sentence end, with or without the
    // reason.
    return Join("The printer ", DQ, printer, DQ, " does not accept jobs", Because(why));
}

std::string MsgPrinterStopped(const std::string& printer, const std::string& why)
{
    return Join("The printer ", DQ, printer, DQ, " is stopped", Because(why));
}

std::string MsgJobNotTaken(const std::string& printer)
{
    return Join("The print system did not take the job for the printer ", DQ, printer, DQ, ".");
}

std::string MsgFileIncomplete(const std::string& file)
{
    // Unlike the printer texts, the file name here is not put in quotes.
    return "The file " + file + " was not written completely.";
}

std::string MsgUnreadablePicture(const std::string& path)
{
    return "The diagram picture " + path + " could not be read.";
}

std::string MsgUnreadableHelpFile(const std::string& path)
{
    return "The help file " + path + " could not be read.";
}

std::string MsgUnreadableCalcText(const std::string& path)
{
    return "The calculation text " + path + " could not be read.";
}

std::string MsgDataTempAboveAbsoluteZero(const std::string& degreeSign)
{
    // The sign is placed straight before "C", so a one-character degree sign gives "-273.15 °C".
    return Join("The data temperature must be above -273.15 ", degreeSign, "C (absolute zero).");
}

std::string MsgDatabaseFailure(const std::string& database, const std::string& path,
                               DatabaseFailure failure, const std::string& reason)
{
    // Picks the clause by failure; NotRead takes the last branch, "could not be read:". The reason
    // follows on its own line.
    const char* what = failure == DatabaseFailure::NotChanged
                           ? " could not be changed; it is left as it was:"
                       : failure == DatabaseFailure::ChangedNotReadAgain
                           ? " was changed, but could not be read again:"
                           : " could not be read:";
    return Join("The ", database, " database ", path, what, CRLF, reason);
}

std::string MsgNoSuchRow(const std::string& kind, const std::string& path, const std::string& name)
{
    // kind appears twice, as the row's noun and in the database's name: kind "chemical" and name
    // "X" give "No chemical named "X" is stored in the chemical database" followed by the path.
    return Join("No ", kind, " named ", DQ, name, DQ, " is stored in the ", kind, " database ",
                path, "; nothing was changed.");
}

std::string MsgNameNotShown(const std::string& kind, const std::string& path,
                            const std::string& name)
{
    return Join("The name ", DQ, name, DQ, " is not stored as it is shown, and it names no single ",
                kind, " in the ", kind, " database ", path, ": no row is loaded.");
}

std::string MsgNameGone(const std::string& kind, const std::string& path, const std::string& name)
{
    return Join("The ", kind, " database ", path, " no longer holds the name ", DQ, name, DQ,
                ": nothing was loaded, and the list of names has been read again.");
}

std::string MsgNamesNotText(const std::string& database, const std::string& path, size_t count)
{
    // count chooses the wording: 1 gives "holds 1 row whose name is ... It is ... it cannot ...",
    // while 0 and every other count take the plural forms.
    const bool one = count == 1;
    return Join("The ", database, " database ", path, " holds ", std::to_string(count),
                one ? " row whose name is" : " rows whose names are",
                " not a text (a number, a blob or no value). ", one ? "It is" : "They are",
                " left out of the list of names: ", one ? "it" : "they",
                " cannot be shown, changed or deleted here.");
}

std::string MsgRowCellsLeftEmpty(const std::string& database, const std::string& path,
                                 const std::string& row, const std::vector<std::string>& noNumber,
                                 const std::vector<std::string>& missing)
{
    // Joins column names with ", " only, without "and"; an empty list gives an empty string.
    auto list = [](const std::vector<std::string>& columns) {
        std::string text;
        for (const std::string& c : columns)
            text += (text.empty() ? "" : ", ") + c;
        return text;
    };
    std::string text = Join("The row ", DQ, row, DQ, " of the ", database, " database ", path);
    // Each list adds its own clause, and the missing clause opens differently depending on whether
    // the noNumber clause was written.
    if (!noNumber.empty())
        text += " holds no number in " + list(noNumber);
    if (!missing.empty())
        text += (noNumber.empty() ? " has no value in " : ", and no value in ") + list(missing) +
                ": the table has no such column" + (missing.size() > 1 ? "s" : "");
    // The closing stop is added here after whichever clauses were written, and a fixed request
    // follows on its own line.
    return Join(text, ".", CRLF, "Those boxes are left empty; please enter their values.");
}
