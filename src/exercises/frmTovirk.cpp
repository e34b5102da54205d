#include "exercises/frmTovirk.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <cstdio>

#include "exercises/Beoordeling.h"
#include "exercises/Klokken.h"
#include "platform/Algemeen.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/Looks.h"
#include "platform/RandomSource.h"
#include "platform/Twips.h"
#include "platform/WavPlayer.h"

// The pictures compiled into this library; a static library needs them registered by hand.
static void laadIconen()
{
    Q_INIT_RESOURCE(exercises);
}

namespace
{

const QColor Achtergrond(0xE0, 0xE0, 0xE0);
const QColor LichtGeel(0xFF, 0xFF, 0xC0);
const QColor DonkerBlauw(0x00, 0x00, 0xC0);
const QColor Marine(0x00, 0x00, 0x80);
const QColor DonkerRood(0xC0, 0x00, 0x00);

// The layer that holds the pictures, labels, shapes and lines. A click that lands on none of them
// is a click on the screen's bare surface.
class PrentLaag : public QWidget
{
public:
    std::function<void()> kaleKlik;
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && childAt(e->position().toPoint()) == nullptr && kaleKlik)
            kaleKlik();
    }
};

using looks::arial;
using looks::label;

QPushButton* knop(QWidget* ouder, const char* naam, const QString& tekst, const QFont& f, const QColor& c)
{
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(QLatin1String(naam));
    b->setFont(f);
    looks::setColour(b, QPalette::Button, c);
    b->setAutoDefault(false);
    return b;
}

ImageControl* prent(QWidget* ouder, const char* naam, const QString& omschrijving, bool stretch = true)
{
    auto* i = new ImageControl(ouder, stretch);
    i->setObjectName(QLatin1String(naam));
    i->setAccessibleName(omschrijving);
    return i;
}

ImageControl* icoon(QWidget* ouder, const char* naam, const QString& bestand, const QString& tip)
{
    auto* i = prent(ouder, naam, tip);
    i->setPixmap(QPixmap(QStringLiteral(":/exercises/") + bestand));
    i->setToolTip(tip);
    i->setCursor(Qt::PointingHandCursor);
    return i;
}

QFrame* lijn(QWidget* ouder, const char* naam)
{
    auto* l = new QFrame(ouder);
    l->setObjectName(QLatin1String(naam));
    looks::fill(l, QColor(0x80, 0x80, 0x80));
    return l;
}

QString elementNaam(const char* basis, int i)
{
    return QLatin1String(basis) + QLatin1Char('_') + QString::number(i);
}

} // namespace

