// The preferences store: defaults of a fresh install, the negated keys, writing only on an explicit save of a
// modified store, and what damaged or stale stored values read as.
#include "app/services/usersettings.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/isolateduser.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Exercises the settings singleton against a real QSettings store kept in redirected user
// directories. Qt Test runs the slots in declaration order and calls init() before each test,
// which empties the persistent store but leaves the singleton's memory as the last test left it.
// Tests after the first therefore call load() before they check anything, often after planting raw
// values through a separate QSettings. Setters and save() are then checked from the outside, by
// reading the keys back with another QSettings.
class TestUserSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Must stay first: the one store is created by the first call.
    void freshInstallReadsDefaults();
    void settersChangeMemoryOnlyUntilSave();
    void saveWritesEveryValueWithTheNegatedKeysInTheirStoredSense();
    void unmodifiedStoreIsNotWritten();
    void storedValuesAreRead();
    void damagedValuesReadTheirDefaults();
    void staleWorkingDirectoryFallsBackToTheDefaultForThisRun();
    void savedValuesReachTheConfigFile();

private:
    // An existing directory, so it can stand as a valid custom working directory. A path beneath
    // it that is never created plays the stale one.
    QTemporaryDir m_settingsDir;
    QString m_defaultWorkingDir;
};

// The directories are redirected before any QSettings is made, because Qt settles the user's
// config path on first use and clear() would otherwise act on the wrong store.
void TestUserSettings::initTestCase()
{
    const QString home = KlzTest::isolateUserDirectories();
    QVERIFY(!home.isEmpty());
    QVERIFY(m_settingsDir.isValid());
    // The default QSettings constructor builds its location from these two names, so they must be
    // set before the first QSettings().
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
    QSettings().clear();
    m_defaultWorkingDir = home + QStringLiteral("/Documents/Klipzar");
}

void TestUserSettings::init()
{
    QSettings().clear();
}

// Makes no load() call, so it sees what the first instance() call alone puts in memory.
void TestUserSettings::freshInstallReadsDefaults()
{
    UserSettings *settings = UserSettings::instance();
    QCOMPARE(UserSettings::instance(), settings);
    QCOMPARE(settings->photoDuration(), 2.0f);
    QCOMPARE(settings->textDuration(), 2.0f);
    QCOMPARE(settings->drawingDuration(), 2.0f);
    // The stored key is DontApplyUserHabits. With the key absent the negated flag counts as false,
    // so the getter returns true.
    QVERIFY(settings->applyUserHabits());
    QVERIFY(settings->autoDragDropAlign());
    QCOMPARE(settings->videoEditorUI(), 1);
    QVERIFY(settings->hardwareCodec());
    QCOMPARE(settings->workingDir(), m_defaultWorkingDir);
    QVERIFY2(QFileInfo(m_defaultWorkingDir).isDir(), "the application's folder in the documents is made");
    QVERIFY(!settings->autoCopyAssets());
    QCOMPARE(settings->language(), QStringLiteral("auto"));
    QVERIFY(!settings->isModified());
}

void TestUserSettings::settersChangeMemoryOnlyUntilSave()
{
    UserSettings *settings = UserSettings::instance();
    settings->load();
    settings->setPhotoDuration(settings->photoDuration());
    QVERIFY2(settings->isModified(), "a setter marks the store even when the value is the same");
    settings->setTextDuration(3.5f);
    QCOMPARE(settings->textDuration(), 3.5f);
    QVERIFY(!QSettings().contains(QStringLiteral("UserSettings/TextDuration")));
    // Reloading drops the unsaved 3.5. The key is absent, so the default 2.0 returns, and the
    // modified mark is reset as well.
    settings->load();
    QCOMPARE(settings->textDuration(), 2.0f);
    QVERIFY(!settings->isModified());
}

void TestUserSettings::saveWritesEveryValueWithTheNegatedKeysInTheirStoredSense()
{
    UserSettings *settings = UserSettings::instance();
    settings->load();
    // The getter's false must be stored as DontApplyUserHabits = true, and the next setter works
    // the same way.
    settings->setApplyUserHabits(false);
    settings->setAutoDragDropAlign(false);
    settings->setDrawingDuration(0.5f);
    settings->setLanguage(QStringLiteral("de_DE"));
    settings->save();
    QVERIFY(!settings->isModified());

    QSettings store;
    store.beginGroup(QStringLiteral("UserSettings"));
    // Four values were set but all ten keys are expected, one for each getter checked in the fresh
    // install test. Adding a setting that save() writes changes this number.
    QCOMPARE(store.childKeys().size(), 10);
    QCOMPARE(store.value(QStringLiteral("DontApplyUserHabits")).toBool(), true);
    QCOMPARE(store.value(QStringLiteral("DontAutoDragDropAlign")).toBool(), true);
    QCOMPARE(store.value(QStringLiteral("DrawingDuration")).toFloat(), 0.5f);
    QCOMPARE(store.value(QStringLiteral("Language")).toString(), QStringLiteral("de_DE"));
    QCOMPARE(store.value(QStringLiteral("HardwareCodec")).toBool(), true);
    QCOMPARE(store.value(QStringLiteral("EditorUI")).toInt(), 1);
}

