// The RTF reader on the program's own kind of text and on broken input.
#include "platform/rtf.h"
#include "platform/rtfparse.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <string>

namespace
{

// Parses first and then flattens to plain text, so every table case below tests both steps
// together; a mismatch can come from either the parser or PlainText.
std::string Text(std::string_view rtfText)
{
    return rtf::PlainText(rtf::Parse(rtfText));
}

// Paragraphs come out joined by "\n" with no break after the last one, as "One\par Two\par" giving
// "One\nTwo" shows, while \line gives U+2028, so a paragraph break and a line break stay distinct.
TEST(RtfReader, TextOfGoodInput)
{
    struct Case {
        const char* what;
        std::string in;
        std::string text;
    };
    const Case cases[] = {
        {"paragraphs", R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\f0 One\par Two\par})",
         "One\nTwo"},
        {"escaped braces and backslash", R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        {"ANSI hex escapes", R"({\rtf1 m\'b3 \'b0C \'e9t\'e9 \'80})",
         "m\u00B3 \u00B0C \u00E9t\u00E9 \u20AC"},
        {"Unicode with fallback", R"({\rtf1 \u961?\u8722?x \uc0\u931 y})", "\u03C1\u2212x \u03A3y"},
        {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", "\U0001F600"},
        {"negative Unicode below BMP surrogates", R"({\rtf1 \u-4064?})", "\uF020"},
        {"symbols", R"({\rtf1 a\~b\emdash c\bullet\lquote q\rquote})",
         "a\u00A0b\u2014c\u2022\u2018q\u2019"},
        {"line and tab", R"({\rtf1 a\line b\tab c})", "a\u2028b\tc"},
        {"skipped destinations",
         R"({\rtf1{\info{\title T}}{\*\generator G;}{\stylesheet{\s0 N;}}x{\*\unknown y}z})", "xz"},
        {"raw line breaks ignored", "{\\rtf1 a\r\nb\n}", "ab"},
        {"backslash-newline is a paragraph", "{\\rtf1 a\\\nb}", "a\nb"},
        {"binary data skipped", "{\\rtf1 a\\bin3 }{}b}", "ab"},
        {"\\u without a number", R"({\rtf1 a\u b\u\par c})", "ab\nc"},
        {"\\u of a control character dropped with its fallback",
         R"({\rtf1 a\u0?b\u7?c\u127?d\u133?e\u9?f})", "abcde\tf"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE attaches the case's name to any failure inside the loop, so a mismatch
        // shows which table row failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text(c.in), c.text);
    }
}

TEST(RtfReader, SurvivesBrokenInput)
{
    struct Case {
        const char* what;
        std::string in;
        std::string text;
    };
    // Far more levels than rtf::MaxDepth: the expected results say text inside an over-deep group
    // is dropped, yet reading picks up again once the braces close, as the "y" case checks.
    const std::string deep = std::string(200000, '{') + "x" + std::string(200000, '}');
    // One level under rtf::MaxDepth on each side, so the "x" sits just inside the limit and must
    // still be read.
    const std::string shallow =
        std::string(rtf::MaxDepth - 1, '{') + "x" + std::string(rtf::MaxDepth - 1, '}');
    const Case cases[] = {
        {"empty", "", ""},
        {"unclosed group", R"({\rtf1 abc)", "abc"},
        {"stray closing braces", "}}}abc{{", "abc"},
        {"nesting within the limit", shallow, "x"},
        {"nesting far beyond the limit is skipped", deep, ""},
        {"text after deep nesting", deep + "y", "y"},
        {"huge parameter", R"({\rtf1\fs99999999999999999999999 x\li-99999999999999 y})", "xy"},
        {"huge Unicode value", R"({\rtf1\u99999999999999?z})", "\uFFFDz"},
        {"truncated hex escape", R"(ab\')", "ab"},
        {"half a hex escape", R"(ab\'4)", "ab"},
        {"non-hex escape", R"(ab\'zz)", "abzz"},
        {"backslash at the end", "ab\\", "ab"},
        {"lone high surrogate", R"({\rtf1 \u-10179?x})", "\uFFFDx"},
        {"lone low surrogate", R"({\rtf1 \u-8704?x})", "\uFFFDx"},
        {"overlong control word", "{\\rtf1\\" + std::string(5000, 'a') + " q}", "q"},
        {"binary length beyond the end", "{\\rtf1 a\\bin999999999 bcd", "a"},
        {"NUL bytes", std::string("a\0b", 3), "ab"},
        {"bytes above 0x7F", "a\x81\xff", "a\uFFFD\u00FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text(c.in), c.text);
    }
    // The 20-digit font size overflows any 64-bit integer, yet the first run's size must come out
    // as 400 half-points, so oversized parameters are expected to be capped.
    EXPECT_EQ(rtf::Parse(R"({\rtf1\fs99999999999999999999 x})")
                  .paragraphs[0]
                  .runs[0]
                  .format.sizeHalfPoints,
              400);
}

TEST(RtfReader, FormatsReachTheDocument)
{
    const QByteArray in =
        R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
        R"({\colortbl;\red0\green64\blue64;}\f0\fs20 plain {\b bold} {\i\cf1 it}\par)"
        R"(\pard\qc\f1\fs28 m{\super 3} Z{\sub 1}\par})";
    QTextDocument doc;
    // \fs20 is in half-points, so the first run must read back as 10 points at the check below.
    RtfToDocument(in, doc);
    ASSERT_EQ(doc.blockCount(), 2);
    // The cursor is placed one past pos because QTextCursor::charFormat gives the format of the
    // character before the cursor.
    auto formatAt = [&](int pos) {
        QTextCursor c(&doc);
        c.setPosition(pos + 1);
        return c.charFormat();
    };
    const QString all = doc.toPlainText();
    EXPECT_EQ(all, QStringLiteral("plain bold it\nm3 Z1"));
    EXPECT_EQ(formatAt(0).fontPointSize(), 10.0);
    EXPECT_FALSE(formatAt(0).font().bold());
    EXPECT_TRUE(formatAt(int(all.indexOf("bold"))).font().bold());
    EXPECT_TRUE(formatAt(int(all.indexOf("it"))).fontItalic());
    EXPECT_EQ(formatAt(int(all.indexOf("it"))).foreground().color(), QColor(0, 64, 64));
    EXPECT_EQ(formatAt(int(all.indexOf("3"))).verticalAlignment(),
              QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatAt(int(all.lastIndexOf("1"))).verticalAlignment(),
              QTextCharFormat::AlignSubScript);
    // Font f1 is declared as Times New Roman, but the family expected in the document is
    // "Liberation Serif", so font table names reach the document through a substitution.
    EXPECT_EQ(formatAt(int(all.indexOf("m"))).fontFamilies().toStringList().value(0),
              "Liberation Serif");
    // The alignment is masked to its horizontal bits, since alignment() may also carry vertical
    // flags.
    EXPECT_EQ(doc.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

TEST(RtfReader, ProgramsCalculationTextReads)
{
    QTextDocument doc;
    // The help file is looked up beside the test binary, so it has to be deployed into HelpFile
    // there for this test to pass.
    ASSERT_TRUE(LoadRtfFile(QCoreApplication::applicationDirPath() + "/HelpFile/Calcs2.rtf", doc));
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.startsWith("How Tarnel computes the steady state"));
    EXPECT_TRUE(text.contains(QStringLiteral("f = I / DT")));
    // No backslash or brace may show in the plain text, so no control word or group marker leaks
    // into what the reader produces.
    EXPECT_FALSE(text.contains('\\'));
    EXPECT_FALSE(text.contains('{'));

    // The document already holds the help text, so the check that it is empty afterwards shows
    // that a failed load clears it rather than leaving the old content.
    EXPECT_FALSE(LoadRtfFile(QCoreApplication::applicationDirPath() + "/HelpFile/none.rtf", doc));
    EXPECT_TRUE(doc.isEmpty());
}

} // namespace
