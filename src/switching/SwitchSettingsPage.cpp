/*
 * Builds the page for the switch and keeps its controls in step with the settings in force. The
 * page holds no settings of its own: showSettings fills the controls from m_current, and a change
 * by the user runs chooseSettings, which gathers all controls into one ScanSettings, hands it to
 * m_choose and fills the page again. The boxes work in seconds and the settings in milliseconds,
 * so times are converted on the way in and on the way out.
 */
#include "switching/SwitchSettingsPage.h"

#include "ui/Looks.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>

namespace
{
using Mode = ScanSettings::Mode;

QLabel* text(QWidget* parent, const char* name, const QString& s, double points = 10, bool bold = false)
{
    QLabel* l = looks::label(parent, QLatin1String(name), s, looks::arial(points, bold), Qt::black);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setWordWrap(true);
    return l;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& s)
{
    auto* o = new QRadioButton(s, parent);
    o->setObjectName(QLatin1String(name));
    o->setFont(looks::arial(10, true));
    return o;
}

// The limits come in as milliseconds, like the constants of ScanSettings, and are divided here:
// 800 to 5000 becomes 0.8 to 5.0 s.
QDoubleSpinBox* seconds(QWidget* parent, const char* name, int lowMs, int highMs)
{
    auto* b = new QDoubleSpinBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(looks::arial(10));
    // Belgian Dutch shows and reads a decimal comma, whatever the system's locale: "2,0 s".
    b->setLocale(QLocale(QLocale::Dutch, QLocale::Belgium));
    b->setRange(lowMs / 1000.0, highMs / 1000.0);
    b->setSingleStep(0.1);
    // One decimal makes a tenth of a second the finest time the box can hold, so what is read from
    // it is a multiple of 100 ms.
    b->setDecimals(1);
    b->setSuffix(QStringLiteral(" s"));
    return b;
}

int ms(const QDoubleSpinBox* b)
{
    // Rounded, not cut off: a decimal such as 1.1 has no exact binary form, and a product just
    // under the whole number would lose a millisecond.
    return int(std::lround(b->value() * 1000));
}
} // namespace

SwitchSettingsPage::SwitchSettingsPage(std::function<ScanSettings()> current,
                                       std::function<void(const ScanSettings&)> choose, QWidget* parent)
    : QWidget(parent), m_current(std::move(current)), m_choose(std::move(choose))
{
    setObjectName(QStringLiteral("switchPage"));
    setWindowTitle(QStringLiteral("Schakelaars"));
    setFont(looks::arial(10));

    QLabel* title = text(this, "switchTitle", QStringLiteral("Spelen met een schakelaar"), 12, true);
    QLabel* about = text(
        this, "switchAbout",
        QStringLiteral("Voor een kind dat met een of twee schakelaars speelt: een groot kader gaat over de "
                       "rijen toetsen, dan over de toetsen van de gekozen rij, \"Juist ?\" en \"Nog eens\", "
                       "en de schakelaar kiest waar het kader staat. Een schakelaar is een toets: de "
                       "spatiebalk, en Enter voor de tweede. Het kader wacht tot de oefening is "
                       "voorgelezen. Tegen de tijd krijgt het kind er de tijd bij die het kader nodig "
                       "heeft. Geldt voor deze computer, voor elk kind."));
    // The letter after each & is the control's Alt shortcut. The four options and the four row
    // names below use eight different letters; a new label needs one of its own, or the shortcut
    // becomes ambiguous.
    m_ui.offOption = option(this, "switchOffOption", QStringLiteral("&Uit"));
    m_ui.automaticOption =
        option(this, "switchAutomaticOption",
               QStringLiteral("&Een schakelaar: het kader gaat vanzelf verder, de schakelaar kiest"));
    m_ui.stepOption = option(
        this, "switchStepOption",
        QStringLiteral("Een schakelaar, &stap voor stap: de eerste druk zet het kader in gang, elke volgende "
                       "zet het verder, wie even wacht kiest"));
    m_ui.twoOption = option(this, "switchTwoOption",
                            QStringLiteral("Twee s&chakelaars: de spatie zet het kader verder, Enter kiest"));

    // These are the same limits that reading the file clamps to, so a value read from it lies
    // within its box's range.
    m_ui.step = seconds(this, "switchStep", ScanSettings::MinStep, ScanSettings::MaxStep);
    m_ui.rounds = new QSpinBox(this);
    m_ui.rounds->setObjectName(QStringLiteral("switchRounds"));
    m_ui.rounds->setFont(looks::arial(10));
    m_ui.rounds->setRange(ScanSettings::MinRounds, ScanSettings::MaxRounds);
    m_ui.acceptance = seconds(this, "switchAcceptance", 0, ScanSettings::MaxAcceptance);
    m_ui.release = seconds(this, "switchRelease", 0, ScanSettings::MaxRelease);

    // Each time with its name and one sentence on what it does for the child.
    struct Row {
        QWidget* box;
        const char* name;
        QString label, why;
    };
    const Row rows[] = {
        {m_ui.step, "switchStepLabel", QStringLiteral("&Tempo"),
         QStringLiteral("Zo lang blijft het kader op elke plaats staan (stap voor stap: zo lang wacht het, "
                        "na het voorlezen van de plaats, voor het kiest); de eerste plaats telkens de helft "
                        "langer.")},
        {m_ui.rounds, "switchRoundsLabel", QStringLiteral("&Rondes"),
         QStringLiteral("Na zoveel rondes zonder druk rust het kader stil op de eerste plaats; de volgende "
                        "druk zet het weer in gang.")},
        {m_ui.acceptance, "switchAcceptanceLabel", QStringLiteral("&Vasthouden"),
         QStringLiteral("Zo lang moet het kind de schakelaar indrukken voor het telt, zodat even aanraken "
                        "niets doet.")},
        {m_ui.release, "switchReleaseLabel", QStringLiteral("&Loslaten"),
         QStringLiteral("Een nieuwe druk zo kort na het loslaten telt niet, zodat een trillende hand niet "
                        "twee keer kiest.")},
    };
    auto* times = new QGridLayout;
    int r = 0;
    for (const Row& row : rows) {
        QLabel* name = text(this, row.name, row.label, 10, true);
        // The helper turns wrapping on, which suits the explanations; a name stays on one line.
        name->setWordWrap(false);
        // A QLabel acts on its & only through a buddy: Alt+T then puts the keyboard in the step
        // box.
        name->setBuddy(row.box);
        times->addWidget(name, r, 0);
        times->addWidget(row.box, r, 1);
        times->addWidget(text(this, "", row.why), r, 2);
        ++r;
    }
    // Spare width goes to the explanations, so the names and boxes stay narrow.
    times->setColumnStretch(2, 1);

    // clicked comes from the user and not from setChecked, and once per choice; toggled would come
    // twice, for the option going off and the one going on.
    for (QRadioButton* o : {m_ui.offOption, m_ui.automaticOption, m_ui.stepOption, m_ui.twoOption})
        connect(o, &QRadioButton::clicked, this, &SwitchSettingsPage::chooseSettings);
    // Unlike clicked, valueChanged also follows a setValue from the program, which is why
    // showSettings blocks signals while it fills the boxes.
    for (QDoubleSpinBox* b : {m_ui.step, m_ui.acceptance, m_ui.release})
        connect(b, &QDoubleSpinBox::valueChanged, this, &SwitchSettingsPage::chooseSettings);
    connect(m_ui.rounds, &QSpinBox::valueChanged, this, &SwitchSettingsPage::chooseSettings);

    auto* column = new QVBoxLayout(this);
    column->addWidget(title);
    column->addWidget(about);
    for (QRadioButton* o : {m_ui.offOption, m_ui.automaticOption, m_ui.stepOption, m_ui.twoOption})
        column->addWidget(o);
    column->addLayout(times);
    column->addStretch(1);
    // Last, since it uses every control in m_ui and sets which of them are enabled.
    showSettings();
}

