/*
 * Helpers shared by the window snapshots: a single as its plain text form, and a name box's edit
 * text read or written.
 */
#include "common/snapshot.h"

#include "model/convert.h"
#include "platform/qtext.h"

#include <QComboBox>

namespace snapshot
{

QString Text(float value)
{
    return QString::fromStdString(PlainText(value));
}

void SetName(QComboBox* box, const std::string& name)
{
    box->setEditText(Q(name));
}

std::string Name(const QComboBox* box)
{
    return box->currentText().toStdString();
}

} // namespace snapshot
