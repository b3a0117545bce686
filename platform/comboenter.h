// Enter in an editable combo box presses the window's default button. Left to itself the combo
// box takes Enter as picking the typed name from its list, which would reload that row over the
// user's edits before the button ever saw the key.
#pragma once

class QComboBox;
class QPushButton;

void PressOnEnter(QComboBox* box, QPushButton* button);
