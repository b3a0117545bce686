#include "messages.h"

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

std::string MsgDataTempAboveAbsoluteZero(const std::string& degreeSign)
{
    return Join("The data temperature must be above -273.15 ", degreeSign, "C (absolute zero).");
}
