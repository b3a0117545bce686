// Puts the C library (and the C++ global locale) into a locale whose decimal separator is a
// comma, as Qt does when the user's environment names one. The locale is compiled into a scratch
// folder with localedef, so the test does not depend on the locales a machine happens to have.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

#include <unistd.h>

inline constexpr const char* DecimalCommaLocale = "de_DE.UTF-8";

// The number punctuation of the decimal-comma locale: comma, dot between thousands.
struct DecimalCommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// True when the C locale now uses a decimal comma. Compiles the locale once per process.
inline bool UseDecimalCommaLocale()
{
    // The scratch folder goes when the process ends.
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("tarnel-locale-" + std::to_string(getpid()));
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static Folder folder;
    static const bool made = [] {
        const std::filesystem::path& dir = folder.path;
        std::filesystem::create_directories(dir);
        // localedef exits non-zero for mere warnings; -c writes the locale anyway, and what
        // counts is that its number rules were written.
        const std::filesystem::path out = dir / DecimalCommaLocale;
        const std::string command =
            "localedef -c -i de_DE -f UTF-8 '" + out.string() + "' >/dev/null 2>&1";
        (void)std::system(command.c_str());
        if (!std::filesystem::exists(out / "LC_NUMERIC"))
            return false;
        setenv("LOCPATH", dir.c_str(), 1);
        return true;
    }();
    if (!made || !std::setlocale(LC_ALL, DecimalCommaLocale))
        return false;
    // The C++ side takes its number punctuation from a facet of the same rules: a std::locale made
    // by name goes through the C library's newlocale, which leaks the search path it builds from
    // LOCPATH on every call.
    std::locale::global(std::locale(std::locale::classic(), new DecimalCommaPunct));
    return std::localeconv()->decimal_point[0] == ',';
}

inline void UseCLocale()
{
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}
