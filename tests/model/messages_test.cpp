/*
 * Checks the message table that InitMessages fills: two dialog style codes, the exact spelling,
 * blanks and line breaks of selected texts, and, over a hand-kept list of every title and message
 * field, that none is empty, none holds a lone CR and exactly one holds a lone LF. CountBreaks
 * classifies the line breaks, and TextCase pairs a field name with a pointer to member so one loop
 * can read each text from the table.
 */
#include "model/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Counts the lone LFs (not preceded by CR) and the CR LF pairs of a text.
struct Breaks {
    int crlf = 0;
    int loneLf = 0;
    // A CR not followed by an LF; the texts are checked to hold none.
    int loneCr = 0;
};

// Scans left to right once; for "a\r\nb\nc\r" it returns crlf 1, loneLf 1 and loneCr 1, the final
// CR being lone because nothing follows it.
Breaks CountBreaks(const std::string& s)
{
    Breaks b;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            if (i + 1 < s.size() && s[i + 1] == '\n') {
                ++b.crlf;
                // Skips the LF of the pair so it is not counted again as a lone LF.
                ++i;
            } else {
                ++b.loneCr;
            }
        } else if (s[i] == '\n') {
            ++b.loneLf;
        }
    }
    return b;
}

struct TextCase {
    const char* name;
    // Pointer to a string member of MessageTableRec, read through MessageTable.*field so each case
    // names its own field.
    const std::string MessageTableRec::*field;
    std::string expected;
};

} // namespace

TEST(MessageTable, StyleCodesAreTheBoxNumbers)
{
    // Each test calls InitMessages before reading MessageTable, so no test depends on another
    // having run first.
    InitMessages();
    EXPECT_EQ(MessageTable.StyleExclamation, 48);
    EXPECT_EQ(MessageTable.StyleQuestionOKCancel, 33);
}

// The texts whose blanks, quotes, line breaks or spelling are easy to get wrong.
TEST(MessageTable, TextsKeepTheirBlanksBreaksAndSpelling)
{
    InitMessages();
    const TextCase cases[] = {
        {"TtlProgramExit", &MessageTableRec::TtlProgramExit, " Program Exit "},
        {"TtlNewSimulation", &MessageTableRec::TtlNewSimulation, " New Simulation "},
        {"MsgZeroValue", &MessageTableRec::MsgZeroValue,
         "The highlighted field may not have\na zero value."},
        {"MsgAtLeastOne", &MessageTableRec::MsgAtLeastOne,
         "At least one of the fields on this form\r\n       must be greater than zero.      \r\n"
         "Please enter at least one positive value."},
        {"MsgExponentTooLarge", &MessageTableRec::MsgExponentTooLarge,
         "The absolute value of the exponent\r\n of the entered value is too large.\r\n Please "
         "enter a reasonable value."},
        {"MsgOrgCarbon", &MessageTableRec::MsgOrgCarbon,
         "The organic carbon content must\r\n    be between zero and one."},
        {"MsgNewSimulation", &MessageTableRec::MsgNewSimulation,
         "\"New Simulation\" results in all program \r\nforms resetting to their defaults "
         "values\r\nin order to begin a New Simulation\r\nSelect \"OK\" to Proceed."},
        {"MsgLogKowRange", &MessageTableRec::MsgLogKowRange,
         "The value entered for the log Kow is\r\noutside reasonable bounds. This \r\nvalue should "
         "fall between -3 and +12.\r\nNote that this value is the logarithm\r\nof \"Kow\". Please "
         "enter a valid number."},
        {"MsgZeroHalfLife", &MessageTableRec::MsgZeroHalfLife,
         "If there is no degradation, this corresponds to an\r\ninfinitely long half-life. (Use a "
         "value of 1e+11,\r\nfor example). Zero implies an infinitely fast\r\ndegradtion."},
        {"MsgNonNumeric", &MessageTableRec::MsgNonNumeric,
         "The highlighted field contains a non-numeric\r\ncharacter.  Please enter a number."},
        {"MsgSoilWaterVolZero", &MessageTableRec::MsgSoilWaterVolZero,
         "Both Soil and Water Volumes\r\ncannot be zero"},
    };
    // The comparison is exact, so a lost leading or trailing blank or a CR LF turned into LF fails
    // with the case's name.
    for (const TextCase& c : cases)
        EXPECT_EQ(MessageTable.*c.field, c.expected) << c.name;
}

// Only MsgZeroValue breaks a line with a lone LF; no text has a lone CR; no text is left empty.
TEST(MessageTable, OnlyOneTextUsesALoneLineFeed)
{
    InitMessages();
    const MessageTableRec& m = MessageTable;
    // The fields are listed by hand; a new title or message is only checked once it is added here.
    const std::string* all[] = {
        &m.TtlIncompleteField,     &m.TtlZeroNotPermitted,
        &m.TtlNegativeValue,       &m.TtlNotValidEntry,
        &m.TtlNonNumeric,          &m.TtlChemNameIncomplete,
        &m.TtlDuplicateChemName,   &m.TtlOriginalValues,
        &m.TtlProgramExit,         &m.TtlNewSimulation,
        &m.TtlNameTooLong,         &m.TtlOutsideBounds,
        &m.TtlTotalMustExceedZero, &m.TtlPrintError,
        &m.TtlCannotSaveChem,      &m.TtlCannotSaveEnv,
        &m.TtlNotInDatabase,       &m.TtlSelectSaveOption,
        &m.MsgFieldIncomplete,     &m.MsgZeroValue,
        &m.MsgNonNumeric,          &m.MsgNegativeValue,
        &m.MsgDuplicateChemName,   &m.MsgOriginalChemValues,
        &m.MsgOriginalEnvValues,   &m.MsgNewSimulation,
        &m.MsgNameTooLong,         &m.MsgExponentTooLarge,
        &m.MsgAtLeastOne,          &m.MsgLogKowRange,
        &m.MsgZeroHalfLife,        &m.MsgOrgCarbon,
        &m.MsgZeroResTime,         &m.MsgSelectPrintOption,
        &m.MsgChemExists,          &m.MsgEnvExists,
        &m.MsgClearWithoutSaving,  &m.MsgContinueWithoutSaving,
        &m.MsgSelectSaveOption,    &m.MsgSoilWaterVolZero,
    };
    int loneLfTexts = 0;
    for (const std::string* text : all) {
        EXPECT_FALSE(text->empty());
        const Breaks b = CountBreaks(*text);
        EXPECT_EQ(b.loneCr, 0) << *text;
        if (b.loneLf > 0)
            ++loneLfTexts;
    }
    // Exactly one text in the list may contain a lone LF, and the next two lines pin that text to
    // MsgZeroValue with one lone LF and no CR LF pair.
    EXPECT_EQ(loneLfTexts, 1);
    EXPECT_EQ(CountBreaks(m.MsgZeroValue).loneLf, 1);
    EXPECT_EQ(CountBreaks(m.MsgZeroValue).crlf, 0);
}
