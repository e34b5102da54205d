// Pictures read as their file names say: PNG loads no image plugin, JPEG and GIF only their own;
// a file whose name says nothing or lies is still read by its content, and a damaged one fails
// without harm.
#include <QTemporaryDir>
#include <QtTest>

#include "support/ImagePlugins.h"
#include "ui/ImageControl.h"
#include "ui/PictureFile.h"

namespace
{
QString asset(const char* path)
{
    return QStringLiteral(TOVIRK_ASSETS_DIR "/") + QLatin1String(path);
}
} // namespace

class tst_PictureFile : public QObject
{
    Q_OBJECT

private slots:
    // First: once any picture has been read by looking, every plugin stays loaded.
    void eachFormatLoadsOnlyItsOwnPlugin()
    {
        QCOMPARE(imagePluginsLoaded(), QSet<QString>());
        ImageControl control;
        control.resize(200, 150);
        QVERIFY(control.loadPicture(asset("embedded/logo.png")));
        QCOMPARE(imagePluginsLoaded(), QSet<QString>());
        QVERIFY(control.loadPicture(asset("Beeld/vogel1.jpg")));
        QCOMPARE(imagePluginsLoaded(), QSet<QString>({QStringLiteral("libqjpeg.so")}));
        QVERIFY(!picturefile::read(asset("Beeld/uil.gif")).isNull());
        QCOMPARE(imagePluginsLoaded(),
                 QSet<QString>({QStringLiteral("libqjpeg.so"), QStringLiteral("libqgif.so")}));
    }

    void contentDecides_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readable");
        QTest::newRow("PNG named .jpg") << asset("embedded/logo.png") << "logo.jpg" << true;
        QTest::newRow("JPEG named .gif") << asset("Beeld/vogel1.jpg") << "vogel1.gif" << true;
        QTest::newRow("GIF without suffix") << asset("Beeld/uil.gif") << "uil" << true;
        QTest::newRow("half a PNG") << asset("embedded/logo.png") << "half.png" << false;
        QTest::newRow("empty .jpg") << QString() << "empty.jpg" << false;
    }

    void contentDecides()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (!source.isEmpty()) {
            QFile in(source);
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QByteArray bytes = in.readAll();
            out.write(readable ? bytes : bytes.left(bytes.size() / 2));
        }
        out.close();
        QCOMPARE(!picturefile::read(path).isNull(), readable);
        ImageControl control;
        control.resize(200, 150);
        QCOMPARE(control.loadPicture(path), readable);
        QCOMPARE(control.pixmap().isNull(), !readable);
    }
};

QTEST_MAIN(tst_PictureFile)
#include "tst_picture_file.moc"
