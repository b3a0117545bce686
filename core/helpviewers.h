// Help: every Help button stores its topic key, greys its window's title strip and opens the
// viewer that the key selects. Windows register their title strips under their help key so the
// viewer can restore the caller's strip when it closes, whichever window instance is current.
#pragma once

#include <string>

class TitleStrip;

// Loads the viewer that WorkflowState.HelpTopic selects and shows it modally.
void ShowHelpViewer();

// The strip restored when the viewer for this key closes; a deleted strip is simply skipped.
void RegisterHelpStrip(const std::string& topicKey, TitleStrip* strip);
TitleStrip* HelpStrip(const std::string& topicKey);
