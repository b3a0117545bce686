// The codes of the pending database operation (WorkflowState.DBOperation). The windows set and
// test the code only through these names, so a misspelt code does not compile.
#pragma once

#include <string_view>

namespace dbop
{

// Chemical table: add the shown chemical, add it under a new name, overwrite the stored row,
// the save-to-database dialog's choice pending, drop the shown values and show the stored ones,
// delete the stored row, drop a chemical that is not stored.
inline constexpr std::string_view ChemADD = "ChemADD";
inline constexpr std::string_view ChemADD_R = "ChemADD_R";
inline constexpr std::string_view ChemCHANGE = "ChemCHANGE";
inline constexpr std::string_view ChemSAVE = "ChemSAVE";
inline constexpr std::string_view ChemDELETE = "ChemDELETE";
inline constexpr std::string_view ChemDELETE_DB = "ChemDELETE_DB";
inline constexpr std::string_view ChemDELETE_SIM = "ChemDELETE_SIM";

// Environment table: the same operations.
inline constexpr std::string_view EnvADD = "EnvADD";
inline constexpr std::string_view EnvADD_R = "EnvADD_R";
inline constexpr std::string_view EnvCHANGE = "EnvCHANGE";
inline constexpr std::string_view EnvSAVE = "EnvSAVE";
inline constexpr std::string_view EnvDELETE = "EnvDELETE";
inline constexpr std::string_view EnvDELETE_DB = "EnvDELETE_DB";
inline constexpr std::string_view EnvDELETE_SIM = "EnvDELETE_SIM";

} // namespace dbop
