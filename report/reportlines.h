// Building blocks of the report's pages: lines as lists of items, each at a print column or the
// left margin, upright or italic, and the texts of the model's values.
#pragma once

#include "model/format.h"
#include "model/model.h"
#include "platform/qtext.h"
#include "report/printengine.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace report
{

constexpr int LeftMargin = 500;
constexpr int PageTop = 1000;

// Where an item of a line starts.
enum : int {
    Margin = 0, // the left margin
    Joined = -1 // right after the item before it
};

struct Item {
    int col; // a print column, Margin or Joined
    QString text;
    bool italic = false;
};

inline QString F(float value)
{
    return Q(FormatValue(value));
}
inline QString F(double value)
{
    return Q(FormatValue(value));
}
// A text holding a number, formatted by that number.
inline QString F(std::string_view text)
{
    return Q(FormatValue(text));
}
inline QString Cubed(const SimulationRecords& records)
{
    return Q(records.setup.CubedSign);
}

// Prints one item of a line; italics are on only for an italic item.
inline void Put(ReportPrinter& p, const Item& item)
{
    if (item.col == Margin)
        p.SetX(LeftMargin);
    else if (item.col > 0)
        p.Col(item.col);
    if (item.italic)
        p.SetItalic(true);
    p.Text(item.text);
    if (item.italic)
        p.SetItalic(false);
}

// Prints the items as one line and ends it.
inline void Line(ReportPrinter& p, std::initializer_list<Item> items)
{
    for (const Item& item : items)
        Put(p, item);
    p.EndLine();
}

inline void Blank(ReportPrinter& p, int count = 1)
{
    for (int i = 0; i < count; ++i)
        p.EndLine();
}

// A sub-head: one underlined line at the left margin.
inline void SubHead(ReportPrinter& p, const QString& text)
{
    p.SetUnderline(true);
    Line(p, {{Margin, text}});
    p.SetUnderline(false);
}

// The start of every page: back to the top and the left margin, upright, at the size in force.
inline void StartPage(ReportPrinter& p)
{
    p.SetItalic(false);
    p.SetUnderline(false);
    p.SetY(PageTop);
    p.SetX(LeftMargin);
}

} // namespace report