frmTovirk::frmTovirk(TovirkDiensten diensten, QWidget* parent,
                     const std::function<void(frmTovirk*)>& voorLaden)
    : QWidget(parent), m_d(std::move(diensten))
{
    laadIconen();
    setObjectName(QStringLiteral("frmTovirk"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("- "));
    looks::fill(this, Achtergrond);
    resize(twips::toPx(12120), twips::toPx(8850));

    bouwScherm();

    // The timers are the form's children, so whoever unloads the form can find and stop them.
    tmrTitel.setParent(this);
    tmrTijd2.setParent(this);
    tmrTitel.setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel.setInterval(600);
    connect(&tmrTitel, &QTimer::timeout, this, &frmTovirk::tmrTitel_Timer);
    tmrTijd2.setObjectName(QStringLiteral("tmrTijd2"));
    tmrTijd2.setInterval(1000);
    connect(&tmrTijd2, &QTimer::timeout, this, &frmTovirk::tmrTijd2_Timer);

    if (voorLaden) voorLaden(this);
    Load();
    tmrTitel.start();
}

frmTovirk::~frmTovirk() = default;

void frmTovirk::bouwScherm()
{
    auto* l = new PrentLaag(this);
    l->kaleKlik = [this] {
        if (m_d.kaleKlik) m_d.kaleKlik();
    };
    laag = l;
    laag->setObjectName(QStringLiteral("prentLaag"));
    laag->setGeometry(0, 0, 4000, 3000);

    // Picture layer, back to front: what lies behind the start picture, the start picture, then
    // what lies in front of it.
    Line1 = lijn(laag, "Line1");
    Line1->setGeometry(0, twips::toPx(8400) - 1, twips::toPx(12000), 2);
    Line2 = lijn(laag, "Line2");
    Line2->setGeometry(twips::toPx(12000) - 1, 0, 2, twips::toPx(8400));

    const QFont scoreTekst = arial(15.75, true);
    const QFont scoreGetal = arial(27.75, true);
    lbl1 = label(laag, "lbl1", QStringLiteral("Je punten :"), scoreTekst, QColor(0, 0, 0xFF));
    twips::place(lbl1, 5880, 7800, 1935, 375);
    lblScore = label(laag, "lblScore", QStringLiteral("0"), scoreGetal, DonkerRood);
    twips::place(lblScore, 7800, 7560, 615, 615);
    lbl2 = label(laag, "lbl2", QStringLiteral("Oefening :"), scoreTekst, QColor(0, 0, 0xFF));
    twips::place(lbl2, 8760, 7800, 1815, 375);
    lblMaxScore = label(laag, "lblMaxScore", QStringLiteral("0"), scoreGetal, DonkerRood);
    twips::place(lblMaxScore, 10680, 7560, 735, 615);

    const QFont opdrachtFont = arial(15.75, true, true);
    lblOpdracht = label(laag, "lblOpdracht", QString(), opdrachtFont, Marine);
    twips::place(lblOpdracht, 240, 120, 7365, 360);
    lblOpdracht2 = label(laag, "lblOpdracht2", QString(), opdrachtFont, Marine);
    twips::place(lblOpdracht2, 240, 600, 6420, 360);

    imgControle = prent(laag, "imgControle", QStringLiteral("teken: juist of fout"));
    twips::place(imgControle, 4920, 7440, 735, 735);
    imgGoed = prent(laag, "imgGoed", QStringLiteral("teken juist"), false);
    imgGoed->setPixmap(QPixmap(QStringLiteral(":/exercises/goed.png")));
    twips::place(imgGoed, 1440, 8880, 480, 480);
    imgGoed->hide();
    imgFout = prent(laag, "imgFout", QStringLiteral("teken fout"), false);
    imgFout->setPixmap(QPixmap(QStringLiteral(":/exercises/fout.png")));
    twips::place(imgFout, 840, 8880, 480, 480);
    imgFout->hide();

    img02 = prent(laag, "img02", QStringLiteral("foto van een vogel"));
    img02->setFrameShape(QFrame::Box);
    twips::place(img02, 3840, 1200, 8055, 6135);

    static constexpr std::array<std::array<int, 2>, 9> vakken{{{840, 1200},
                                                               {1560, 1200},
                                                               {2280, 1200},
                                                               {120, 1920},
                                                               {1560, 1920},
                                                               {2280, 1920},
                                                               {840, 2640},
                                                               {1560, 2640},
                                                               {2280, 2640}}};
    for (int i = 0; i < 9; ++i) {
        auto* v = label(laag, "lblLetter", QStringLiteral("p"), arial(18, true), DonkerBlauw);
        v->setObjectName(elementNaam("lblLetter", i));
        looks::fill(v, QColor(0xC0, 0xFF, 0xC0));
        v->setFrameShape(QFrame::Box);
        v->setAlignment(Qt::AlignCenter);
        twips::place(v, vakken[std::size_t(i)][0], vakken[std::size_t(i)][1], 615, 615);
        lblLetter[std::size_t(i)] = v;
    }
    lblLetter[3]->hide();

    img01 = prent(laag, "img01", QStringLiteral("startprent: een vogel"));
    img01->setFrameShape(QFrame::Box);
    twips::place(img01, 0, 0, 12015, 8415);

    imgAnimGif0 = prent(laag, "imgAnimGif_0", QStringLiteral("bewegende uil"));
    twips::place(imgAnimGif0, 960, 4920, 1905, 2475);

    shp1 = new QFrame(laag);
    shp1->setObjectName(QStringLiteral("shp1"));
    shp1->setFrameShape(QFrame::Box);
    looks::fill(shp1, LichtGeel);
    twips::place(shp1, 240, 7440, 4455, 855);

    imgInfo = icoon(laag, "imgInfo", QStringLiteral("info.png"), QStringLiteral("Over QUERNO"));
    twips::place(imgInfo, 360, 7560, 630, 630);
    imgMuziek = icoon(laag, "imgMuziek", QStringLiteral("muziek.png"), QStringLiteral("MUZIEK : aan / uit"));
    twips::place(imgMuziek, 1080, 7560, 630, 630);
    imgMuziek2 = icoon(laag, "imgMuziek2", QStringLiteral("muziek2.png"),
                       QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    twips::place(imgMuziek2, 1800, 7560, 630, 630);
    imgHelp = icoon(laag, "imgHelp", QStringLiteral("help.png"), QStringLiteral("HELP : Uitleg"));
    twips::place(imgHelp, 2520, 7560, 630, 630);
    imgInstellen =
        icoon(laag, "imgInstellen", QStringLiteral("instellen.png"), QStringLiteral("INSTELLINGEN"));
    twips::place(imgInstellen, 3240, 7560, 630, 630);
    imgSluiten = icoon(laag, "imgSluiten", QStringLiteral("sluiten.png"), QStringLiteral("AFSLUITEN"));
    twips::place(imgSluiten, 3960, 7560, 630, 630);

    // Boxes, buttons, the bar and the frames: always in front of the picture layer.
    cmdStarten = knop(this, "cmdStarten", QStringLiteral("Starten"), arial(18, true), QColor(0xFF, 0xFF, 0));
    twips::place(cmdStarten, 4440, 120, 1575, 735);

    txtAntwoord = new QLineEdit(this);
    txtAntwoord->setObjectName(QStringLiteral("txtAntwoord"));
    txtAntwoord->setAccessibleName(QStringLiteral("antwoord"));
    txtAntwoord->setFont(arial(18, true));
    txtAntwoord->setAlignment(Qt::AlignCenter);
    looks::setColour(txtAntwoord, QPalette::Base, LichtGeel);
    looks::setTextColour(txtAntwoord, Marine);
    twips::place(txtAntwoord, 840, 1920, 615, 585);
    txtAntwoord->setText(QStringLiteral("p"));

    cmdControleer =
        knop(this, "cmdControleer", QStringLiteral("Juist ?"), arial(18, true), QColor(0xFF, 0xFF, 0));
    twips::place(cmdControleer, 1080, 3480, 1575, 735);
    cmdOpnieuw = knop(this, "cmdOpnieuw", QStringLiteral("Nog eens"), arial(18, true), QColor(0, 0xFF, 0));
    twips::place(cmdOpnieuw, 840, 3480, 2055, 735);
    cmdOpnieuw->hide();

    prgBar1 = new QProgressBar(this);
    prgBar1->setObjectName(QStringLiteral("prgBar1"));
    prgBar1->setRange(0, 7);
    prgBar1->setValue(0);
    prgBar1->setTextVisible(false);
    twips::place(prgBar1, 240, 4320, 3495, 495);

    for (int i = 0; i < 9; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(elementNaam("txtOpdracht", i));
        t->hide();
        txtOpdracht[std::size_t(i)] = t;
    }
    txtAantalOef = new QLineEdit(QStringLiteral("10"), this);
    txtAantalOef->setObjectName(QStringLiteral("txtAantalOef"));
    txtAantalOef->hide();
    txtAnimGif = new QLineEdit(this);
    txtAnimGif->setObjectName(QStringLiteral("txtAnimGif"));
    txtAnimGif->hide();

    bouwInstellingen();
    bouwMuziekKeuze();

    connect(cmdStarten, &QPushButton::clicked, this, &frmTovirk::cmdStarten_Click);
    connect(cmdControleer, &QPushButton::clicked, this, &frmTovirk::cmdControleer_Click);
    connect(cmdOpnieuw, &QPushButton::clicked, this, &frmTovirk::cmdOpnieuw_Click);
    connect(imgInstellen, &ImageControl::clicked, this, &frmTovirk::imgInstellen_Click);
    connect(imgMuziek2, &ImageControl::clicked, this, &frmTovirk::imgMuziek2_Click);
    const auto haak = [](const std::function<void()>& f) {
        return [&f] {
            if (f) f();
        };
    };
    connect(imgInfo, &ImageControl::clicked, this, haak(m_d.info));
    connect(imgHelp, &ImageControl::clicked, this, haak(m_d.help));
    connect(imgSluiten, &ImageControl::clicked, this, haak(m_d.sluiten));
    connect(imgMuziek, &ImageControl::clicked, this, haak(m_d.muziekAanUit));
}

void frmTovirk::bouwInstellingen()
{
    const auto frame = [this](const char* naam, const QString& titel, int l, int t, int w, int h) {
        auto* f = new QGroupBox(titel, this);
        f->setObjectName(QLatin1String(naam));
        f->setFont(arial(14.25));
        looks::fill(f, LichtGeel);
        looks::setTextColour(f, DonkerBlauw);
        twips::place(f, l, t, w, h);
        f->hide();
        return f;
    };
    const auto optie = [](QGroupBox* f, const char* naam, const QString& tekst, int l, int t, int w, int h) {
        auto* o = new QRadioButton(tekst, f);
        o->setObjectName(QLatin1String(naam));
        o->setFont(arial(15.75, true));
        looks::setTextColour(o, DonkerRood);
        twips::place(o, l, t, w, h);
        return o;
    };

    fraInstellen2 = frame("fraInstellen2", QStringLiteral("soort oefeningen ? "), 1800, 2880, 2895, 1335);
    opt1 = optie(fraInstellen2, "opt1", QStringLiteral("cijfers"), 120, 360, 2535, 390);
    opt2 = optie(fraInstellen2, "opt2", QStringLiteral("letters"), 120, 840, 2295, 390);
    opt2->setChecked(true);

    fraInstellen4 = frame("fraInstellen4", QStringLiteral("tegen de tijd ?"), 1800, 4200, 2895, 855);
    opt5 = optie(fraInstellen4, "opt5", QStringLiteral("ja"), 120, 360, 855, 390);
    opt6 = optie(fraInstellen4, "opt6", QStringLiteral("neen"), 1320, 360, 1215, 390);
    opt6->setChecked(true);

    fraInstellen3 = frame("fraInstellen3", QStringLiteral("aantal oefeningen ? "), 1800, 5040, 2895, 855);
    opt7 = optie(fraInstellen3, "opt7", QStringLiteral("10"), 120, 360, 735, 390);
    opt8 = optie(fraInstellen3, "opt8", QStringLiteral("20"), 1080, 360, 855, 390);
    opt9 = optie(fraInstellen3, "opt9", QStringLiteral("30"), 2040, 360, 735, 390);
    opt7->setChecked(true);

    fraInstellen = frame("fraInstellen", QStringLiteral("geluiden ?"), 1800, 5880, 2895, 1455);
    chkGeluid = new QCheckBox(QStringLiteral("aan / uit"), fraInstellen);
    chkGeluid->setObjectName(QStringLiteral("chkGeluid"));
    chkGeluid->setFont(arial(15.75, true));
    looks::setTextColour(chkGeluid, DonkerRood);
    twips::place(chkGeluid, 120, 480, 1575, 255);
    chkGeluid->setChecked(true);
    cmdInstellen =
        knop(fraInstellen, "cmdInstellen", QStringLiteral("Sluiten"), arial(15.75), QColor(0, 0xFF, 0));
    twips::place(cmdInstellen, 960, 840, 1095, 495);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmTovirk::cmdInstellen_Click);
}

void frmTovirk::bouwMuziekKeuze()
{
    fraMuziek = new QGroupBox(QStringLiteral(" Kies de muziek :"), this);
    fraMuziek->setObjectName(QStringLiteral("fraMuziek"));
    fraMuziek->setFont(arial(12, true));
    looks::fill(fraMuziek, LichtGeel);
    looks::setTextColour(fraMuziek, Marine);
    twips::place(fraMuziek, 240, 3840, 2295, 3495);
    fraMuziek->hide();

    struct Optie {
        int index, top, breedte;
        const char* tekst;
        const char* tag;
    };
    static constexpr std::array<Optie, 7> opties{{{0, 360, 1935, "even dansen ?", "5"},
                                                  {1, 720, 1815, "Iers deuntje 1", "1"},
                                                  {2, 1080, 1935, "kleine symfonie", "2"},
                                                  {3, 1440, 1815, "Iers deuntje 2", "7"},
                                                  {4, 1800, 1815, "piano-muziek", "4"},
                                                  {6, 2160, 1815, "regendansje", "6"},
                                                  {5, 2520, 1815, "Iers deuntje 3", "3"}}};
    const QFont sans = looks::font(QStringLiteral("MS Sans Serif"), 12);
    for (const Optie& o : opties) {
        auto* b = new QRadioButton(QString::fromUtf8(o.tekst), fraMuziek);
        b->setObjectName(elementNaam("optMuziek", o.index));
        b->setFont(sans);
        b->setProperty("Tag", QString::fromLatin1(o.tag));
        twips::place(b, 120, o.top, o.breedte, 345);
        connect(b, &QRadioButton::clicked, this, [this, b] {
            if (m_d.muziekOptie) m_d.muziekOptie(b->property("Tag").toString());
        });
        optMuziek[std::size_t(o.index)] = b;
    }
    cmdMuziekKeuze =
        knop(fraMuziek, "cmdMuziekKeuze", QStringLiteral("O.K."), sans, palette().color(QPalette::Button));
    twips::place(cmdMuziekKeuze, 720, 3000, 855, 375);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmTovirk::cmdMuziekKeuze_Click);
}

