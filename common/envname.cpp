/*
 * Holds one process-wide name source; ShownEnvName gives an empty string until one is set.
 */
#include "common/envname.h"

namespace
{
std::function<QString()>& Source()
{
    static std::function<QString()> source;
    return source;
}
} // namespace

QString ShownEnvName()
{
    return Source() ? Source()() : QString();
}

void SetShownEnvNameSource(std::function<QString()> source)
{
    Source() = std::move(source);
}
