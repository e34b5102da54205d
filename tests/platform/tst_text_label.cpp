// Large label text is drawn once into a kept picture: what the label shows must stay what a plain
// label shows, after every change that shapes the text.
#include <QLabel>
#include <QtTest>

#include "platform/TekstLabel.h"

using Wijziging = std::function<void(QLabel*)>;
Q_DECLARE_METATYPE(Wijziging)

namespace
{
void zetOp(QLabel* l, int pixels)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    // A disabled label keeps the style's grey.
    p.setColor(QPalette::Active, QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    l->setPalette(p);
    l->setText(QStringLiteral("Tik de letter"));
    l->resize(700, 120);
}

// The number of pixels that differ by more than rounding.
int verschil(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            n += std::abs(p.red() - q.red()) > 3 || std::abs(p.green() - q.green()) > 3 ||
                 std::abs(p.blue() - q.blue()) > 3;
        }
    return n;
}
} // namespace

class tst_TextLabel : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatAPlainLabelShows_data()
    {
        QTest::addColumn<Wijziging>("wijziging");
        QTest::newRow("nothing") << Wijziging([](QLabel*) {});
        QTest::newRow("text") << Wijziging([](QLabel* l) { l->setText(QStringLiteral("m n o")); });
        QTest::newRow("font") << Wijziging([](QLabel* l) {
            QFont f = l->font();
            f.setPixelSize(96);
            f.setUnderline(true);
            l->setFont(f);
        });
        QTest::newRow("colour") << Wijziging([](QLabel* l) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
            l->setPalette(p);
        });
        QTest::newRow("size") << Wijziging([](QLabel* l) { l->resize(500, 200); });
        QTest::newRow("alignment") << Wijziging([](QLabel* l) { l->setAlignment(Qt::AlignCenter); });
        QTest::newRow("disabled") << Wijziging([](QLabel* l) { l->setEnabled(false); });
        QTest::newRow("frame and margin") << Wijziging([](QLabel* l) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(3);
            l->setMargin(12);
        });
        QTest::newRow("word wrap") << Wijziging([](QLabel* l) {
            l->setWordWrap(true);
            l->setText(QStringLiteral("Tik de ontbrekende letter in het vakje"));
        });
    }
    void showsWhatAPlainLabelShows()
    {
        QFETCH(Wijziging, wijziging);
        TekstLabel bewaard;
        QLabel gewoon;
        zetOp(&bewaard, 80);
        zetOp(&gewoon, 80);
        bewaard.grab(); // the picture is kept from here on
        QVERIFY(bewaard.uitBewaard());
        wijziging(&bewaard);
        wijziging(&gewoon);
        const QImage na = bewaard.grab().toImage();
        QVERIFY(bewaard.uitBewaard());
        QCOMPARE(verschil(na, gewoon.grab().toImage()), 0);
    }

    // Text Qt draws fast from its glyph cache, and rich text, are painted the ordinary way.
    void smallAndRichTextArePaintedAsUsual()
    {
        TekstLabel l;
        zetOp(&l, 24);
        l.grab();
        QVERIFY(!l.uitBewaard());
        zetOp(&l, 80);
        l.setText(QStringLiteral("<b>m</b>"));
        l.grab();
        QVERIFY(!l.uitBewaard());
    }
};

QTEST_MAIN(tst_TextLabel)
#include "tst_text_label.moc"