Soort frmTovirk::soort() const
{
    return opt1->isChecked() ? Soort::Cijfers : Soort::Letters;
}

void frmTovirk::Load()
{
    TitelTekst = titel::begin();

    m_d.random->reseedFromClock();
    const int k = m_d.random->oneTo(7);
    const QString start =
        m_d.folders.programFile(QStringLiteral("Beeld"), QStringLiteral("vogelA%1.jpg").arg(k));
    if (!img01->loadPicture(start))
        std::fprintf(stderr, "tovirk: startprent ontbreekt of is onleesbaar: %s\n", qPrintable(start));
    img01->show();
    img02->hide();

    txtAnimGif->setText(QStringLiteral("Beeld/uil.gif"));
    if (m_d.laadAnimGif) m_d.laadAnimGif(txtAnimGif->text());

    AantalGemaakt = 0;
    txtAantalOef->setText(opt7->isChecked()   ? QStringLiteral("10")
                          : opt8->isChecked() ? QStringLiteral("20")
                                              : QStringLiteral("30"));
    lblMaxScore->setText(QStringLiteral("0"));
    Punten = 0;
    lblScore->setText(QString::number(Punten));
    VerbergOefening();
    if (m_d.leesGeluid) {
        GoedGeluid = m_d.leesGeluid(QStringLiteral("goed.wav"));
        FoutGeluid = m_d.leesGeluid(QStringLiteral("fout.wav"));
    }
    Niveau = opt5->isChecked() ? 1 : 2;
    m_d.random->reseedFromClock();
    FotoNummer = m_d.random->oneTo(10);
    tmrTijd2.stop();
    cmdStarten->show();
    cmdStarten->setEnabled(true);
}

