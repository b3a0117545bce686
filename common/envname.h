// The environment name the result windows and printed pages show: the text of the environment
// window's name box, handed in by the program (that window is not theirs to open).
#pragma once

#include <QString>
#include <functional>

QString ShownEnvName();
void SetShownEnvNameSource(std::function<QString()> source);
