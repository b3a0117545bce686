// Access keys (Alt+letter) of buttons, in every window of the program. Qt presses a button by
// its key through an animated click: the button does not take the focus, and a second key typed
// during the animation is lost. Here a button's key moves the focus to the button and presses it
// at once. Where several buttons of a window share the letter, the key only moves the focus
// from one to the next, as Qt does. Alt with a letter, digit or punctuation key that is no access
// key of the active window does nothing: Qt would hand it to the focused box, which would take
// the character as typed text.
#pragma once

// Installs the handling for the whole application; running it again does nothing. Every window
// of the program runs it when it is created.
void InstallAccessKeys();