void frmTovirk::VerbergOefening()
{
    imgControle->hide();
    prgBar1->hide();
    for (QLabel* l : lblLetter)
        l->hide();
    txtAntwoord->hide();
    txtAntwoord->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(lblOpdracht), static_cast<QWidget*>(lblOpdracht2),
                       static_cast<QWidget*>(lbl1), static_cast<QWidget*>(lbl2),
                       static_cast<QWidget*>(lblScore), static_cast<QWidget*>(lblMaxScore)})
        w->hide();
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    cmdOpnieuw->hide();
    cmdOpnieuw->setEnabled(false);
}

void frmTovirk::ToonScorebord()
{
    txtAntwoord->show();
    txtAntwoord->setEnabled(true);
    lbl1->show();
    lbl2->show();
    lblScore->show();
    lblMaxScore->show();
}

void frmTovirk::cmdStarten_Click()
{
    cmdStarten->hide();
    cmdStarten->setEnabled(false);
    img01->hide();
    ToonScorebord();
    VolgendeOefening();
}

void frmTovirk::VolgendeOefening()
{
    cmdControleer->show();
    cmdControleer->setEnabled(true);
    txtAntwoord->clear();
    imgControle->hide();

    FotoNummer += 1;
    if (FotoNummer > 10) FotoNummer = 1;
    const QString foto =
        m_d.folders.programFile(QStringLiteral("Beeld"), QStringLiteral("vogel%1.jpg").arg(FotoNummer));
    if (!img02->loadPicture(foto))
        std::fprintf(stderr, "tovirk: foto ontbreekt of is onleesbaar: %s\n", qPrintable(foto));
    img02->show();

    if (opt5->isChecked()) {
        TijdTeller = 1;
        prgBar1->setValue(prgBar1->minimum());
        prgBar1->show();
        tmrTijd2.start();
    }

    if (opt1->isChecked())
        MaakCijferReeks();
    else
        MaakLetterReeks();

    lblOpdracht->show();
    lblOpdracht2->show();
    txtAntwoord->setEnabled(true);
    geefFocus();
}

