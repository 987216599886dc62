// The built-in library's catalogues against the files that ship with the application: every listed track and sound
// is a resource at its path that decodes, lasts as long as the list says and is not silent; every listed sticker is
// a picture with a transparent surround and a drawing inside, beside a small thumbnail of it.
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/mediadecode.h"
#include "tests/testkit/testmain.h"

#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kRate = 22050;

struct Item
{
    QString name;
    QString resPath;
    double duration;
};

// The rows of a list model as plain values, read the way the views read them: through the model's get().
QVariantList rowsOf(QObject *listModel, const char *script)
{
    QQmlExpression expression(qmlContext(listModel), listModel, QString::fromLatin1(script));
    return expression.evaluate().toList();
}

const char kItems[] = "(function (model) { var rows = []; for (var i = 0; i < model.count; ++i) { var r = model.get(i);"
                      " rows.push({name: r.name, resPath: r.resPath, duration: r.duration}) } return rows })";

QList<Item> itemsOf(const QVariantList &rows)
{
    QList<Item> items;
    for (const QVariant &row : rows) {
        const QVariantMap values = row.toMap();
        items.append({values.value("name").toString(), values.value("resPath").toString(),
                      values.value("duration").toDouble()});
    }
    return items;
}

} // namespace

class TestLibraryCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theCataloguesListWhatTheLibraryOffers();
    void everyItemShipsAsASoundOfItsListedLength_data();
    void everyItemShipsAsASoundOfItsListedLength();
    void everyStickerShipsAsADrawingWithItsThumbnail_data();
    void everyStickerShipsAsADrawingWithItsThumbnail();

private:
    QObject *load(const char *document);

    QQmlEngine m_engine;
    QTemporaryDir m_dir;
    QList<Item> m_music;
    QList<QPair<QString, QList<Item>>> m_soundFx;
    // Each category's tag and its items' full pictures and thumbnails.
    QList<QPair<QString, QList<QPair<QString, QString>>>> m_stickers;
};

QObject *TestLibraryCatalogues::load(const char *document)
{
    QQmlComponent component(&m_engine, QUrl(QString::fromLatin1("qrc:/quickui/media-explorer/") + document));
    QObject *model = component.create();
    if (!model)
        qWarning().noquote() << component.errorString();
    return model;
}

void TestLibraryCatalogues::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QObject *music = load("ResourceMusicListModel.qml");
    QObject *soundFx = load("ResourceSoundFxListModel.qml");
    QVERIFY(music && soundFx);
    m_music = itemsOf(rowsOf(music, (QByteArray(kItems) + "(this)").constData()));
    const QByteArray categories = QByteArray("(function (items) { var rows = []; for (var i = 0; i < count; ++i)"
                                             " rows.push({tag: get(i).tag, items: items(get(i).items)});"
                                             " return rows })(") + kItems + ")";
    for (const QVariant &row : rowsOf(soundFx, categories.constData())) {
        const QVariantMap category = row.toMap();
        m_soundFx.append({category.value("tag").toString(), itemsOf(category.value("items").toList())});
    }
    QObject *stickers = load("ResourceStickerListModel.qml");
    QVERIFY(stickers);
    const char stickerRows[] = "(function () { var rows = []; for (var i = 0; i < count; ++i) { var items = [];"
                               " for (var j = 0; j < get(i).items.count; ++j) items.push([get(i).items.get(j).resPath,"
                               " get(i).items.get(j).thumb]); rows.push({tag: get(i).tag, items: items}) } return rows })()";
    for (const QVariant &row : rowsOf(stickers, stickerRows)) {
        const QVariantMap category = row.toMap();
        QList<QPair<QString, QString>> items;
        for (const QVariant &item : category.value("items").toList())
            items.append({item.toList().value(0).toString(), item.toList().value(1).toString()});
        m_stickers.append({category.value("tag").toString(), items});
    }
}

