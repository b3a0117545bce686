/*
 * Turns a parsed RTF Document into the contents of a QTextDocument. Each paragraph becomes one
 * block, with its alignment, indents and spacing converted from twips to pixels. Each run is
 * inserted as a text fragment with its font, size, style, vertical position and colour. The
 * byte-array overload parses first with rtf::Parse, and LoadRtfFile feeds it a whole file.
 */
#include "platform/rtf.h"

#include "platform/twips.h"

#include <QFile>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace
{

// The RTF texts name the original fonts; they are shown in the metric-compatible families.
QString FamilyFor(const std::string& name)
{
    // Matches on lower-cased substrings and checks for mono before serif. "Courier New" gives
    // Liberation Mono, "Times New Roman" gives Liberation Serif, and "MS Sans Serif" or an unknown
    // name gives Liberation Sans.
    const QString n = QString::fromStdString(name).toLower();
    if (n.contains(QStringLiteral("courier")) || n.contains(QStringLiteral("mono")))
        return QStringLiteral("Liberation Mono");
    if (n.contains(QStringLiteral("times")) ||
        (n.contains(QStringLiteral("serif")) && !n.contains(QStringLiteral("sans"))))
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
}

Qt::Alignment AlignmentFor(rtf::Align a)
{
    switch (a) {
    case rtf::Align::Centre:
        return Qt::AlignHCenter;
    case rtf::Align::Right:
        return Qt::AlignRight;
    case rtf::Align::Justify:
        return Qt::AlignJustify;
    case rtf::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextBlockFormat BlockFormat(const rtf::ParaFormat& p)
{
    QTextBlockFormat f;
    f.setAlignment(AlignmentFor(p.align));
    // Twips become fractional pixels without rounding: \li720 gives a left margin of 48.
    f.setLeftMargin(p.leftIndent / double(TwipsPerPixel));
    f.setRightMargin(p.rightIndent / double(TwipsPerPixel));
    f.setTextIndent(p.firstIndent / double(TwipsPerPixel));
    f.setTopMargin(p.spaceBefore / double(TwipsPerPixel));
    f.setBottomMargin(p.spaceAfter / double(TwipsPerPixel));
    return f;
}

QTextCharFormat CharFormat(const rtf::CharFormat& c, const rtf::Document& doc)
{
    QTextCharFormat f;
    // A font number missing from the table, including the default -1, falls back to font 0, and
    // then to Liberation Sans if font 0 is missing too.
    auto font = doc.fonts.find(c.font);
    if (font == doc.fonts.end())
        font = doc.fonts.find(0);
    f.setFontFamilies(
        {font != doc.fonts.end() ? FamilyFor(font->second) : QStringLiteral("Liberation Sans")});
    // Converts half-points to points: \fs24 gives 12.
    f.setFontPointSize(c.sizeHalfPoints / 2.0);
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    if (c.vpos == rtf::VPos::Super)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.vpos == rtf::VPos::Sub)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // Index 0, an index outside the table or an automatic entry sets no foreground, which leaves
    // the document's default colour.
    if (c.colour > 0 && c.colour < static_cast<int>(doc.colours.size()) &&
        !doc.colours[c.colour].automatic) {
        const rtf::Colour& col = doc.colours[c.colour];
        f.setForeground(QColor(col.red, col.green, col.blue));
    }
    return f;
}

} // namespace

void RtfToDocument(const rtf::Document& parsed, QTextDocument& doc)
{
    doc.clear();
    QTextCursor cursor(&doc);
    bool first = true;
    for (const rtf::Paragraph& p : parsed.paragraphs) {
        // The first paragraph reuses the empty block that clear() leaves, so N paragraphs make
        // exactly N blocks.
        if (first)
            cursor.setBlockFormat(BlockFormat(p.format));
        else
            cursor.insertBlock(BlockFormat(p.format));
        first = false;
        for (const rtf::Run& r : p.runs)
            cursor.insertText(QString::fromStdString(r.text), CharFormat(r.format, parsed));
    }
}

void RtfToDocument(const QByteArray& rtfText, QTextDocument& doc)
{
    RtfToDocument(rtf::Parse(std::string_view(rtfText.constData(), size_t(rtfText.size()))), doc);
}

bool LoadRtfFile(const QString& path, QTextDocument& doc)
{
    QFile file(path);
    // Only a failure to open returns false. Whatever bytes are read count as success, since the
    // parser accepts every input.
    if (!file.open(QIODevice::ReadOnly)) {
        doc.clear();
        return false;
    }
    RtfToDocument(file.readAll(), doc);
    return true;
}
