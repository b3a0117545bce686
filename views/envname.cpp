#include "views/envname.h"

#include "core/model/model.h"

QString ShownEnvName()
{
    return QString::fromStdString(EnvParams.EnvName);
}
