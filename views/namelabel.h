// The name labels of the result views: a centred, bold, one-line label that shows its text as
// plain text (a name holding "&" or "<b>" shows as typed) and a name too wide for it from its
// start, ending in an ellipsis, instead of cutting it off at both sides; text() keeps the whole
// name.
#pragma once

class QLabel;
class QWidget;

QLabel* MakeNameLabel(QWidget* parent, int left, int top, int width, int height, double points);
