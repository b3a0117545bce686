// The one help viewer that frmHelp3, frmHelp2 and frmHelpMain are, each in the size of its kind:
// a title strip, a read-only text area and a Close button. Loading it reads
// WorkflowState.HelpTopic and shows that topic's title and text when this kind of viewer shows
// the topic (an empty title and text otherwise). Close puts the caller's title strip back where
// the topic says so, unloads the viewer and clears the key.
#pragma once

#include "help/helpviewers.h"
#include "platform/dialogbase.h"

class QPushButton;
class QTextEdit;
class TitleStrip;

class HelpViewerWindow : public DialogBase
{
    Q_OBJECT
public:
    TitleStrip* Label1 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;

protected:
    // `unload` unloads the viewer's own form.
    HelpViewerWindow(HelpViewer kind, void (*unload)());

    QPushButton* CloseButton() const { return close_; }
    // What the Close button does.
    void CloseViewer();

private:
    HelpViewer kind_;
    void (*unload_)();
    QPushButton* close_ = nullptr;
};
