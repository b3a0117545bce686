// The environment name the result views show: the text of the environment window's name box.
#pragma once

#include <QString>

QString ShownEnvName();
