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
