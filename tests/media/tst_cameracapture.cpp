// The camera: without one (the test machine has none) only "Camera not available" happens; the capture window's
// flow over a stand-in source, driven by clicks: a photo written as captured_photo.jpg, a recording passed on by
// its path, a cancel that calls nothing, a failure shown in the window, and a second window replacing the first.
#include "media/cameracapturedialog.h"
#include "media/camerasource.h"
#include "tests/testkit/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Answers a photo request with a picture of one colour and a recording with a file of its own, on the next turn of
// the event loop as a camera would; or with a failure once, when told to.
class FakeCameraSource : public CameraSource
{
public:
    // The source keeps only the path and never opens the file, so a recording test can compare the
    // string it gets back with the one given here.
    explicit FakeCameraSource(QString moviePath)
        : m_moviePath(std::move(moviePath))
    {
    }

    QWidget *createViewfinder(QWidget *parent) override { return new QLabel(QStringLiteral("live"), parent); }
    void start() override { ++started; }
    void stop() override { ++stopped; }
    void capturePhoto() override
    {
        // The zero timer takes this object as its context, so a source destroyed before the event
        // loop turns emits nothing and the lambda never touches a dead object.
        QTimer::singleShot(0, this, [this] {
            if (failNext) {
                // Cleared before the signal goes out, so one set flag spoils exactly one request
                // and the next click yields a photo.
                failNext = false;
                emit failed(QStringLiteral("The lens is covered."));
                return;
            }
            QImage photo(320, 240, QImage::Format_RGB32);
            photo.fill(QColor(20, 200, 40));
            emit photoCaptured(photo);
        });
    }
    void startRecording() override { ++recordings; }
    void stopRecording() override
    {
        // The path is reported only after a stop; startRecording just counts.
        QTimer::singleShot(0, this, [this] { emit movieRecorded(m_moviePath); });
    }

    bool failNext = false;
    int started = 0;
    int stopped = 0;
    int recordings = 0;

private:
    const QString m_moviePath;
};

// Counts calls instead of keeping a flag, so a test can tell one call from two as well as from
// none.
struct Completion
{
    int calls = 0;
    QString path;
    bool isVideo = false;
};

// The user pointer must be the address of a Completion; here each is a local of the test that
// presented the window.
void onTaken(const QString &path, bool isVideo, void *user)
{
    auto *completion = static_cast<Completion *>(user);
    ++completion->calls;
    completion->path = path;
    completion->isVideo = isVideo;
}

// Only a visible window counts: one that is closed but not yet deleted is passed over, and null
// means no window is showing.
CameraCaptureDialog *openDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<CameraCaptureDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Looks the button up afresh on every call, so after a replacement it finds the one in the new
// window. Tests that use the result directly need a window to be showing.
QPushButton *button(const char *name)
{
    CameraCaptureDialog *dialog = openDialog();
    return dialog ? dialog->findChild<QPushButton *>(QString::fromLatin1(name)) : nullptr;
}
} // namespace

class TestCameraCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void withoutACameraNothingHappens();
    void aPhotoIsWrittenAndHandedOver();
    void aRecordingIsHandedOverByItsPath();
    void cancellingCallsNothing();
    void aFailureIsShownAndTheUserMayTryAgain();
    void aSecondWindowReplacesTheFirst();

private:
    // Lives as long as the test object, so the recorded file stays in place for every test and
    // goes with the directory at the end.
    QTemporaryDir m_dir;
    QString m_movie;
};

void TestCameraCapture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_movie = m_dir.filePath(QStringLiteral("recorded.mp4"));
    QFile movie(m_movie);
    QVERIFY(movie.open(QIODevice::WriteOnly));
    movie.write("not really a movie");
}

void TestCameraCapture::cleanup()
{
    if (CameraCaptureDialog *dialog = openDialog())
        dialog->close();
    // A photo left by an earlier test would make the cancel test's check for a missing file fail.
    QFile::remove(ImagePickerControllerObserver::capturedPhotoPath());
}

void TestCameraCapture::withoutACameraNothingHappens()
{
    QVERIFY(QCameraInfo::availableCameras().isEmpty());
    Completion completion;
    for (const bool video : {false, true}) {
        // The expectation must be set before the call, once per round, since each one is used up
        // by a single message and an unmet one fails the test.
        QTest::ignoreMessage(QtDebugMsg, "Camera not available");
        IOSCamera_takePhotoOrVideo(video, &onTaken, &completion);
        QTest::qWait(50);
        QVERIFY(!openDialog());
    }
    QCOMPARE(completion.calls, 0);
}

