// Enter in an editable combo box presses the window's default button. Left to itself the combo
// box takes Enter as picking the typed name from its list, which would reload that row over the
// user's edits before the button ever saw the key.
#pragma once

class QComboBox;
class QPushButton;

void PressOnEnter(QComboBox* box, QPushButton* button);

// Leaving an editable combo box is not a pick either. Left to itself the combo box takes leaving
// it with a text that names a list entry other than its current one as picking that entry, so the
// row would be loaded again over the user's edits (or once more after the name was loaded).
void NoPickOnLeaving(QComboBox* box);

// The current entry of the box's list follows its text: whenever the text is exactly an entry of
// the list, that entry is current, so the open list shows it and Up and Down move on from it. A
// text that is no entry leaves the current entry as it is.
void KeepEntryOnText(QComboBox* box);
