// The environment name the result views show: the text of the environment window's name box,
// handed in by the program (the environment window is not the views' to open).
#pragma once

#include <QString>
#include <functional>

QString ShownEnvName();
void SetShownEnvNameSource(std::function<QString()> source);
