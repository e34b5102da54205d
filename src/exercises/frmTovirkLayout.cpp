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

#include "exercises/Keypad.h"
#include "media/MusicTracks.h"
#include "platform/Dialogs.h"
#include "ui/ImageControl.h"
#include "ui/Looks.h"
#include "ui/PictureFile.h"
#include "ui/Scale.h"
#include "ui/Twips.h"

// Registers the icon and sign pictures compiled into the program under ":/exercises/".
// Q_INIT_RESOURCE declares an external function, so it must be expanded in a function outside
// every namespace; that is why this one stands above the unnamed namespace and is static instead.
static void loadIcons()
{
    // The name must match the base name of the .qrc file. The explicit call matters when the
    // resources sit in a static library, where the linker may drop their automatic registration
    // and leave every ":/exercises/" path unreadable.
    Q_INIT_RESOURCE(exercises);
}

namespace
{

const QColor Background(0xE0, 0xE0, 0xE0);
const QColor LightYellow(0xFF, 0xFF, 0xC0);
const QColor DarkBlue(0x00, 0x00, 0xC0);
const QColor Navy(0x00, 0x00, 0x80);
const QColor DarkRed(0xC0, 0x00, 0x00);

// The layer that holds the pictures, labels, shapes and lines. A click that lands on none of them
// is a click on the screen's bare surface.
class PictureLayer : public QWidget
{
public:
    // Called on the press, not on the release. A std::function serves here because the class has
    // no Q_OBJECT and so cannot declare a signal of its own; left empty, the press does nothing.
    std::function<void()> bareSurfaceClick;
    using QWidget::QWidget;

protected:
    // Labels and frames ignore mouse presses by default, and Qt then passes the press on to their
    // parent, so this handler also sees presses that landed on a picture or a text. The childAt
    // test tells the two apart: it returns null only where no visible child stands, so a hidden
    // picture counts as bare surface.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && childAt(e->position().toPoint()) == nullptr && bareSurfaceClick)
            bareSurfaceClick();
    }
};

using looks::arial;
using looks::label;

// Makes a button with its text, font and face colour; the caller places it. The object name is
// given as Latin-1, so it must stay plain ASCII.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QFont& f, const QColor& c)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(f);
    looks::setColour(b, QPalette::Button, c);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter would then
    // press it when it has the focus.
    b->setAutoDefault(false);
    return b;
}

// Makes an empty image control. A picture has no text of its own, so the description becomes its
// accessible name, which is what a screen reader can announce.
ImageControl* picture(QWidget* parent, const char* name, const QString& description, bool stretch = true)
{
    auto* i = new ImageControl(parent, stretch);
    i->setObjectName(QLatin1String(name));
    i->setAccessibleName(description);
    return i;
}

// A picture that acts as a button: the tip doubles as tooltip and accessible name, and the file is
// looked up in the built-in resources, so loadIcons must have run first.
ImageControl* icon(QWidget* parent, const char* name, const QString& file, const QString& tip)
{
    auto* i = picture(parent, name, tip);
    i->setPixmap(picturefile::read(QStringLiteral(":/exercises/") + file));
    i->setToolTip(tip);
    i->setCursor(Qt::PointingHandCursor);
    i->setButton();
    return i;
}

// A rule is a frame filled with grey and placed as a very thin rectangle, not a drawn line; its
// direction follows from the size the caller gives it.
QFrame* line(QWidget* parent, const char* name)
{
    auto* l = new QFrame(parent);
    l->setObjectName(QLatin1String(name));
    looks::fill(l, QColor(0x80, 0x80, 0x80));
    return l;
}

// Names one element of a control array: base "lblLetter" with index 4 gives "lblLetter_4".
QString elementName(const char* base, int i)
{
    return QLatin1String(base) + QLatin1Char('_') + QString::number(i);
}

} // namespace

