#include "help/helpwindow.h"

#include "model/messages.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/hourglass.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>

namespace
{
// Places and sizes, in twips, of a viewer's window, title strip, text area and Close button.
struct Layout {
    int width, height;
    int stripTop, stripWidth; // the strip and the text area start at the left edge
    int textWidth, textHeight;
    int closeLeft, closeTop;
    double closePoints; // the Close button's font size
};

const Layout& LayoutOf(HelpViewer kind)
{
    static constexpr Layout large{9030, 6360, -15, 9015, 9000, 5490, 4170, 5880, 8.25};
    static constexpr Layout database{8895, 6195, 0, 8910, 8910, 5280, 3945, 5685, 9.75};
    static constexpr Layout small{6405, 4710, 0, 6375, 6375, 3855, 2760, 4200, 8.25};
    switch (kind) {
    case HelpViewer::Large:
        return large;
    case HelpViewer::Database:
        return database;
    case HelpViewer::Small:
        return small;
    }
    return large;
}

// Puts the caller's strip back to its normal colour when this viewer resets it for the current key.
void ResetCallersStrip(HelpViewer kind)
{
    HourglassGuard busy;
    const HelpTopicInfo* t = FindHelpTopic(WorkflowState.HelpTopic, kind);
    if (!t || !t->resetsStrip)
        return;
    if (TitleStrip* strip = HelpStrip(t->key))
        strip->SetNormal();
}
} // namespace

HelpViewerWindow::HelpViewerWindow(HelpViewer kind, void (*unload)()) : kind_(kind), unload_(unload)
{
    const Layout& l = LayoutOf(kind);
    SetSizeTwips(l.width, l.height);
    Label1 = new TitleStrip(QString(), this);
    RichTextBox1 = new QTextEdit(this);
    close_ = new QPushButton(QStringLiteral("C&lose"), this);
    Label1->setFont(SansFont(9.75, true));
    PlaceTwips(Label1, 0, l.stripTop, l.stripWidth, 255);
    RichTextBox1->setReadOnly(true);
    PlaceTwips(RichTextBox1, 0, 240, l.textWidth, l.textHeight);
    close_->setFont(SansFont(l.closePoints, true));
    close_->setDefault(true);
    PlaceTwips(close_, l.closeLeft, l.closeTop, 855, 375);
    connect(close_, &QPushButton::clicked, this, &HelpViewerWindow::CloseViewer);

    // Load: centred, the text area on the system's window background, the current key's topic
    // shown when this viewer shows it, the focus on Close.
    HourglassGuard busy;
    CentreOnScreen();
    QPalette p = RichTextBox1->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    RichTextBox1->setPalette(p);
    if (const HelpTopicInfo* t = FindHelpTopic(WorkflowState.HelpTopic, kind)) {
        Label1->setText(QString::fromUtf8(t->title));
        ShowRtfFile(RichTextBox1, HelpFolder() + QLatin1Char('/') + QString::fromUtf8(t->file),
                    MsgUnreadableHelpFile);
    }
    close_->setFocus();
}

void HelpViewerWindow::CloseViewer()
{
    ResetCallersStrip(kind_);
    unload_();
    WorkflowState.HelpTopic.clear();
}