void SwitchSettingsPage::showSettings()
{
    // Both functions are needed: with either one empty the page shows the defaults, greyed, and
    // m_current is not called, as calling an empty std::function throws.
    const bool known = m_current && m_choose;
    const ScanSettings s = known ? m_current() : ScanSettings{};
    // The blockers last until the end of the method. Without them the first setValue that changes
    // a box would run chooseSettings while later boxes still held old values, and hand on that
    // mixture.
    const QSignalBlocker a(m_ui.offOption), b(m_ui.automaticOption), c(m_ui.stepOption), d(m_ui.twoOption),
        e(m_ui.step), f(m_ui.rounds), g(m_ui.acceptance), h(m_ui.release);
    (s.mode == Mode::Automatic     ? m_ui.automaticOption
     : s.mode == Mode::Step        ? m_ui.stepOption
     : s.mode == Mode::TwoSwitches ? m_ui.twoOption
                                   : m_ui.offOption)
        ->setChecked(true);
    m_ui.step->setValue(s.stepMs / 1000.0);
    m_ui.rounds->setValue(s.rounds);
    m_ui.acceptance->setValue(s.acceptanceMs / 1000.0);
    m_ui.release->setValue(s.releaseMs / 1000.0);
    for (QWidget* w : {static_cast<QWidget*>(m_ui.offOption), static_cast<QWidget*>(m_ui.automaticOption),
                       static_cast<QWidget*>(m_ui.stepOption), static_cast<QWidget*>(m_ui.twoOption)})
        w->setEnabled(known);
    // The times count only with a switch; the rounds only where the frame moves by itself.
    for (QWidget* w : {static_cast<QWidget*>(m_ui.step), static_cast<QWidget*>(m_ui.acceptance),
                       static_cast<QWidget*>(m_ui.release)})
        w->setEnabled(known && s.isOn());
    // In step mode, for example, the three times can be set while the rounds stay grey.
    m_ui.rounds->setEnabled(known && s.mode == Mode::Automatic);
}

// Takes the whole page at each change, not just the control that changed, so m_choose gets a
// complete set each time.
void SwitchSettingsPage::chooseSettings()
{
    if (!m_choose) return;
    ScanSettings s;
    // The options share one parent, so Qt lets only one of them be checked; Off is what remains
    // when none of the other three is.
    s.mode = m_ui.automaticOption->isChecked() ? Mode::Automatic
             : m_ui.stepOption->isChecked()    ? Mode::Step
             : m_ui.twoOption->isChecked()     ? Mode::TwoSwitches
                                               : Mode::Off;
    // Greyed boxes are read as well: switching to Off passes the times and rounds on as they stand
    // instead of resetting them to the defaults.
    s.stepMs = ms(m_ui.step);
    s.rounds = m_ui.rounds->value();
    s.acceptanceMs = ms(m_ui.acceptance);
    s.releaseMs = ms(m_ui.release);
    m_choose(s);
    // Shows what m_current now returns, which need not be what was just handed over, and renews
    // the greying: going from Off to automatic opens the times and the rounds.
    showSettings();
}