void TestCameraCapture::aPhotoIsWrittenAndHandedOver()
{
    auto *source = new FakeCameraSource(m_movie);
    // Turns null when the source is destroyed, which is how the end of the test sees that it was
    // released along with the window.
    QPointer<FakeCameraSource> alive(source);
    Completion completion;
    IOSCamera_presentCapture(source, false, &onTaken, &completion);
    QVERIFY(openDialog());
    QVERIFY(QTest::qWaitForWindowExposed(openDialog()));
    QCOMPARE(source->started, 1);
    QCOMPARE(button("cameraCaptureButton")->text(), QStringLiteral("Take Photo"));
    QTest::mouseClick(button("cameraCaptureButton"), Qt::LeftButton);

    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, 5000);
    QCOMPARE(completion.path, ImagePickerControllerObserver::capturedPhotoPath());
    QVERIFY(!completion.isVideo);
    const QImage written(completion.path, "JPG");
    QCOMPARE(written.size(), QSize(320, 240));
    const QColor centre = written.pixelColor(160, 120);
    // JPEG is lossy, so the colour is compared with a margin: filled with green 200 and red 20,
    // the centre may read 195 to 205 and 15 to 25.
    QVERIFY(qAbs(centre.green() - 200) < 6 && qAbs(centre.red() - 20) < 6);
    QTRY_VERIFY_WITH_TIMEOUT(!openDialog(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
}

void TestCameraCapture::aRecordingIsHandedOverByItsPath()
{
    auto *source = new FakeCameraSource(m_movie);
    Completion completion;
    IOSCamera_presentCapture(source, true, &onTaken, &completion);
    QCOMPARE(button("cameraCaptureButton")->text(), QStringLiteral("Record"));
    QTest::mouseClick(button("cameraCaptureButton"), Qt::LeftButton);
    // Checked without waiting, so recording must have begun by the time the click returns.
    QCOMPARE(source->recordings, 1);
    QCOMPARE(button("cameraCaptureButton")->text(), QStringLiteral("Stop"));
    QTest::mouseClick(button("cameraCaptureButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, 5000);
    QCOMPARE(completion.path, m_movie);
    QVERIFY(completion.isVideo);
    QTRY_VERIFY_WITH_TIMEOUT(!openDialog(), 5000);
}

void TestCameraCapture::cancellingCallsNothing()
{
    auto *source = new FakeCameraSource(m_movie);
    QPointer<FakeCameraSource> alive(source);
    Completion completion;
    IOSCamera_presentCapture(source, false, &onTaken, &completion);
    QTest::ignoreMessage(QtDebugMsg, "User cancelled camera");
    QTest::mouseClick(button("cameraCancelButton"), Qt::LeftButton);
    QVERIFY(!openDialog());
    // Turns the event loop for a while, so a completion queued by the cancel would still be
    // counted.
    QTest::qWait(50);
    QCOMPARE(completion.calls, 0);
    QVERIFY(!QFileInfo::exists(ImagePickerControllerObserver::capturedPhotoPath()));
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
}

void TestCameraCapture::aFailureIsShownAndTheUserMayTryAgain()
{
    auto *source = new FakeCameraSource(m_movie);
    // Must be set before the first click, because the flag is read when the request's timer fires.
    source->failNext = true;
    Completion completion;
    IOSCamera_presentCapture(source, false, &onTaken, &completion);
    QTest::mouseClick(button("cameraCaptureButton"), Qt::LeftButton);
    QLabel *status = openDialog()->findChild<QLabel *>(QStringLiteral("cameraStatus"));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("The lens is covered."), 5000);
    QVERIFY(button("cameraCaptureButton")->isEnabled());
    // A failure is not a completion: the callback stays unused until the second click succeeds.
    QCOMPARE(completion.calls, 0);
    QTest::mouseClick(button("cameraCaptureButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, 5000);
}

void TestCameraCapture::aSecondWindowReplacesTheFirst()
{
    Completion first;
    Completion second;
    IOSCamera_presentCapture(new FakeCameraSource(m_movie), false, &onTaken, &first);
    QPointer<CameraCaptureDialog> firstWindow(openDialog());
    // Replacing a window counts as cancelling it, so the message is expected before the second one
    // is presented.
    QTest::ignoreMessage(QtDebugMsg, "User cancelled camera");
    IOSCamera_presentCapture(new FakeCameraSource(m_movie), true, &onTaken, &second);
    // The first window may be deleted already or merely hidden; both pass.
    QVERIFY(!firstWindow || !firstWindow->isVisible());
    QVERIFY(openDialog() && openDialog() != firstWindow);
    // The second window records video, so the first click starts and the next one stops, which
    // delivers the path.
    QTest::mouseClick(button("cameraCaptureButton"), Qt::LeftButton);
    QTest::mouseClick(button("cameraCaptureButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(second.calls, 1, 5000);
    QCOMPARE(first.calls, 0);
    QVERIFY(second.isVideo);
}

KLZ_TEST_MAIN(TestCameraCapture)
#include "tst_cameracapture.moc"