void TestUserSettings::unmodifiedStoreIsNotWritten()
{
    UserSettings *settings = UserSettings::instance();
    // load() clears the mark left by an earlier test. Without it save() could write, and the key
    // list would not stay empty.
    settings->load();
    settings->save();
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestUserSettings::storedValuesAreRead()
{
    // The path must exist on disk, since a missing one is replaced by the default, as the stale
    // directory test shows.
    const QString workingDir = m_settingsDir.path();
    {
        // The inner scope destroys this object, group included, before load() reads the values.
        QSettings store;
        store.beginGroup(QStringLiteral("UserSettings"));
        store.setValue(QStringLiteral("PhotoDuration"), 4.5f);
        store.setValue(QStringLiteral("DontApplyUserHabits"), true);
        store.setValue(QStringLiteral("EditorUI"), 0);
        store.setValue(QStringLiteral("HardwareCodec"), false);
        store.setValue(QStringLiteral("WorkingDir"), workingDir);
        store.setValue(QStringLiteral("AutoCopyAssets"), true);
    }
    UserSettings *settings = UserSettings::instance();
    settings->load();
    QCOMPARE(settings->photoDuration(), 4.5f);
    QVERIFY(!settings->applyUserHabits());
    QCOMPARE(settings->videoEditorUI(), 0);
    QVERIFY(!settings->hardwareCodec());
    QCOMPARE(settings->workingDir(), workingDir);
    QVERIFY(settings->autoCopyAssets());
    // This key was not stored, so a partly filled store still gives defaults for the rest.
    QCOMPARE(settings->textDuration(), 2.0f);
}

void TestUserSettings::damagedValuesReadTheirDefaults()
{
    {
        QSettings store;
        store.beginGroup(QStringLiteral("UserSettings"));
        store.setValue(QStringLiteral("PhotoDuration"), QStringLiteral("long"));
        // Plain QVariant conversion would turn this text into 0, but the check expects the default
        // 1, so a failed conversion has to be noticed.
        store.setValue(QStringLiteral("EditorUI"), QStringLiteral("desktop"));
        store.setValue(QStringLiteral("HardwareCodec"), QStringLiteral("maybe"));
        // QVariant::toBool() takes such text as true, which would read as autoDragDropAlign() ==
        // false. The expected true shows that only recognisable booleans count.
        store.setValue(QStringLiteral("DontAutoDragDropAlign"), QStringLiteral("yes please"));
    }
    UserSettings *settings = UserSettings::instance();
    settings->load();
    QCOMPARE(settings->photoDuration(), 2.0f);
    QCOMPARE(settings->videoEditorUI(), 1);
    QVERIFY(settings->hardwareCodec());
    QVERIFY(settings->autoDragDropAlign());
}

void TestUserSettings::staleWorkingDirectoryFallsBackToTheDefaultForThisRun()
{
    // Nothing creates this directory, so the stored path is well formed but points nowhere.
    const QString gone = QDir(m_settingsDir.path()).filePath(QStringLiteral("removed-drive"));
    QSettings().setValue(QStringLiteral("UserSettings/WorkingDir"), gone);
    UserSettings *settings = UserSettings::instance();
    settings->load();
    QCOMPARE(settings->workingDir(), m_defaultWorkingDir);
    // The fallback must not count as a change. If it did, save() would replace the stored path
    // with the default, and the user's choice would be lost once the directory came back.
    QVERIFY(!settings->isModified());
    settings->save();
    QCOMPARE(QSettings().value(QStringLiteral("UserSettings/WorkingDir")).toString(), gone);
}

void TestUserSettings::savedValuesReachTheConfigFile()
{
    UserSettings *settings = UserSettings::instance();
    settings->load();
    settings->setLanguage(QStringLiteral("fr_FR"));
    settings->setApplyUserHabits(false);
    settings->save();

    // The XDG config location with the organisation and application names.
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Korvane/Klipzar.conf");
    QCOMPARE(QSettings().fileName(), file);
    // Forces pending changes out to disk before the file is opened by its path below.
    QSettings().sync();
    QSettings written(file, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("UserSettings/Language")).toString(), QStringLiteral("fr_FR"));
    QCOMPARE(written.value(QStringLiteral("UserSettings/DontApplyUserHabits")).toString(), QStringLiteral("true"));
    QCOMPARE(written.value(QStringLiteral("UserSettings/PhotoDuration")).toFloat(), 2.0f);

    // This change is never saved, so the following load() must bring fr_FR back from the store.
    settings->setLanguage(QStringLiteral("auto"));
    settings->load();
    QCOMPARE(settings->language(), QStringLiteral("fr_FR"));
    QVERIFY(!settings->applyUserHabits());
}

KLZ_TEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"

