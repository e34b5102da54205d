// The switch's page of the parents' view: it shows what is kept, keeps what a parent chooses, greys
// what does not count for the way chosen, and is greyed without a way to keep it.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "switching/SwitchSettingsPage.h"

class tst_SwitchSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void showsAndKeeps()
    {
        ScanSettings kept;
        kept.mode = ScanSettings::Mode::TwoSwitches;
        kept.stepMs = 2500;
        QList<ScanSettings> chosen;
        SwitchSettingsPage page([&kept] { return kept; },
                                [&](const ScanSettings& s) { chosen << (kept = s); });
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.windowTitle(), QStringLiteral("Schakelaars"));
        const SwitchSettingsPage::Controls& ui = page.ui();
        QVERIFY(ui.twoOption->isChecked());
        QCOMPARE(ui.step->value(), 2.5);
        QVERIFY(ui.step->isEnabled() && !ui.rounds->isEnabled()); // rounds: only the automatic frame's
        QTest::mouseClick(ui.automaticOption, Qt::LeftButton, {},
                          QPoint(5, ui.automaticOption->height() / 2));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.back().mode, ScanSettings::Mode::Automatic);
        QVERIFY(ui.rounds->isEnabled());
        ui.rounds->setValue(5);
        ui.acceptance->setValue(0.4);
        ui.release->setValue(0.5);
        ui.step->setValue(0.8);
        QCOMPARE(chosen.back().rounds, 5);
        QCOMPARE(chosen.back().acceptanceMs, 400);
        QCOMPARE(chosen.back().releaseMs, 500);
        QCOMPARE(chosen.back().stepMs, 800);
        QTest::mouseClick(ui.stepOption, Qt::LeftButton, {}, QPoint(5, ui.stepOption->height() / 2));
        QCOMPARE(chosen.back().mode, ScanSettings::Mode::Step);
        QCOMPARE(chosen.back().stepMs, 800); // the times stay as set
        QTest::mouseClick(ui.offOption, Qt::LeftButton, {}, QPoint(5, ui.offOption->height() / 2));
        QCOMPARE(chosen.back().mode, ScanSettings::Mode::Off);
        QVERIFY(!ui.step->isEnabled() && !ui.acceptance->isEnabled());

        // Each time has a sentence of its own saying what it does.
        for (const char* name :
             {"switchStepLabel", "switchRoundsLabel", "switchAcceptanceLabel", "switchReleaseLabel"})
            QVERIFY2(page.findChild<QLabel*>(QLatin1String(name))->buddy(), name);

        SwitchSettingsPage without({}, {});
        QVERIFY(!without.ui().automaticOption->isEnabled() && !without.ui().step->isEnabled());
    }
};

QTEST_MAIN(tst_SwitchSettingsPage)
#include "tst_switch_settings_page.moc"
