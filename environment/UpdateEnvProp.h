// Brings the environment window back in line with table Env after a database operation:
// rebuilds its name list in table order and loads one row, chosen by WorkflowState.DBOperation.
#pragma once

#include <QString>

// For "EnvADD", "EnvADD_R" and "EnvCHANGE" the row named exactly `name`, for "EnvDELETE" the
// first row of that name in any letter case; otherwise the first row. Needs no confirmation
// window, so Delete may call it directly. A failed read shows its message; the reload still ends.
void UpdateEnvProp(const QString& name = QString());
