// The main screen's layout: every control, where it stands, how it looks and what it is wired to.
// The positions are the design's, in twips.
#include "exercises/frmTovirk.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "media/MuziekLijst.h"
#include "platform/ImageControl.h"
#include "platform/Looks.h"
#include "platform/Twips.h"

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
    i->setButton();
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

void frmTovirk::bouwScherm()
{
    laadIconen();
    looks::fill(this, Achtergrond);
    resize(twips::toPx(12120), twips::toPx(8850));

    auto* l = new PrentLaag(this);
    l->kaleKlik = [this] {
        if (m_d.kaleKlik) m_d.kaleKlik();
    };
    laag = l;
    laag->setObjectName(QStringLiteral("prentLaag"));
    laag->setGeometry(rect());

    // Picture layer, back to front: what lies behind the start picture, the start picture, then
    // what lies in front of it.
    Line1 = lijn(laag, "Line1");
    twips::place(Line1, 0, 8400 - 15, 12000, 30);
    Line2 = lijn(laag, "Line2");
    twips::place(Line2, 12000 - 15, 0, 30, 8400);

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
    schaal::naarTekst(lblOpdracht);
    lblOpdracht2 = label(laag, "lblOpdracht2", QString(), opdrachtFont, Marine);
    twips::place(lblOpdracht2, 240, 600, 6420, 360);
    schaal::naarTekst(lblOpdracht2);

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
    prgBar1->setRange(0, session.barMaximum());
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

    // The options stand one under the other in the order of the track table.
    static constexpr std::array<int, 7> breedte{1935, 1815, 1935, 1815, 1815, 1815, 1815};
    const QFont sans = looks::font(QStringLiteral("MS Sans Serif"), 12);
    for (std::size_t rij = 0; rij < breedte.size(); ++rij) {
        const muziek::Stuk& stuk = muziek::stukken[rij];
        auto* b = new QRadioButton(QString::fromUtf8(stuk.keuze), fraMuziek);
        b->setObjectName(elementNaam("optMuziek", stuk.optie));
        b->setFont(sans);
        b->setProperty("Tag", QString::number(stuk.nummer));
        twips::place(b, 120, 360 + 360 * int(rij), breedte[rij], 345);
        connect(b, &QRadioButton::clicked, this, [this, nummer = stuk.nummer] {
            if (m_d.muziekOptie) m_d.muziekOptie(nummer);
        });
        optMuziek[std::size_t(stuk.optie)] = b;
    }
    cmdMuziekKeuze =
        knop(fraMuziek, "cmdMuziekKeuze", QStringLiteral("O.K."), sans, palette().color(QPalette::Button));
    twips::place(cmdMuziekKeuze, 720, 3000, 855, 375);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmTovirk::cmdMuziekKeuze_Click);
}
