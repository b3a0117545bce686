#include "platform/rtfparse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace rtf
{
namespace
{

// Bytes 0x80..0x9F of the ANSI code page (Windows-1252) as Unicode; 0 where it has none.
constexpr std::array<char32_t, 32> Cp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps one byte of the code page to a code point. Bytes 0x80..0x9F go through the table, with
// U+FFFD for its empty slots, and every other byte is returned unchanged, since those bytes
// coincide with Latin-1.
char32_t FromAnsi(unsigned char c)
{
    if (c >= 0x80 && c <= 0x9F) {
        const char32_t u = Cp1252High[c - 0x80];
        return u ? u : 0xFFFD;
    }
    return c;
}

// Encodes one code point as one to four UTF-8 bytes, first replacing values above U+10FFFF and
// surrogates by U+FFFD. For example, U+00E9 gives 0xC3 0xA9 and U+20AC gives 0xE2 0x82 0xAC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Returns the value of one hex digit in either case, or -1, which Symbol takes as a malformed \'
// escape.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Says what the text of the current group feeds: the paragraphs, the font table, the colour table,
// or nothing at all.
enum class Dest { Text, FontTable, ColourTable, Skip };

struct State {
    CharFormat chars;
    ParaFormat para;
    Dest dest = Dest::Text;
    int uc = 1;         // characters that stand in for each \uN
    int fontEntry = -1; // font table: the entry being named
};

// Destinations whose contents are not text.
bool IsSkippedDestination(std::string_view w)
{
    // Matched against every control word, with or without a preceding \*. Any of these words
    // switches the rest of its group to Dest::Skip, so the group's text, nested groups included,
    // never reaches the document.
    static constexpr std::string_view names[] = {"stylesheet",
                                                 "info",
                                                 "pict",
                                                 "header",
                                                 "headerl",
                                                 "headerr",
                                                 "headerf",
                                                 "footer",
                                                 "footerl",
                                                 "footerr",
                                                 "footerf",
                                                 "footnote",
                                                 "object",
                                                 "fldinst",
                                                 "themedata",
                                                 "listtable",
                                                 "listoverridetable",
                                                 "rsidtbl",
                                                 "generator",
                                                 "filetbl",
                                                 "revtbl",
                                                 "latentstyles",
                                                 "datastore",
                                                 "xmlnstbl",
                                                 "colorschememapping",
                                                 "nonshppict",
                                                 "shp",
                                                 "bkmkstart",
                                                 "bkmkend",
                                                 "annotation",
                                                 "atnid",
                                                 "author",
                                                 "operator",
                                                 "title",
                                                 "subject",
                                                 "keywords",
                                                 "comment",
                                                 "doccomm",
                                                 "company",
                                                 "pgdsctbl",
                                                 "mmathPr",
                                                 "wgrffmtfilter",
                                                 "ftnsep",
                                                 "ftnsepc",
                                                 "aftnsep",
                                                 "aftnsepc"};
    return std::find(std::begin(names), std::end(names), w) != std::end(names);
}

// Each Parser yields one result, because Run moves the built document out. Parse constructs a
// fresh Parser for every call.
class Parser
{
public:
    // Starts with the top-level State and one empty paragraph, so Cur() and doc_.paragraphs.back()
    // are valid from the first byte on. CloseGroup never pops that bottom State.
    explicit Parser(std::string_view in) : in_(in)
    {
        stack_.emplace_back();
        doc_.paragraphs.emplace_back();
    }

    Document Run()
    {
        // Raw CR and LF are dropped, so line breaks in the RTF source add no text. Only \par,
        // \line or a backslash before a line break end a line.
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                OpenGroup();
                break;
            case '}':
                CloseGroup();
                break;
            case '\\':
                ControlSequence();
                break;
            case '\r':
            case '\n':
                break;
            default:
                Char(static_cast<unsigned char>(c));
                break;
            }
        }
        // Finish flushes a waiting high surrogate and drops a trailing empty paragraph before the
        // document is moved out.
        Finish();
        return std::move(doc_);
    }

private:
    State& Cur() { return stack_.back(); }

    // True inside groups nested past MaxDepth or inside a skipped destination. Emit, Paragraph and
    // Unicode then do nothing.
    bool Skipping() const { return overflow_ > 0 || stack_.back().dest == Dest::Skip; }

    void OpenGroup()
    {
        // The stack holds the top-level State plus one State per open group, so at most MaxDepth
        // groups are open at once. Deeper braces only move the overflow_ count until the matching
        // closing brace brings it back to zero.
        if (overflow_ > 0 || static_cast<int>(stack_.size()) > MaxDepth) {
            ++overflow_;
            return;
        }
        State s = Cur();
        // Text in a nested group of the font table is not added to the parent's name unless that
        // group names its own font with \fN.
        s.fontEntry = -1;
        stack_.push_back(s);
        // A \* placed before the brace does not carry into the group.
        pendingStar_ = false;
    }

    void CloseGroup()
    {
        pendingStar_ = false;
        skipLeft_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() > 1) {
            // A font name ended by the brace instead of ';' is stored while the group's State,
            // which holds the entry number, still exists.
            FlushFontName();
            stack_.pop_back();
        }
        // An unbalanced closing brace at the top level is ignored.
    }

    // Reads a control word or symbol after a backslash.
    void ControlSequence()
    {
        if (pos_ >= in_.size())
            return; // a backslash at the very end
        const char c = in_[pos_];
        // A non-letter after the backslash makes a one-character control symbol.
        if (!IsLetter(c)) {
            ++pos_;
            Symbol(c);
            return;
        }
        const size_t start = pos_;
        // At most 32 letters form the word. A longer word is matched by its first 32 letters,
        // which equal none of the known words.
        while (pos_ < in_.size() && IsLetter(in_[pos_]) && pos_ - start < 32)
            ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);
        while (pos_ < in_.size() && IsLetter(in_[pos_]))
            ++pos_; // an overlong word: the rest of its letters are dropped
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // A minus counts only when a digit follows it, so in \fs- the word has no parameter and
        // the '-' is then read as text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
            IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParam = true;
            // Digits stop accumulating once the value reaches 10^9, so the long long cannot
            // overflow however long the number is. For example, \fs99999999999 saturates to
            // 1000000000, and CharFormatWord then cuts it to 400.
            if (param < 1000000000LL)
                param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (param > 1000000000LL)
            param = 1000000000LL; // numbers saturate
        if (negative)
            param = -param;
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_; // the delimiting blank belongs to the word
        // The cast to int stays in range because the value is at most ±10^9.
        Word(word, hasParam, static_cast<int>(param));
    }

    // Handles the single character after a backslash when that character is not a letter.
    void Symbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Char(static_cast<unsigned char>(c));
            break;
        case '~':
            Emit(0x00A0);
            break;
        case '_':
            Emit(0x2011);
            break;
        case '-':
            break; // optional hyphen
        case '*':
            // Marks the next control word as ignorable; Word reads this flag and clears it.
            pendingStar_ = true;
            break;
        case '\'': {
            // Takes up to two hex digits, so \'e9 gives 0xE9. If a non-hex character follows the
            // first digit, that one digit is the value.
            int hi = pos_ < in_.size() ? HexDigit(in_[pos_]) : -1;
            if (hi < 0)
                return; // truncated or malformed: dropped
            ++pos_;
            int lo = pos_ < in_.size() ? HexDigit(in_[pos_]) : -1;
            int value = hi;
            if (lo >= 0) {
                ++pos_;
                value = hi * 16 + lo;
            }
            if (!ConsumeFallback())
                Char(static_cast<unsigned char>(value), true);
            break;
        }
        case '\r':
        case '\n':
            Paragraph();
            break; // a backslash before a line break is \par
        case '\t':
            Emit('\t');
            break;
        default:
            break;
        }
    }

    // A control word: binary data skipped, a destination started, a word of the font or colour
    // table, or a word of the text; an unknown word after \* starts a destination to skip.
    void Word(std::string_view w, bool hasParam, int p)
    {
        // \* applies only to the word right after it, so it is cleared before any early return.
        const bool star = pendingStar_;
        pendingStar_ = false;
        // \bin is honoured even inside skipped or overflowed groups, because its bytes may contain
        // braces or backslashes that would otherwise be parsed.
        if (w == "bin") {
            SkipBinary(hasParam, p);
            return;
        }
        if (overflow_ > 0)
            return;
        State& s = Cur();
        if (StartsDestination(w, s) || s.dest == Dest::Skip || ConsumeFallback())
            return;
        const bool known = s.dest == Dest::FontTable     ? FontTableWord(w, p, s)
                           : s.dest == Dest::ColourTable ? ColourTableWord(w, p)
                                                         : TextWord(w, hasParam, p, s);
        // For example, {\*\foo text} skips the whole group, while {\foo text} keeps "text" and
        // drops only the word.
        if (!known && star)
            s.dest = Dest::Skip; // an unknown destination marked as ignorable
    }

    // \binN: its N bytes are skipped whatever the destination.
    void SkipBinary(bool hasParam, int p)
    {
        // \bin without a number, or with a negative one, skips nothing. A count that runs past the
        // end stops at the end of the input.
        const size_t n = hasParam && p > 0 ? static_cast<size_t>(p) : 0;
        pos_ = std::min(in_.size(), pos_ + n);
    }

    // A word that starts the group's destination: one skipped whole, the font or the colour table.
    static bool StartsDestination(std::string_view w, State& s)
    {
        // The destination is set on the current group's State, so it lasts until that group
        // closes. A word in the skip list takes precedence over the two tables.
        if (IsSkippedDestination(w))
            s.dest = Dest::Skip;
        else if (w == "fonttbl")
            s.dest = Dest::FontTable;
        else if (w == "colortbl")
            s.dest = Dest::ColourTable;
        else
            return false;
        return true;
    }

    // \fN in the font table starts the entry of font N.
    bool FontTableWord(std::string_view w, int p, State& s)
    {
        // For example, {\fonttbl{\f0 Arial;}{\f1 Courier New;}} stores font 0 as "Arial" and font
        // 1 as "Courier New". Any other word of an entry returns false and is ignored.
        if (w != "f")
            return false;
        // A previous entry that was not ended by ';' is stored before the new one starts.
        FlushFontName();
        s.fontEntry = p;
        fontName_.clear();
        return true;
    }

    // \redN, \greenN, \blueN of the colour table's entry being read.
    bool ColourTableWord(std::string_view w, int p)
    {
        // Points to the member that the word sets, or is null for any other word.
        int Colour::*part = w == "red"     ? &Colour::red
                            : w == "green" ? &Colour::green
                            : w == "blue"  ? &Colour::blue
                                           : nullptr;
        if (!part)
            return false;
        // Each component is clamped to 0..255. The entry itself is completed only when Char sees
        // the ';'.
        colour_.*part = std::clamp(p, 0, 255);
        // Marks the entry as given, so the ';' stores it as a real colour rather than an automatic
        // one.
        colourTouched_ = true;
        return true;
    }

    // A word of the text: a break or a symbol, a character or paragraph format, or a Unicode
    // character; false for a word the reader does not know.
    bool TextWord(std::string_view w, bool hasParam, int p, State& s)
    {
        // The handlers are tried in this order, and the first one that knows the word stops the
        // chain.
        return BreakOrSymbol(w) || CharFormatWord(w, hasParam, p, s.chars) ||
               ParaFormatWord(w, p, s.para) || UnicodeWord(w, hasParam, p, s);
    }

    // \par, \line, \tab and the typographic symbols.
    bool BreakOrSymbol(std::string_view w)
    {
        // \line becomes U+2028 inside the paragraph's run, and the three typographic spaces all
        // become an ordinary space.
        static constexpr std::pair<std::string_view, char32_t> symbols[] = {
            {"line", 0x2028},      {"tab", '\t'},      {"emdash", 0x2014}, {"endash", 0x2013},
            {"bullet", 0x2022},    {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"emspace", ' '},   {"enspace", ' '},   {"qmspace", ' '},
        };
        if (w == "par") {
            Paragraph();
            return true;
        }
        for (const auto& [word, c] : symbols) {
            if (w == word) {
                Emit(c);
                return true;
            }
        }
        return false;
    }

    // Bold, italic, underline, size, font, colour, super- and subscript, \plain.
    static bool CharFormatWord(std::string_view w, bool hasParam, int p, CharFormat& cf)
    {
        // A toggle without a number switches on, \b0 switches off, and any nonzero number counts
        // as on.
        const int on = hasParam ? p : 1;
        // \fs, \f and \cf without a number return to their defaults: 24 half-points, the
        // document's default font and the automatic colour. \fs is kept within 2..400 half-points,
        // that is 1 to 200 points, and \plain resets every character setting at once.
        if (w == "b")
            cf.bold = on != 0;
        else if (w == "i")
            cf.italic = on != 0;
        else if (w == "ul")
            cf.underline = on != 0;
        else if (w == "ulnone")
            cf.underline = false;
        else if (w == "fs")
            cf.sizeHalfPoints = hasParam ? std::clamp(p, 2, 400) : 24;
        else if (w == "f")
            cf.font = hasParam ? std::clamp(p, 0, 1000000) : -1;
        else if (w == "cf")
            cf.colour = hasParam ? std::clamp(p, 0, 1000000) : 0;
        else if (w == "super")
            cf.vpos = VPos::Super;
        else if (w == "sub")
            cf.vpos = VPos::Sub;
        else if (w == "nosupersub")
            cf.vpos = VPos::Normal;
        else if (w == "plain")
            cf = CharFormat{};
        else
            return false;
        return true;
    }

    // \pard, the alignments, the indents and the spacing.
    static bool ParaFormatWord(std::string_view w, int p, ParaFormat& pf)
    {
        // \pard resets alignment, indents and spacing together. Indents may be negative, as in
        // \fi-360 with \li720, while spacing is never below 0, and a word given without a number
        // sets 0.
        if (w == "pard")
            pf = ParaFormat{};
        else if (w == "ql")
            pf.align = Align::Left;
        else if (w == "qc")
            pf.align = Align::Centre;
        else if (w == "qr")
            pf.align = Align::Right;
        else if (w == "qj")
            pf.align = Align::Justify;
        else if (w == "li")
            pf.leftIndent = std::clamp(p, -31680, 31680);
        else if (w == "ri")
            pf.rightIndent = std::clamp(p, -31680, 31680);
        else if (w == "fi")
            pf.firstIndent = std::clamp(p, -31680, 31680);
        else if (w == "sb")
            pf.spaceBefore = std::clamp(p, 0, 31680);
        else if (w == "sa")
            pf.spaceAfter = std::clamp(p, 0, 31680);
        else
            return false;
        return true;
    }

    // \ucN, the count of stand-in characters, and \uN; a \u without its number is no character
    // and has no fallback.
    bool UnicodeWord(std::string_view w, bool hasParam, int p, State& s)
    {
        if (w == "uc")
            s.uc = std::clamp(p, 0, 10);
        else if (w == "u" && hasParam)
            Unicode(p);
        else
            return false;
        return true;
    }

    // \uN: a 16-bit code unit, negative values counting from 65536; then skip the fallback.
    void Unicode(int p)
    {
        // Inside a skipped group nothing is emitted and no fallback count is set.
        if (Skipping())
            return;
        char32_t unit = 0xFFFD;
        if (p >= -32768 && p < 0)
            unit = static_cast<char32_t>(p + 65536);
        else if (p >= 0 && p <= 65535)
            unit = static_cast<char32_t>(p);
        // A high surrogate waits for its low half. A second high surrogate first turns the waiting
        // one into U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (highSurrogate_) {
                highSurrogate_ = 0;
                Emit(0xFFFD);
            }
            highSurrogate_ = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // A low half combines with the waiting high one, while a lone low half becomes U+FFFD.
            if (highSurrogate_) {
                const char32_t c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
                highSurrogate_ = 0;
                Emit(c);
            } else {
                Emit(0xFFFD);
            }
        } else if (unit == '\t' ||
                   (unit >= 0x20 && unit != 0x7F && !(unit >= 0x80 && unit < 0xA0))) {
            Emit(unit);
        } // other control characters are dropped, as in the plain text
        skipLeft_ = Cur().uc;
    }

    // While the stand-in characters of a \uN are being skipped, takes one and returns true.
    bool ConsumeFallback()
    {
        if (skipLeft_ <= 0)
            return false;
        --skipLeft_;
        return true;
    }

    // Routes one input byte by the current destination. In the font table, bytes build the entry's
    // name; in the colour table, only ';' matters; in the text, bytes are decoded from the code
    // page and emitted.
    void Char(unsigned char c, bool escaped = false)
    {
        if (overflow_ > 0)
            return;
        State& s = Cur();
        if (!escaped && ConsumeFallback())
            return;
        switch (s.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            // ';' ends the font entry. Bytes before any \fN are dropped, and the name stops
            // growing once it holds 256 bytes.
            if (c == ';') {
                FlushFontName();
            } else if (s.fontEntry >= 0 && fontName_.size() < 256) {
                AppendUtf8(fontName_, FromAnsi(c));
            }
            return;
        case Dest::ColourTable:
            // ';' stores the entry read so far and starts the next one. An entry with no colour
            // word is marked automatic, so a table that begins with ';' has an automatic entry 0,
            // and at most 4096 entries are kept.
            if (c == ';') {
                Colour col = colour_;
                col.automatic = !colourTouched_;
                if (doc_.colours.size() < 4096)
                    doc_.colours.push_back(col);
                colour_ = Colour{};
                colourTouched_ = false;
            }
            return;
        case Dest::Text:
            // Tab is the only control character kept.
            if (c == '\t') {
                Emit('\t');
            } else if (c >= 0x20) {
                Emit(FromAnsi(c)); // other control characters, escaped or not, are dropped
            }
            return;
        }
    }

    // Stores the name collected for the group's font entry. A nonempty name replaces any earlier
    // one for the same number, while an empty name only creates a missing entry. The entry is
    // closed either way, so bytes up to the next \fN are dropped.
    void FlushFontName()
    {
        State& s = Cur();
        if (s.dest == Dest::FontTable && s.fontEntry >= 0) {
            if (!fontName_.empty() || !doc_.fonts.count(s.fontEntry))
                doc_.fonts[s.fontEntry] = fontName_;
            s.fontEntry = -1;
        }
        fontName_.clear();
    }

    // Every character reaches the paragraphs through here. Skipping or a non-text destination
    // drops the character.
    void Emit(char32_t c)
    {
        if (Skipping() || Cur().dest != Dest::Text)
            return;
        if (highSurrogate_ && (c < 0xDC00 || c > 0xDFFF)) {
            highSurrogate_ = 0;
            Emit(0xFFFD);
        }
        rtf::Paragraph& para = doc_.paragraphs.back();
        const CharFormat& cf = Cur().chars;
        // Consecutive characters with equal format share one run. Any change of CharFormat, such
        // as \b for a single word, starts a new run.
        if (para.runs.empty() || !(para.runs.back().format == cf))
            para.runs.push_back(rtf::Run{cf, {}});
        AppendUtf8(para.runs.back().text, c);
        // Keeps the format of the last paragraph, which no \par ends, equal to the format in force
        // at its last character.
        para.format = Cur().para;
    }

    void Paragraph()
    {
        if (Skipping() || Cur().dest != Dest::Text)
            return;
        // The ending paragraph takes the format in force at \par. So {\qc Title}\par ends
        // left-aligned, while \qc Title\par is centred.
        doc_.paragraphs.back().format = Cur().para;
        doc_.paragraphs.emplace_back();
        // The new paragraph starts with the current format, which it keeps if it never gets any
        // text.
        doc_.paragraphs.back().format = Cur().para;
    }

    void Finish()
    {
        // A high surrogate still waiting at the end becomes U+FFFD.
        if (highSurrogate_) {
            highSurrogate_ = 0;
            Emit(0xFFFD);
        }
        // A text ending with \par leaves an empty last paragraph: drop it.
        if (doc_.paragraphs.size() > 1 && doc_.paragraphs.back().runs.empty())
            doc_.paragraphs.pop_back();
    }

    std::string_view in_;
    size_t pos_ = 0;
    // The bottom element is the top-level State, with one more element per open group.
    std::vector<State> stack_;
    int overflow_ = 0; // groups opened beyond MaxDepth and not yet closed
    // Set by \*, then read and cleared by the next control word or brace.
    bool pendingStar_ = false;
    int skipLeft_ = 0;
    char32_t highSurrogate_ = 0;
    // UTF-8 name of the font entry being read.
    std::string fontName_;
    // The colour-table entry being read. colourTouched_ tells whether any \red, \green or \blue
    // was given for it.
    Colour colour_;
    bool colourTouched_ = false;
    Document doc_;
};

} // namespace

// Never fails: any input, including an empty one, yields at least one paragraph, which may have no
// runs.
Document Parse(std::string_view input)
{
    return Parser(input).Run();
}

// Joins the runs of each paragraph and puts '\n' between paragraphs but not after the last.
// Formats are dropped, and U+2028 stays as it is.
std::string PlainText(const Document& doc)
{
    std::string out;
    for (size_t i = 0; i < doc.paragraphs.size(); ++i) {
        if (i)
            out += '\n';
        for (const rtf::Run& r : doc.paragraphs[i].runs)
            out += r.text;
    }
    return out;
}

} // namespace rtf