void frmTovirk::toonReeks(const Reeks& r, Soort s)
{
    lblOpdracht->setText(reeks::opdracht(s));
    lblOpdracht->adjustSize();
    lblOpdracht2->setText(reeks::opdracht2(s));
    lblOpdracht2->adjustSize();
    for (int i = 0; i < 9; ++i) {
        txtOpdracht[std::size_t(i)]->setText(r.tekst(i));
        lblLetter[std::size_t(i)]->setText(r.getoond(i, s));
        lblLetter[std::size_t(i)]->show();
    }
    lblLetter[3]->hide();
}

void frmTovirk::MaakCijferReeks()
{
    toonReeks(reeks::trek(*m_d.random, Soort::Cijfers), Soort::Cijfers);
}

void frmTovirk::MaakLetterReeks()
{
    toonReeks(reeks::trek(*m_d.random, Soort::Letters), Soort::Letters);
}

void frmTovirk::geefFocus()
{
    // On a hidden screen (the info screen is up) the focus waits until the screen is back.
    if (isVisible() && txtAntwoord->isVisible()) {
        activateWindow();
        txtAntwoord->setFocus();
        m_focusWacht = false;
    } else {
        m_focusWacht = true;
    }
}

void frmTovirk::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Wait until the window is really back before handing out the focus.
    if (m_focusWacht)
        QTimer::singleShot(0, this, [this] {
            if (m_focusWacht && txtAntwoord->isEnabled()) geefFocus();
        });
}