void TestLibraryCatalogues::theCataloguesListWhatTheLibraryOffers()
{
    QCOMPARE(m_music.size(), 13);
    QCOMPARE(m_music.first().resPath, QString(":/music/v1/Love.mp3"));
    QCOMPARE(m_music.last().resPath, QString(":/music/v2/Travel.mp3"));
    const QList<QPair<QString, int>> categories = {{"Ambience", 12}, {"People", 12}, {"Event", 19}, {"Musical", 7},
                                                   {"Transition", 7}, {"Vehicle", 9}, {"Animal", 9}};
    QCOMPARE(m_soundFx.size(), categories.size());
    for (int i = 0; i < categories.size(); ++i) {
        QCOMPARE(m_soundFx[i].first, categories[i].first);
        QCOMPARE(m_soundFx[i].second.size(), categories[i].second);
    }
    // The one sound whose listed name is not its file's.
    const Item ghost = m_soundFx[0].second[5];
    QCOMPARE(ghost.name, QString("Launghing Ghost"));
    QCOMPARE(ghost.resPath, QString(":/soundfx/ambience/Laughing Ghost.mp3"));
    QCOMPARE(ghost.duration, 14.77);

    const QList<QPair<QString, int>> stickerCategories = {{"Emoticons", 25}, {"Party", 19}, {"Love", 11},
                                                          {"Comic Words", 16}};
    QCOMPARE(m_stickers.size(), stickerCategories.size());
    for (int i = 0; i < stickerCategories.size(); ++i) {
        QCOMPARE(m_stickers[i].first, stickerCategories[i].first);
        QCOMPARE(m_stickers[i].second.size(), stickerCategories[i].second);
    }
    QCOMPARE(m_stickers[0].second.first(), qMakePair(QString(":/stickers/emoticons/Content/01.png"),
                                                     QString("qrc:/stickers/emoticons/01.png")));
    QCOMPARE(m_stickers[3].second.last(), qMakePair(QString(":/stickers/comic_words/Content/16.png"),
                                                    QString("qrc:/stickers/comic_words/16.png")));
}

void TestLibraryCatalogues::everyItemShipsAsASoundOfItsListedLength_data()
{
    QTest::addColumn<QString>("resPath");
    QTest::addColumn<double>("duration");
    for (const Item &item : qAsConst(m_music))
        QTest::newRow(qPrintable(item.resPath)) << item.resPath << item.duration;
    for (const auto &category : qAsConst(m_soundFx)) {
        for (const Item &item : category.second)
            QTest::newRow(qPrintable(item.resPath)) << item.resPath << item.duration;
    }
}

void TestLibraryCatalogues::everyItemShipsAsASoundOfItsListedLength()
{
    QFETCH(QString, resPath);
    QFETCH(double, duration);
    // The decoder reads files, as the editor does once it has copied the sound into the project.
    const QString file = m_dir.filePath(QStringLiteral("sound.mp3"));
    QFile::remove(file);
    QVERIFY2(QFile::copy(resPath, file), qPrintable(resPath));
    QVector<qint16> samples;
    QString error;
    QVERIFY2(KlzTest::decodeAudio(file, kRate, 1, &samples, &error), qPrintable(error));
    const double seconds = double(samples.size()) / kRate;
    QVERIFY2(qAbs(seconds - duration) < 0.06, qPrintable(QString::number(seconds)));
    // Never silence: loud enough over the whole length to be heard at the timeline's default volume.
    QVERIFY2(KlzTest::rms(samples.constData(), samples.size(), 1, 0) > 1000.0, qPrintable(resPath));
}

void TestLibraryCatalogues::everyStickerShipsAsADrawingWithItsThumbnail_data()
{
    QTest::addColumn<QString>("resPath");
    QTest::addColumn<QString>("thumb");
    for (const auto &category : qAsConst(m_stickers)) {
        for (const auto &item : category.second)
            QTest::newRow(qPrintable(item.first)) << item.first << item.second;
    }
}

void TestLibraryCatalogues::everyStickerShipsAsADrawingWithItsThumbnail()
{
    QFETCH(QString, resPath);
    QFETCH(QString, thumb);
    const QImage picture(resPath);
    QVERIFY2(!picture.isNull(), qPrintable(resPath));
    QVERIFY(picture.hasAlphaChannel());
    // Transparent in its corners, so it sits over the video; a drawing of several colours inside (the sparsest, the
    // confetti, covers a sixteenth of the square), never a blank.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)})
        QCOMPARE(qAlpha(picture.pixel(corner)), 0);
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                ++opaque;
                colours.insert(pixel);
            }
        }
    }
    const int samples = (picture.width() / 2) * (picture.height() / 2);
    QVERIFY2(opaque > samples / 20, qPrintable(QString::number(opaque)));
    QVERIFY2(colours.size() >= 3, qPrintable(QString::number(colours.size())));
    // The thumbnail is a smaller copy: the same share of its square covered, within the blur of shrinking.
    const QImage small(QUrl(thumb).toString(QUrl::RemoveScheme).prepend(':'));
    QVERIFY2(!small.isNull(), qPrintable(thumb));
    QVERIFY(small.width() < picture.width() && small.width() == small.height());
    const QImage expected = picture.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x)
            difference += qAbs(qAlpha(small.pixel(x, y)) - qAlpha(expected.pixel(x, y)));
    }
    QVERIFY2(difference / (small.width() * small.height()) < 12, qPrintable(QString::number(difference)));
}

KLZ_TEST_GUILESS_MAIN(TestLibraryCatalogues)

#include "tst_librarycatalogues.moc"
