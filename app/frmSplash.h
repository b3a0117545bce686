// The splash window, the program's start-up object: shows the product's name, icon and version
// for three seconds, then opens the main window and unloads itself.
#pragma once

#include <QFrame>

class QLabel;
class QTimer;

// Texts of the splash and the about box.
namespace ProductTexts
{
inline constexpr const char* TitleLine1 = "Steady-State Fugacity Model";
inline constexpr const char* TitleLine2 = "of One Chemical in Seven Compartments";
inline constexpr const char* MakerName = "Tarnel Environmental Modelling Project";
} // namespace ProductTexts

class frmSplash : public QFrame
{
    Q_OBJECT
public:
    frmSplash();

    // The timer's tick: shows the main window maximised, unloads the splash, normal pointer.
    void SplashTimer_Timer();

    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QTimer* SplashTimer = nullptr;
};
