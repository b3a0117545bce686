// Help: every Help button stores its topic key, greys its window's title strip and opens the
// viewer that the key selects. Windows register their title strips under their help key so the
// viewer can restore the caller's strip when it closes, whichever window instance is current.
#pragma once

#include <QString>
#include <string>

class QTextEdit;
class TitleStrip;

// The three viewers: the large one (frmHelp3), the database one (frmHelpMain) and the small one
// (frmHelp2).
enum class HelpViewer { Large, Database, Small };

// One help topic: the viewer that shows it, the viewer's title, the file under HelpFile/ and
// whether closing the viewer puts the caller's strip back to its normal colour.
struct HelpTopicInfo {
    const char* key;
    HelpViewer viewer;
    const char* title;
    const char* file;
    bool resetsStrip;
};

// The topic with exactly this key (case-sensitive), or nullptr.
const HelpTopicInfo* FindHelpTopic(const std::string& key);

// The topic with this key when the given viewer shows it, or nullptr.
const HelpTopicInfo* FindHelpTopic(const std::string& key, HelpViewer viewer);

// Loads the viewer that WorkflowState.HelpTopic selects and shows it modally. A key no viewer
// knows opens the large viewer, which shows an empty title and text and closes as usual.
void ShowHelpViewer();

// The strip restored when the viewer for this key closes; a deleted strip is simply skipped.
void RegisterHelpStrip(const std::string& topicKey, TitleStrip* strip);
TitleStrip* HelpStrip(const std::string& topicKey);

// The folder the help files are read from: HelpFile/ beside the program unless a test set another.
QString HelpFolder();
void SetHelpFolder(const QString& folder); // empty: back to the program's own folder

// Reads an RTF file of the help folder into a text area, shown from its top. A file that cannot
// be read, or that is not RTF at all, is named in the text area in the one line `unreadable`
// builds from its path (a help viewer's or the calculation viewer's).
void ShowRtfFile(QTextEdit* text, const QString& path,
                 std::string (*unreadable)(const std::string& path));