// Builds the whole screen once. Siblings in Qt stack in the order they are made, the latest in
// front, so the order of the calls below is the stacking order and cannot be changed freely. Every
// control that connectControls touches must exist before it runs.
void frmTovirk::buildScreen()
{
    // Must come before the builders, since they read their pictures from these resources.
    loadIcons();
    looks::fill(this, Background);
    // Sets the size before the layer takes over rect() below. The window is a little larger than
    // the design area of 12015 x 8415 twips.
    resize(twips::toPx(12120), twips::toPx(8850));

    auto* l = new PictureLayer(this);
    // The hook is looked up at the moment of the press, so an empty one is simply skipped.
    // Capturing this is sound because the layer is a child of the form and dies with it.
    l->bareSurfaceClick = [this] {
        if (m_d.bareSurfaceClick) m_d.bareSurfaceClick();
    };
    // The member must be set before the builders run: they pass it as the parent of the pictures
    // and labels.
    pictureLayer = l;
    pictureLayer->setObjectName(QStringLiteral("prentLaag"));
    pictureLayer->setGeometry(rect());

    // Picture layer, back to front: what lies behind the start picture, the start picture, then
    // what lies in front of it. Then the boxes, buttons and frames, in front of every picture.
    buildScoreBoard();
    buildExercisePictures();
    buildIconBar();
    buildExerciseControls();
    // The callbacks that buildKeypad hands to SwitchAccess read fraInstellen and fraMuziek, which
    // the next two builders create. They read the pointers when called, so this order works as
    // long as nothing runs them before buildMusicChooser is done.
    buildKeypad();
    buildSettings();
    buildMusicChooser();
    connectControls();
}

void frmTovirk::buildScoreBoard()
{
    Line1 = line(pictureLayer, "Line1");
    // The rule is 30 twips thick and centred on 8400, so it covers 8385 to 8415 and ends flush
    // with the bottom of the design. Line2 does the same at the right edge: 11985 to 12015.
    scale::place(Line1, 0, 8400 - 15, 12000, 30);
    Line2 = line(pictureLayer, "Line2");
    scale::place(Line2, 12000 - 15, 0, 30, 8400);

    const QFont scoreTextFont = arial(15.75, true);
    const QFont scoreNumberFont = arial(27.75, true);
    lbl1 = label(pictureLayer, "lbl1", QStringLiteral("Je punten :"), scoreTextFont, QColor(0, 0, 0xFF));
    scale::place(lbl1, 5880, 7800, 1935, 375);
    lblScore = label(pictureLayer, "lblScore", QStringLiteral("0"), scoreNumberFont, DarkRed);
    scale::place(lblScore, 7800, 7560, 615, 615);
    lbl2 = label(pictureLayer, "lbl2", QStringLiteral("Oefening :"), scoreTextFont, QColor(0, 0, 0xFF));
    scale::place(lbl2, 8760, 7800, 1815, 375);
    lblMaxScore = label(pictureLayer, "lblMaxScore", QStringLiteral("0"), scoreNumberFont, DarkRed);
    scale::place(lblMaxScore, 10680, 7560, 735, 615);
}

