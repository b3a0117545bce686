// Base of the program's dialogs: no title bar and no control box, a fixed dialog border, centred
// on the screen when shown. Esc and the window manager's close go to the window's Cancel where it
// has one (SetCancelHandler) and are ignored where it has none.
#pragma once

#include <QDialog>
#include <functional>

// The fixed dialog border of a window without a title bar: a raised edge, with a line of the
// button face inside it, around the window's client area. The client area holds the controls
// (PlaceTwips places them from its corner); the border lies outside it and is drawn over
// whatever reaches past the client area's edge, so the window's edge shows against any window
// behind it.
constexpr int DialogBorderPixels = 3;
// Gives the top-level `window` the border; its size is then set with SetClientSizeTwips.
void AddDialogBorder(QWidget* window);
// Makes the client area of `window` the given size in twips; the window is larger by its border.
void SetClientSizeTwips(QWidget* window, int width, int height);

class DialogBase : public QDialog
{
    Q_OBJECT
public:
    explicit DialogBase(QWidget* parent = nullptr);

    // Sets the client size in twips (SetClientSizeTwips).
    void SetSizeTwips(int width, int height);
    void SetCancelHandler(std::function<void()> handler) { cancelHandler_ = std::move(handler); }
    void CentreOnScreen();

    // Shows the window modally (the platform's "show modally"). Activate() runs once the window
    // is on screen, and again after each child window it opened returns (ActivateAfterChild).
    // The window waits with the normal pointer; an hourglass shown before comes back when it
    // closes. Returns the result its closing button set before hiding or unloading the window
    // (setResult: Accepted or Rejected); Rejected when none was set.
    int ShowModal();
    virtual void Activate() {}
    // Runs Activate() once a child window this window opened has returned, when this window is
    // still shown.
    void ActivateAfterChild();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> cancelHandler_;
};
