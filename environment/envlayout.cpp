#include "environment/envlayout.h"

#include "core/model/model.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace envui
{
namespace
{
void setOwnFont(QWidget* w, bool bold)
{
    w->setFont(SansFont(8.25, bold));
}
} // namespace

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, bool bold, int left, int top,
                     int width, int height)
{
    auto* frame = new QGroupBox(caption, parent);
    setOwnFont(frame, bold);
    // The caption sits on the frame's top line, so the controls placed inside keep clear of it.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    setOwnFont(label, false);
    PlaceTwips(label, left, top, width, height);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new QLineEdit(parent);
    setOwnFont(box, false);
    PlaceTwips(box, left, top, width, height);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, bool bold, int left, int top,
                        int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    setOwnFont(button, bold);
    // Enter presses the button that has the focus; elsewhere the window's default button.
    button->setAutoDefault(true);
    PlaceTwips(button, left, top, width, height);
    return button;
}

void SetVolumeDensityTitles(QGroupBox* volumes, QGroupBox* densities)
{
    const QString cubed = QString::fromStdString(ProgramSetup.CubedSign);
    volumes->setTitle(QStringLiteral("Volumes (m") + cubed + QStringLiteral(")"));
    densities->setTitle(QStringLiteral("Densities (kg/m") + cubed + QStringLiteral(")"));
}

const std::array<QString, 7>& CompartmentRows()
{
    static const std::array<QString, 7> rows{
        QStringLiteral("Air"),     QStringLiteral("   Aerosol"),
        QStringLiteral("Water"),   QStringLiteral("   Susp. Particles"),
        QStringLiteral("   Fish"), QStringLiteral("Soil"),
        QStringLiteral("Sediment")};
    return rows;
}

const std::array<QString, 3>& ResidenceRows()
{
    static const std::array<QString, 3> rows{QStringLiteral("Air"), QStringLiteral("Water"),
                                             QStringLiteral("Sediment (burial)")};
    return rows;
}

const std::array<QString, 4>& CarbonRows()
{
    static const std::array<QString, 4> rows{QStringLiteral("Susp. Particles"),
                                             QStringLiteral("Fish Lipid"), QStringLiteral("Soil"),
                                             QStringLiteral("Sediment")};
    return rows;
}

} // namespace envui