// The instructions, the sign, the photograph and the grid; all behind the start picture.
void frmTovirk::buildExercisePictures()
{
    const QFont instructionFont = arial(15.75, true, true);
    lblOpdracht = label(pictureLayer, "lblOpdracht", QString(), instructionFont, Navy);
    scale::place(lblOpdracht, 240, 120, 7365, 360);
    scale::sizeToText(lblOpdracht);
    lblOpdracht2 = label(pictureLayer, "lblOpdracht2", QString(), instructionFont, Navy);
    scale::place(lblOpdracht2, 240, 600, 6420, 360);
    scale::sizeToText(lblOpdracht2);

    // The sign shown beside the exercise starts without a picture.
    imgControle = picture(pictureLayer, "imgControle", QStringLiteral("teken: juist of fout"));
    scale::place(imgControle, 4920, 7440, 735, 735);
    imgGoed = picture(pictureLayer, "imgGoed", QStringLiteral("teken juist"), false);
    imgGoed->setPixmap(picturefile::read(QStringLiteral(":/exercises/goed.png")));
    // Hidden and placed at 8880, below the design's height of 8415, like imgFout after it: these
    // two hold the loaded signs and take no room on the screen.
    scale::place(imgGoed, 1440, 8880, 480, 480);
    imgGoed->hide();
    imgFout = picture(pictureLayer, "imgFout", QStringLiteral("teken fout"), false);
    imgFout->setPixmap(picturefile::read(QStringLiteral(":/exercises/fout.png")));
    scale::place(imgFout, 840, 8880, 480, 480);
    imgFout->hide();

    img02 = picture(pictureLayer, "img02", QStringLiteral("foto van een vogel"));
    img02->setFrameShape(QFrame::Box);
    // The same rectangle as the keypad's in buildKeypad; change both together, or the keypad will
    // no longer cover the photograph exactly.
    scale::place(img02, 3840, 1200, 8055, 6135);

    // Left and top of each cell, row by row, at a pitch of 720 twips: 615 for the cell and 105
    // between cells. The columns stand at 840, 1560 and 2280. Cell 3 is the exception: its regular
    // place, 840 by 1920, belongs to the answer box, so it stands one pitch further left, at 120.
    static constexpr std::array<std::array<int, 2>, 9> cells{{{840, 1200},
                                                              {1560, 1200},
                                                              {2280, 1200},
                                                              {120, 1920},
                                                              {1560, 1920},
                                                              {2280, 1920},
                                                              {840, 2640},
                                                              {1560, 2640},
                                                              {2280, 2640}}};
    for (int i = 0; i < 9; ++i) {
        auto* v = label(pictureLayer, "lblLetter", QStringLiteral("p"), arial(18, true), DarkBlue);
        // Replaces the shared name given just above by one with the index, so that each cell can
        // be found by name.
        v->setObjectName(elementName("lblLetter", i));
        looks::fill(v, QColor(0xC0, 0xFF, 0xC0));
        v->setFrameShape(QFrame::Box);
        v->setAlignment(Qt::AlignCenter);
        scale::place(v, cells[std::size_t(i)][0], cells[std::size_t(i)][1], 615, 615);
        lblLetter[std::size_t(i)] = v;
    }
    // The answer box stands in for this cell. The label still exists, so the array has no null
    // entry and the indexes of the later cells keep matching their positions.
    lblLetter[3]->hide();
}

