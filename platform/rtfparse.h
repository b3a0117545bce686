// Reader for the subset of RTF that the program's help and calculation texts use: groups, the
// font and colour tables, bold/italic/underline, font size, font and colour, superscript and
// subscript, paragraph alignment, indents and spacing, \par, \line, \tab, hex and Unicode
// escapes and the common typographic symbols. Everything else is skipped.
//
// It reads any input without failing: nesting beyond a fixed depth is skipped, numbers saturate,
// truncated escapes are dropped. It uses no Qt, so the fuzz target links it alone.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rtf
{

inline constexpr int MaxDepth = 64; // groups nested deeper than this are skipped whole

enum class Align { Left, Centre, Right, Justify };
enum class VPos { Normal, Super, Sub };

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int sizeHalfPoints = 24; // \fsN
    int font = -1;           // \fN; -1 = the document's default
    int colour = 0;          // \cfN; 0 = automatic
    VPos vpos = VPos::Normal;
    bool operator==(const CharFormat&) const = default;
};

struct ParaFormat {
    Align align = Align::Left;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

struct Run {
    CharFormat format;
    std::string text; // UTF-8; a line break inside a paragraph is U+2028
};

struct Paragraph {
    ParaFormat format;
    std::vector<Run> runs;
};

struct Colour {
    int red = 0, green = 0, blue = 0;
    bool automatic = false; // an empty entry of the colour table
};

struct Document {
    std::map<int, std::string> fonts;
    std::vector<Colour> colours;
    std::vector<Paragraph> paragraphs;
};

Document Parse(std::string_view input);

// The text of the document, one line per paragraph (joined by '\n').
std::string PlainText(const Document& doc);

} // namespace rtf
