// The message table: style codes, titles and texts of every message box the program shows.
// InitMessages fills it once at start-up; afterwards it is only read. The texts are the program's
// own, kept character for character (line breaks are CR LF except in MsgZeroValue, which uses LF).
#pragma once

#include <cstdint>
#include <string>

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

// The texts of the chemical and environment windows' message boxes that hold a value known only
// when they are shown.
// A data temperature at or below absolute zero, refused with the program's degree sign.
std::string MsgDataTempAboveAbsoluteZero(const std::string& degreeSign);