// The start picture over all of that, the owl and the icon bar in front of it.
void frmTovirk::buildIconBar()
{
    img01 = picture(pictureLayer, "img01", QStringLiteral("startprent: een vogel"));
    img01->setFrameShape(QFrame::Box);
    // Covers the full design area, so while it is visible it hides everything made earlier on the
    // picture layer. What must stay in view on the start screen has to be made after it or be a
    // child of the form.
    scale::place(img01, 0, 0, 12015, 8415);

    imgAnimGif0 = picture(pictureLayer, "imgAnimGif_0", QStringLiteral("bewegende uil"));
    scale::place(imgAnimGif0, 960, 4920, 1905, 2475);

    // The bar's background is made before the icons so that it lies behind them. It runs from 240
    // to 4695; the icons start at 360 and follow every 720 twips, the last ending at 3960 + 630 =
    // 4590.
    shp1 = new QFrame(pictureLayer);
    shp1->setObjectName(QStringLiteral("shp1"));
    shp1->setFrameShape(QFrame::Box);
    looks::fill(shp1, LightYellow);
    scale::place(shp1, 240, 7440, 4455, 855);

    imgInfo = icon(pictureLayer, "imgInfo", QStringLiteral("info.png"), QStringLiteral("Over QUERNO"));
    scale::place(imgInfo, 360, 7560, 630, 630);
    imgMuziek =
        icon(pictureLayer, "imgMuziek", QStringLiteral("muziek.png"), QStringLiteral("MUZIEK : aan / uit"));
    scale::place(imgMuziek, 1080, 7560, 630, 630);
    imgMuziek2 = icon(pictureLayer, "imgMuziek2", QStringLiteral("muziek2.png"),
                      QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    scale::place(imgMuziek2, 1800, 7560, 630, 630);
    imgHelp = icon(pictureLayer, "imgHelp", QStringLiteral("help.png"), QStringLiteral("HELP : Uitleg"));
    scale::place(imgHelp, 2520, 7560, 630, 630);
    imgInstellen =
        icon(pictureLayer, "imgInstellen", QStringLiteral("instellen.png"), QStringLiteral("INSTELLINGEN"));
    scale::place(imgInstellen, 3240, 7560, 630, 630);
    imgSluiten = icon(pictureLayer, "imgSluiten", QStringLiteral("sluiten.png"), QStringLiteral("AFSLUITEN"));
    scale::place(imgSluiten, 3960, 7560, 630, 630);
}

// Boxes, buttons and the bar: always in front of the picture layer.
void frmTovirk::buildExerciseControls()
{
    // A child of the form, not of the picture layer, and so in front of the start picture.
    cmdStarten =
        button(this, "cmdStarten", QStringLiteral("Starten"), arial(18, true), QColor(0xFF, 0xFF, 0));
    scale::place(cmdStarten, 4440, 120, 1575, 735);

    txtAntwoord = new QLineEdit(this);
    txtAntwoord->setObjectName(QStringLiteral("txtAntwoord"));
    txtAntwoord->setAccessibleName(QStringLiteral("antwoord"));
    txtAntwoord->setFont(arial(18, true));
    txtAntwoord->setAlignment(Qt::AlignCenter);
    looks::setColour(txtAntwoord, QPalette::Base, LightYellow);
    looks::setTextColour(txtAntwoord, Navy);
    // Fills the gap in the grid at the place cell 3 leaves free.
    scale::place(txtAntwoord, 840, 1920, 615, 585);
    txtAntwoord->setText(QStringLiteral("p"));

    cmdControleer =
        button(this, "cmdControleer", QStringLiteral("Juist ?"), arial(18, true), QColor(0xFF, 0xFF, 0));
    scale::place(cmdControleer, 1080, 3480, 1575, 735);
    cmdOpnieuw = button(this, "cmdOpnieuw", QStringLiteral("Nog eens"), arial(18, true), QColor(0, 0xFF, 0));
    // Centred on the same point as cmdControleer but wider (840 to 2895 against 1080 to 2655) and
    // made later, so when both are visible it covers that button completely.
    scale::place(cmdOpnieuw, 840, 3480, 2055, 735);
    // An explicit hide is needed: Qt shows the children along with the form unless they were
    // hidden by name.
    cmdOpnieuw->hide();

    prgBar1 = new QProgressBar(this);
    prgBar1->setObjectName(QStringLiteral("prgBar1"));
    // The range comes from the session, so the bar and the countdown share one scale.
    prgBar1->setRange(0, session.barMaximum());
    prgBar1->setValue(0);
    prgBar1->setTextVisible(false);
    scale::place(prgBar1, 240, 4320, 3495, 495);

    // These boxes are never placed: they are hidden and carry only text, one per grid cell, under
    // the same indexes as lblLetter.
    for (int i = 0; i < 9; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(elementName("txtOpdracht", i));
        t->hide();
        txtOpdracht[std::size_t(i)] = t;
    }
    // The starting text agrees with opt7, the option buildSettings checks for the number of
    // exercises.
    txtAantalOef = new QLineEdit(QStringLiteral("10"), this);
    txtAantalOef->setObjectName(QStringLiteral("txtAantalOef"));
    txtAantalOef->hide();
    txtAnimGif = new QLineEdit(this);
    txtAnimGif->setObjectName(QStringLiteral("txtAnimGif"));
    txtAnimGif->hide();
}

// In the photograph's place, in front of the pictures and behind the settings panel's frames, which
// are made after it.
void frmTovirk::buildKeypad()
{
    keypad = new Keypad(this);
    // Positions are relative to the parent. The form and the picture layer start from the same
    // corner, so the photograph's numbers hold here too.
    scale::place(keypad, 3840, 1200, 8055, 6135);
    keypad->hide();
    // The keypad only reports the key; typeKey decides what becomes of it.
    connect(keypad, &Keypad::keyPressed, this, &frmTovirk::typeKey);
    // The settings panel and the music chooser are the parent's: no scan while one is open.
    switchAccess = new SwitchAccess(
        this, [this] { return scanStops(); },
        [this] { return !fraInstellen->isVisible() && !fraMuziek->isVisible(); }, m_d.scanClock);
    connect(switchAccess, &SwitchAccess::highlighted, this, &frmTovirk::highlighted);
    connect(switchAccess, &SwitchAccess::settingsChanged, this, &frmTovirk::updateExtraTime);
}

// Wires the buttons and icons that their own builders leave unconnected. The settings, music and
// keypad controls are connected where they are made; connecting one again here would run its slot
// twice per click.
void frmTovirk::connectControls()
{
    connect(cmdStarten, &QPushButton::clicked, this, &frmTovirk::cmdStarten_Click);
    connect(cmdControleer, &QPushButton::clicked, this, &frmTovirk::cmdControleer_Click);
    connect(cmdOpnieuw, &QPushButton::clicked, this, &frmTovirk::cmdOpnieuw_Click);
    connect(imgInstellen, &ImageControl::clicked, this, &frmTovirk::imgInstellen_Click);
    connect(imgMuziek2, &ImageControl::clicked, this, &frmTovirk::imgMuziek2_Click);
    // The icons wait while a box is up over the screen (see Dialogs::boxIsUp).
    const auto hook = [this](const std::function<void()>& f) {
        return [this, &f] {
            if (f && !Dialogs::boxIsUp(this)) f();
        };
    };
    // The lambda keeps a reference to the std::function it is given and tests it at each click. So
    // pass hook only a member of m_d, which lives as long as the form; a temporary would be gone
    // before the first click.
    connect(imgInfo, &ImageControl::clicked, this, hook(m_d.info));
    connect(imgHelp, &ImageControl::clicked, this, hook(m_d.help));
    connect(imgSluiten, &ImageControl::clicked, this, hook(m_d.closeProgram));
    connect(imgMuziek, &ImageControl::clicked, this, hook(m_d.musicOnOff));
}

// Builds the settings panel from separate frames, all children of the form and all hidden at
// first. Radio buttons exclude each other within one parent, so giving each question its own group
// box lets the kind, the clock and the number be chosen independently.
void frmTovirk::buildSettings()
{
    // Positions a frame on the form; the controls inside it are placed relative to the frame.
    const auto frame = [this](const char* name, const QString& title, int l, int t, int w, int h) {
        auto* f = new QGroupBox(title, this);
        f->setObjectName(QLatin1String(name));
        f->setFont(arial(14.25));
        looks::fill(f, LightYellow);
        looks::setTextColour(f, DarkBlue);
        scale::place(f, l, t, w, h);
        f->hide();
        return f;
    };
    const auto option = [](QGroupBox* f, const char* name, const QString& text, int l, int t, int w, int h) {
        auto* o = new QRadioButton(text, f);
        o->setObjectName(QLatin1String(name));
        o->setFont(arial(15.75, true));
        looks::setTextColour(o, DarkRed);
        scale::place(o, l, t, w, h);
        return o;
    };

    // The frames of the panel form one column, each starting 15 twips before the previous one ends
    // so that their borders coincide: this one ends at 2880 + 1335 = 4215 and the next starts at
    // 4200.
    fraInstellen2 = frame("fraInstellen2", QStringLiteral("soort oefeningen ? "), 1800, 2880, 2895, 1335);
    opt1 = option(fraInstellen2, "opt1", QStringLiteral("cijfers"), 120, 360, 2535, 390);
    opt2 = option(fraInstellen2, "opt2", QStringLiteral("letters"), 120, 840, 2295, 390);
    // Each question starts with one option checked, so reading the settings always finds an
    // answer: letters, no clock, 10 exercises.
    opt2->setChecked(true);

    fraInstellen4 = frame("fraInstellen4", QStringLiteral("tegen de tijd ?"), 1800, 4200, 2895, 855);
    opt5 = option(fraInstellen4, "opt5", QStringLiteral("ja"), 120, 360, 855, 390);
    opt6 = option(fraInstellen4, "opt6", QStringLiteral("neen"), 1320, 360, 1215, 390);
    opt6->setChecked(true);

    fraInstellen3 = frame("fraInstellen3", QStringLiteral("aantal oefeningen ? "), 1800, 5040, 2895, 855);
    opt7 = option(fraInstellen3, "opt7", QStringLiteral("10"), 120, 360, 735, 390);
    opt8 = option(fraInstellen3, "opt8", QStringLiteral("20"), 1080, 360, 855, 390);
    opt9 = option(fraInstellen3, "opt9", QStringLiteral("30"), 2040, 360, 735, 390);
    opt7->setChecked(true);

    fraInstellen = frame("fraInstellen", QStringLiteral("geluiden ?"), 1800, 5880, 2895, 1455);
    chkGeluid = new QCheckBox(QStringLiteral("aan / uit"), fraInstellen);
    chkGeluid->setObjectName(QStringLiteral("chkGeluid"));
    chkGeluid->setFont(arial(15.75, true));
    looks::setTextColour(chkGeluid, DarkRed);
    scale::place(chkGeluid, 120, 480, 1575, 255);
    chkGeluid->setChecked(true);
    cmdInstellen =
        button(fraInstellen, "cmdInstellen", QStringLiteral("Sluiten"), arial(15.75), QColor(0, 0xFF, 0));
    // Relative to its frame: 960 by 840 here is 2760 by 6720 on the form. As a child of the frame,
    // the button appears and disappears with it.
    scale::place(cmdInstellen, 960, 840, 1095, 495);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmTovirk::cmdInstellen_Click);

    // Beside the panel, so none of its controls moves.
    voiceFrame = frame("voiceFrame", QStringLiteral("stem ?"), 4800, 5880, 2175, 855);
    // Left unchecked, so reading aloud is off until someone turns it on.
    readAloudCheck = new QCheckBox(QStringLiteral("voorlezen"), voiceFrame);
    readAloudCheck->setObjectName(QStringLiteral("readAloudCheck"));
    readAloudCheck->setFont(arial(15.75, true));
    looks::setTextColour(readAloudCheck, DarkRed);
    scale::place(readAloudCheck, 120, 360, 1935, 390);

    // Under it, also beside the panel.
    keypadFrame = frame("keypadFrame", QStringLiteral("toetsen ?"), 4800, 6840, 3495, 855);
    keypadCheck = new QCheckBox(QStringLiteral("toetsen op scherm"), keypadFrame);
    keypadCheck->setObjectName(QStringLiteral("keypadCheck"));
    keypadCheck->setFont(arial(15.75, true));
    looks::setTextColour(keypadCheck, DarkRed);
    scale::place(keypadCheck, 120, 360, 3255, 390);
    // The toggled signal also fires when code changes the check, not just on a click, so the
    // keypad and the scan follow the box however it was set. Nothing is emitted when the value
    // stays the same.
    connect(keypadCheck, &QCheckBox::toggled, this, [this] {
        updateKeypad();
        updateScanning();
    });
}

