// Start-up: the splash shows the product, its one-shot timer opens the main window maximised at
// the top left with the splash's icon, unloads the splash and restores the normal pointer.
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

TEST(StartUp, SplashTimerOpensTheMainWindowOnce)
{
    ResetModelState();
    frmSplash* splash = Form<frmSplash>::Get();
    EXPECT_TRUE(HourglassShown());
    EXPECT_EQ(ProgramSetup.VersionText, "Version 3.00");
    EXPECT_EQ(ProgramSetup.VersionDate, "September 2005");
    EXPECT_FALSE(ProgramSetup.OwnerText.empty());
    EXPECT_EQ(splash->Label1->text(), "Tarnel");
    EXPECT_EQ(splash->Label3->text(),
              QString::fromStdString(ProgramSetup.OwnerText) + "\nVersion 3.00");
    EXPECT_EQ(splash->Label2->text().count('\n'), 1) << "the long title in two lines";
    EXPECT_FALSE(splash->Image1->pixmap().isNull());
    // The client area; the border lies around it.
    EXPECT_EQ(splash->contentsRect().size(), QSize(TwipsToPixels(5580), TwipsToPixels(3930)));
    EXPECT_TRUE(splash->SplashTimer->isSingleShot());
    EXPECT_EQ(splash->SplashTimer->interval(), 3000);
    EXPECT_TRUE(splash->SplashTimer->isActive());
    const qint64 icon = splash->windowIcon().cacheKey();

    splash->show();
    splash->SplashTimer->stop();
    splash->SplashTimer_Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(Form<frmSplash>::Loaded());
    ASSERT_TRUE(Form<frmMain>::Loaded());
    frmMain* main = Form<frmMain>::Get();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(main->windowIcon().cacheKey(), icon) << "the main window takes the splash's icon";
    EXPECT_EQ(main->normalGeometry().topLeft(), QPoint(0, 0));
    EXPECT_FALSE(HourglassShown());
    Form<frmMain>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
