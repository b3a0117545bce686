/*
 * Builds a frameless splash window of fixed size with a sunken frame holding the title, the icon,
 * two product lines, the owner and version, and the maker's name. It then centres itself on the
 * primary screen and starts a one-shot three-second timer. The timer's tick shows the main window,
 * unloads the splash and restores the pointer, so the busy pointer set in the constructor lasts
 * until then.
 */
#include "app/frmSplash.h"

#include "app/frmMain.h"
#include "model/model.h"
#include "platform/dialogbase.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/programfolder.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace
{
// Creates a label at the given twips place in its parent; centred texts align top-centre, others
// top-left.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                  const QFont& font, bool centred)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setAlignment(centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(l, left, top, width, height);
    return l;
}
} // namespace

frmSplash::frmSplash() : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // These must be set before Label3 is built, since its text reads OwnerText and VersionText.
    ProgramSetup.VersionText = "Version 3.00";
    ProgramSetup.OwnerText = "\u00A9 The Tarnel developers";
    ProgramSetup.VersionDate = "September 2005";
    SetHourglass();

    AddDialogBorder(this);
    SetClientSizeTwips(this, 5580, 3930);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    PlaceTwips(Frame1, 360, 360, 4815, 3135);

    Label1 = MakeLabel(Frame1, QStringLiteral("Tarnel"), 2040, 360, 1695, 495, SansFont(24, true),
                       false);
    Image1 = new QLabel(Frame1);
    Image1->setScaledContents(true);
    PlaceTwips(Image1, 1320, 360, 480, 480);
    Label2 = MakeLabel(Frame1,
                       QString::fromUtf8(ProductTexts::TitleLine1) + QLatin1Char('\n') +
                           QString::fromUtf8(ProductTexts::TitleLine2),
                       360, 1200, 4095, 735, SansFont(9.75, true), true);
    Label3 = MakeLabel(Frame1,
                       QString::fromStdString(ProgramSetup.OwnerText) + QLatin1Char('\n') +
                           QString::fromStdString(ProgramSetup.VersionText),
                       840, 2040, 3135, 375, SansFont(), true);
    Label4 = MakeLabel(Frame1, QString::fromUtf8(ProductTexts::MakerName), 120, 2640, 4575, 255,
                       SansFont(9.75, true), true);

    // The same icon file serves as the window icon and as Image1's picture, scaled to its 480-twip
    // square.
    const QIcon icon(ImageFile(QStringLiteral("Tarnel.ico")));
    setWindowIcon(icon);
    Image1->setPixmap(QPixmap(ImageFile(QStringLiteral("Tarnel.ico"))));

    // Centres on the primary screen's full area: a 400×300 window on a 1920×1080 screen at the
    // origin moves to (760, 390). With no primary screen, the window stays where it was.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    SplashTimer = new QTimer(this);
    // Single-shot, so the tick runs once and opens the main window only once.
    SplashTimer->setSingleShot(true);
    SplashTimer->setInterval(3000);
    connect(SplashTimer, &QTimer::timeout, this, &frmSplash::SplashTimer_Timer);
    SplashTimer->start();
}

void frmSplash::SplashTimer_Timer()
{
    Form<frmMain>::Get()->ShowAtStart();
    Form<frmSplash>::Unload();
    RestorePointer();
}
