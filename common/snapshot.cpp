#include "common/snapshot.h"

#include "model/convert.h"
#include "platform/qtext.h"

#include <QComboBox>
#include <limits>

namespace snapshot
{

float Single(const QString& text)
{
    const double v = NumericValue(text.toStdString());
    if (const std::optional<float> f = ToSingle(v))
        return *f;
    return v < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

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