void frmTovirk::meld(const QString& titel, const QString& tekst, bool uitroep)
{
    if (m_d.dialogs)
        m_d.dialogs->message(this, titel, tekst,
                             uitroep ? Dialogs::Icon::Exclamation : Dialogs::Icon::Information);
}

void frmTovirk::cmdControleer_Click()
{
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    tmrTijd2.stop();
    txtAntwoord->setEnabled(false);
    AantalGemaakt += 1;
    lblMaxScore->setText(QString::number(AantalGemaakt));

    const QString verwacht = lblLetter[3]->text();
    const Soort s = soort();
    if (beoordeling::isJuist(txtAntwoord->text(), verwacht)) {
        if (chkGeluid->isChecked() && m_d.wavPlayer) m_d.wavPlayer->playSync(GoedGeluid);
        Punten = beoordeling::puntenNaJuist(Punten, Niveau, opt5->isChecked());
        lblScore->setText(QString::number(Punten));
        imgControle->setPixmap(imgGoed->pixmap());
        imgControle->show();
        const Melding m = beoordeling::juist(s);
        meld(m.titel, m.tekst, m.uitroep);
    } else {
        if (chkGeluid->isChecked() && m_d.wavPlayer) m_d.wavPlayer->playSync(FoutGeluid);
        lblScore->setText(QString::number(Punten));
        imgControle->setPixmap(imgFout->pixmap());
        imgControle->show();
        const Melding m = beoordeling::fout(s, verwacht, opt5->isChecked());
        meld(m.titel, m.tekst, m.uitroep);
    }

    if (txtAantalOef->text().toInt() == AantalGemaakt) {
        const Melding m = beoordeling::einde(txtAantalOef->text());
        meld(m.titel, m.tekst, m.uitroep);
        cmdOpnieuw->show();
        cmdOpnieuw->setEnabled(true);
    } else {
        VolgendeOefening();
    }

    if (m_d.scoreCyclus) m_d.scoreCyclus(lblScore->text(), Niveau);
}

void frmTovirk::cmdOpnieuw_Click()
{
    Load();
}

void frmTovirk::imgInstellen_Click()
{
    tmrTijd2.stop();
    fraInstellen->show();
    fraInstellen2->show();
    fraInstellen3->show();
    fraInstellen4->show();
}

void frmTovirk::cmdInstellen_Click()
{
    fraInstellen->hide();
    fraInstellen2->hide();
    fraInstellen3->hide();
    fraInstellen4->hide();
    Load();
}

void frmTovirk::imgMuziek2_Click()
{
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
}

void frmTovirk::cmdMuziekKeuze_Click()
{
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    if (m_d.kiesMuziek) m_d.kiesMuziek();
}

void frmTovirk::tmrTijd2_Timer()
{
    const aftellen::Tik t = aftellen::tik(TijdTeller, prgBar1->maximum());
    prgBar1->setValue(t.getoond);
    if (t.tijdOm) {
        tmrTijd2.stop();
        prgBar1->setValue(prgBar1->minimum());
        cmdControleer_Click();
        return;
    }
}

void frmTovirk::tmrTitel_Timer()
{
    TitelTekst = titel::roteer(TitelTekst);
    setWindowTitle(TitelTekst);
}
