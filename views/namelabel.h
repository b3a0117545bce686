// The one-line labels of the result views, bold and centred, that show their texts as plain text
// (a name holding "&" or "<b>" shows as typed); text() keeps the whole text.
#pragma once

class QLabel;
class QWidget;

// A chemical's or an environment's name, shown whole: in a smaller font down to a readable size
// where it is wider than the label, and on two lines beyond that. The label is made tall enough
// for two lines in that size, around its place, so a name on one line stands where it would.
QLabel* MakeNameLabel(QWidget* parent, int left, int top, int width, int height, double points);
// A line too wide for its label is shown from its start, ending in an ellipsis, instead of
// being cut off at both sides.
QLabel* MakeLineLabel(QWidget* parent, int left, int top, int width, int height, double points);
