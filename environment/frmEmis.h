// The emissions and inflows window: the fourth input step. Three boxes (emission rate, inflow
// concentrations in air and water), checked on O&K and written into EmisParams.
#pragma once

#include "platform/dialogbase.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TitleStrip;
struct CheckVerdict;

class frmEmis : public DialogBase
{
    Q_OBJECT
public:
    frmEmis();

    void AssignValues();

    void Activate() override;
    void cmdE_OK_Click();
    void cmdE_Canc_Click();
    void cmdE_Help_Click();
    void txtEmisRate_Change();
    void txtConc_Change(int Index);
    void txtEmisRate_KeyDown(int KeyCode);
    void txtConc_KeyDown(int Index, int KeyCode);

    TitleStrip* Label1 = nullptr;
    QGroupBox* framEmisRate = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtEmisRate = nullptr;
    QGroupBox* framAdvConc = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label24 = nullptr;
    std::array<QLineEdit*, 2> txtConc{};
    QPushButton* cmdE_OK = nullptr;
    QPushButton* cmdE_Canc = nullptr;
    QPushButton* cmdE_Help = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    // The input checks of OK; they stop at the first refusal and return it (also kept in
    // FieldError).
    CheckVerdict CheckFields();
};
