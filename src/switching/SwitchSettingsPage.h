#pragma once
// The page of the parents' view where a parent or therapist sets up this computer's switch: how the
// frame moves and the times that suit the child's hands, each explained in one sentence. What is
// chosen takes effect at once and is kept by whoever gave the page its way to keep it.
#include <QWidget>

#include <functional>

#include "switching/ScanSettings.h"

class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

class SwitchSettingsPage : public QWidget
{
    Q_OBJECT
public:
    // current: the settings in force; choose: keeps a parent's choice. Without them the page is greyed.
    SwitchSettingsPage(std::function<ScanSettings()> current, std::function<void(const ScanSettings&)> choose,
                       QWidget* parent = nullptr);

    struct Controls {
        QRadioButton* offOption = nullptr;
        QRadioButton* automaticOption = nullptr;
        QRadioButton* stepOption = nullptr;
        QRadioButton* twoOption = nullptr;
        QDoubleSpinBox* step = nullptr; // seconds
        QSpinBox* rounds = nullptr;
        QDoubleSpinBox* acceptance = nullptr; // seconds
        QDoubleSpinBox* release = nullptr;    // seconds
    };
    const Controls& ui() const { return m_ui; }

private:
    void showSettings();
    void chooseSettings();

    std::function<ScanSettings()> m_current;
    std::function<void(const ScanSettings&)> m_choose;
    Controls m_ui;
};
