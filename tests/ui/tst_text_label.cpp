// Large label text is drawn once into a kept picture: what the label shows must stay what a plain
// label shows, after every change that shapes the text.
#include <QLabel>
#include <QtTest>

#include "ui/TextLabel.h"

using Change = std::function<void(QLabel*)>;
Q_DECLARE_METATYPE(Change)

namespace
{
void setUp(QLabel* l, int pixels)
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
int difference(const QImage& a, const QImage& b)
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
        QTest::addColumn<Change>("change");
        QTest::newRow("nothing") << Change([](QLabel*) {});
        QTest::newRow("text") << Change([](QLabel* l) { l->setText(QStringLiteral("m n o")); });
        QTest::newRow("font") << Change([](QLabel* l) {
            QFont f = l->font();
            f.setPixelSize(96);
            f.setUnderline(true);
            l->setFont(f);
        });
        QTest::newRow("colour") << Change([](QLabel* l) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
            l->setPalette(p);
        });
        QTest::newRow("size") << Change([](QLabel* l) { l->resize(500, 200); });
        QTest::newRow("alignment") << Change([](QLabel* l) { l->setAlignment(Qt::AlignCenter); });
        QTest::newRow("disabled") << Change([](QLabel* l) { l->setEnabled(false); });
        QTest::newRow("frame and margin") << Change([](QLabel* l) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(3);
            l->setMargin(12);
        });
        QTest::newRow("word wrap") << Change([](QLabel* l) {
            l->setWordWrap(true);
            l->setText(QStringLiteral("Tik de ontbrekende letter in het vakje"));
        });
    }
    void showsWhatAPlainLabelShows()
    {
        QFETCH(Change, change);
        TextLabel cached;
        QLabel plain;
        setUp(&cached, 80);
        setUp(&plain, 80);
        cached.grab(); // the picture is kept from here on
        QVERIFY(cached.paintedFromCache());
        change(&cached);
        change(&plain);
        const QImage after = cached.grab().toImage();
        QVERIFY(cached.paintedFromCache());
        QCOMPARE(difference(after, plain.grab().toImage()), 0);
    }

    // Text Qt draws fast from its glyph cache, and rich text, are painted the ordinary way.
    void smallAndRichTextArePaintedAsUsual()
    {
        TextLabel l;
        setUp(&l, 24);
        l.grab();
        QVERIFY(!l.paintedFromCache());
        setUp(&l, 80);
        l.setText(QStringLiteral("<b>m</b>"));
        l.grab();
        QVERIFY(!l.paintedFromCache());
    }
};

QTEST_MAIN(tst_TextLabel)
#include "tst_text_label.moc"
