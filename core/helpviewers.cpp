/*
 * Keeps a static map from help topic key to title strip: registering a key again replaces its
 * strip, and a lookup gives null for an unknown key or, through QPointer, for a deleted strip.
 */
#include "core/helpviewers.h"

#include "platform/titlestrip.h"

#include <QPointer>
#include <map>

namespace {
std::map<std::string, QPointer<TitleStrip>>& strips()
{
    static std::map<std::string, QPointer<TitleStrip>> s;
    return s;
}
} // namespace

void ShowHelpViewer() {}

void RegisterHelpStrip(const std::string& topicKey, TitleStrip* strip) { strips()[topicKey] = strip; }

TitleStrip* HelpStrip(const std::string& topicKey)
{
    auto it = strips().find(topicKey);
    return it == strips().end() ? nullptr : it->second.data();
}