// Builds the music chooser, hidden at first. Made last of the frames, it lies in front of the
// settings panel where the two overlap, from 1800 to 2535 across.
void frmTovirk::buildMusicChooser()
{
    fraMuziek = new QGroupBox(QStringLiteral(" Kies de muziek :"), this);
    fraMuziek->setObjectName(QStringLiteral("fraMuziek"));
    fraMuziek->setFont(arial(12, true));
    looks::fill(fraMuziek, LightYellow);
    looks::setTextColour(fraMuziek, Navy);
    scale::place(fraMuziek, 240, 3840, 2295, 3495);
    fraMuziek->hide();

    // The options stand one under the other in the order of the track table.
    static constexpr std::array<int, 7> widths{1935, 1815, 1935, 1815, 1815, 1815, 1815};
    const QFont sans = looks::font(QStringLiteral("MS Sans Serif"), 12);
    // The row sets only the position and width; the table's option number sets the object name and
    // the array slot. The table must therefore hold at least as many tracks as there are widths,
    // with option numbers that are distinct and from 0 to 6, or a slot stays null or the index
    // runs out of the array.
    for (std::size_t row = 0; row < widths.size(); ++row) {
        const music::Track& track = music::tracks[row];
        auto* b = new QRadioButton(QString::fromUtf8(track.caption), fraMuziek);
        b->setObjectName(elementName("optMuziek", track.option));
        b->setFont(sans);
        b->setProperty("Tag", QString::number(track.number));
        // Rows follow every 360 twips. The last one, row 6, starts at 360 + 2160 = 2520 and ends
        // at 2865, just above the O.K. button at 3000.
        scale::place(b, 120, 360 + 360 * int(row), widths[row], 345);
        // The clicked signal is not emitted by setChecked, so marking an option from code does not
        // call the hook, while clicking the option already chosen does. The track number is copied
        // into the lambda because the loop's reference ends with each pass.
        connect(b, &QRadioButton::clicked, this, [this, number = track.number] {
            if (m_d.musicOption) m_d.musicOption(number);
        });
        optMuziek[std::size_t(track.option)] = b;
    }
    cmdMuziekKeuze =
        button(fraMuziek, "cmdMuziekKeuze", QStringLiteral("O.K."), sans, palette().color(QPalette::Button));
    scale::place(cmdMuziekKeuze, 720, 3000, 855, 375);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmTovirk::cmdMuziekKeuze_Click);
}
