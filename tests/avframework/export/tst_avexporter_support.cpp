/*
 * Runs ffprobe and ffmpeg on a written movie and turns their output into structs, times, hashes
 * and images, so export tests can check the result with a separate decoder. ExportScene builds the
 * composition, makeSceneExporter connects it to an exporter, and ExportRecorder takes the
 * exporter's callback and collects its events under a lock. A test builds the scene and checks
 * isValid(), registers the recorder, starts the export, waits while processing events, then probes
 * or decodes the output. squareMotionError ties the two ends together: the scene's square moves
 * linearly, so its place in each decoded frame shows whether the frames are evenly spaced.
 */
#include "tests/avframework/export/tst_avexporter_support.h"

#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/segments/avimagesegment.h"
#include "avframework/composition/avsegment.h"
#include "avframework/segments/avtextsegment.h"
#include "avframework/composition/avtransitionset.h"
#include "avframework/segments/avvideosegment.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/toolrun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QThread>

#include <cmath>
#include <cstring>

namespace {

// Counting, hashing and extracting frames decode the video, so this limit (one minute) has to
// cover a full decode and not just reading headers.
constexpr int probeTimeoutMs = 60000;

// Gives the tool's output, or an empty array when it exits with anything but 0. The error text is
// stored only if the caller passes a place for it.
QByteArray runTool(const QString &program, const QStringList &arguments, QString *error)
{
    const KlzTest::ToolRun run = KlzTest::runTool(program, arguments, probeTimeoutMs);
    if (run.exitCode != 0) {
        if (error)
            *error = program + QStringLiteral(" failed: ") + QString::fromUtf8(run.err);
        // Whatever the tool printed before failing is dropped, so a movie that breaks off half way
        // yields nothing instead of a shorter list of frames.
        return {};
    }
    return run.out;
}

// ffprobe's JSON holds some numbers as strings ("1.100000") and others as plain numbers; both come
// out as a double. A missing value gives 0.
double number(const QJsonValue &value)
{
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

} // namespace

// Gives the first stream of that type, or null when there is none. The pointer goes into the
// streams vector, so it is good only while this ProbedMovie lives and the vector is left
// unchanged.
const ProbedStream *ProbedMovie::stream(const QString &type) const
{
    for (const ProbedStream &candidate : streams) {
        if (candidate.type == type)
            return &candidate;
    }
    return nullptr;
}

// A failed run returns early, with valid still false and the tool's message in error.
ProbedMovie probeMovie(const QString &path)
{
    ProbedMovie movie;
    const QByteArray json = runTool(QStringLiteral("ffprobe"),
                                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                                     QStringLiteral("-show_streams"), QStringLiteral("-show_format"),
                                     QStringLiteral("-of"), QStringLiteral("json"), path},
                                    &movie.error);
    if (json.isEmpty())
        return movie;
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject format = root.value(QLatin1String("format")).toObject();
    movie.format = format.value(QLatin1String("format_name")).toString();
    movie.duration = number(format.value(QLatin1String("duration")));
    // A brand is four characters padded with spaces ("qt  "), so it is trimmed to let callers
    // compare with "qt".
    movie.majorBrand =
        format.value(QLatin1String("tags")).toObject().value(QLatin1String("major_brand")).toString().trimmed();
    for (const QJsonValue &value : root.value(QLatin1String("streams")).toArray()) {
        const QJsonObject object = value.toObject();
        ProbedStream stream;
        stream.type = object.value(QLatin1String("codec_type")).toString();
        stream.codec = object.value(QLatin1String("codec_name")).toString();
        stream.pixelFormat = object.value(QLatin1String("pix_fmt")).toString();
        stream.profile = object.value(QLatin1String("profile")).toString();
        // An untagged stream may lack the colour field altogether. Filling in "unknown" gives
        // tests a single value to compare with, whether the field is missing or says so itself.
        const auto tag = [&object](const char *key) {
            const QString value = object.value(QLatin1String(key)).toString();
            return value.isEmpty() ? QStringLiteral("unknown") : value;
        };
        stream.colorPrimaries = tag("color_primaries");
        stream.colorTransfer = tag("color_transfer");
        stream.colorSpace = tag("color_space");
        stream.width = object.value(QLatin1String("width")).toInt();
        stream.height = object.value(QLatin1String("height")).toInt();
        // nb_read_frames is there because of -count_frames. ffprobe writes it as a string, like
        // sample_rate, and toInt() on the JSON value itself would give 0, hence the step through
        // toString().
        stream.frames = object.value(QLatin1String("nb_read_frames")).toString().toInt();
        stream.frameRate = object.value(QLatin1String("r_frame_rate")).toString();
        stream.sampleRate = object.value(QLatin1String("sample_rate")).toString().toInt();
        stream.channels = object.value(QLatin1String("channels")).toInt();
        stream.duration = number(object.value(QLatin1String("duration")));
        movie.streams.append(stream);
    }
    movie.valid = true;
    return movie;
}

// csv=p=0 leaves out the section name, so a line is just a time such as 0.033333. A failed run
// gives an empty list.
QVector<double> probeVideoFrameTimes(const QString &path)
{
    const QByteArray text = runTool(QStringLiteral("ffprobe"),
                                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                     QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                     QStringLiteral("frame=pts_time"), QStringLiteral("-of"),
                                     QStringLiteral("csv=p=0"), path},
                                    nullptr);
    QVector<double> times;
    for (const QByteArray &line : text.split('\n')) {
        // The output ends with a newline, so the last piece of the split is empty; converted, it
        // would count as one more frame at 0 s.
        if (!line.trimmed().isEmpty())
            times.append(line.trimmed().toDouble());
    }
    return times;
}

// Mapping 0:v:0 keeps the sound out, so each data line stands for one picture.
QStringList decodedFrameHashes(const QString &path)
{
    const QByteArray text =
        runTool(QStringLiteral("ffmpeg"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-map"),
                 QStringLiteral("0:v:0"), QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-")},
                nullptr);
    // "stream, dts, pts, duration, size, hash" a frame; comment lines start with '#'.
    QStringList hashes;
    // The hash is what follows the last comma: "0, 3, 3, 1, 3456, ab12" gives "ab12".
    for (const QByteArray &line : text.split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            hashes.append(QString::fromLatin1(line.mid(line.lastIndexOf(',') + 1).trimmed()));
    }
    return hashes;
}

// Nearest-neighbour scaling mixes no pixels, so hard edges and alpha steps stay as sharp as the
// decoder gave them.
QVector<QImage> decodeMovieFrames(const QString &path, int width, int height, int maxFrames)
{
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path};
    // Zero or less means no limit. The option stands after -i because it limits the output.
    if (maxFrames > 0)
        arguments << QStringLiteral("-frames:v") << QString::number(maxFrames);
    arguments << QStringLiteral("-vf") << QStringLiteral("scale=%1:%2:flags=neighbor").arg(width).arg(height)
              << QStringLiteral("-pix_fmt") << QStringLiteral("rgba") << QStringLiteral("-f")
              << QStringLiteral("rawvideo") << QStringLiteral("-");
    const QByteArray raw = runTool(QStringLiteral("ffmpeg"), arguments, nullptr);
    // Raw RGBA has no headers or separators, so frames are cut by size alone: 64 x 36 takes 64 *
    // 36 * 4 = 9216 bytes, and 27648 bytes are three frames.
    const int frameBytes = width * height * 4;
    QVector<QImage> frames;
    // An incomplete frame at the end is left out, and empty output from a failed run gives no
    // images.
    for (int offset = 0; offset + frameBytes <= raw.size(); offset += frameBytes) {
        QImage image(width, height, QImage::Format_RGBA8888);
        // The rows are packed in the raw data, while scanLine() says where the image keeps each of
        // its own, so they are copied one at a time.
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), raw.constData() + offset + y * width * 4, size_t(width) * 4);
        frames.append(image);
    }
    return frames;
}

// Averages x over the pixels whose three channels are all above 200, which leaves lossy coding
// some room below 255. The blue background has hardly any red or green and stays out. A square
// over columns 10 to 13 gives 46 / 4 = 11.5, whatever its height.
double whiteSquareCentre(const QImage &frame)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200) {
                sum += x;
                ++count;
            }
        }
    }
    // A mean of columns cannot be below 0, so -1 is free to mean that no square was found.
    return count ? sum / count : -1;
}

// Each early return leaves m_valid false, so callers must check isValid() first. The loader is
// made before the segments because image segments take a pointer to it. The segment ids are 1 for
// the background or clip, 2 for the square, 3 for the tone and 4 for the title; waitLoaded() finds
// segments by them.
ExportScene::ExportScene(int width, int height, double seconds, Sound sound, Background background,
                         const QString &clipName)
{
    // Without a temporary directory, composition() and loader() return null.
    if (!m_dir.isValid())
        return;
    m_loader = std::make_unique<AVImageLoader>();
    m_composition = std::make_unique<AVComposition>(width, height, 44100, 2);
    m_composition->setBackgroundColor(background == Transparent ? AVColor{0, 0, 0, 0} : AVColor{0, 0, 0, 1});
    m_composition->setSize(width, height, 1);

    // A 16:9 picture fills the output; transparent exports get one whose right half is red at half alpha and
    // whose left half is empty.
    QImage back(160, 90, QImage::Format_ARGB32);
    if (background == Transparent) {
        back.fill(Qt::transparent);
        QPainter painter(&back);
        painter.fillRect(80, 0, 80, 90, QColor(255, 0, 0, 128));
    } else {
        back.fill(QColor(0, 0, 255));
    }
    if (background == ClipAndTitle) {
        const QString clip = KlzTest::fixturePath(clipName);
        if (clip.isEmpty())
            return;
        m_composition->addSegment(new AVVideoSegment(clip.toUtf8().constData(), width, height, width, 0, 0.0, 0.0,
                                                     seconds),
                                  1);
        if (!waitLoaded(1))
            return;
    } else {
        const QByteArray backPath = writePicture(QStringLiteral("back.png"), back).toUtf8();
        m_composition->addSegment(
            new AVImageSegment(width, height, 0, seconds, backPath.constData(), m_loader.get()), 1);
    }

    // The transparent scene has no white square, so squareMotionError() reports an error for its
    // frames.
    if (background != Transparent) {
        QImage square(16, 9, QImage::Format_ARGB32);
        square.fill(Qt::white);
        const QByteArray squarePath = writePicture(QStringLiteral("square.png"), square).toUtf8();
        auto *moving = new AVImageSegment(width, height, 0, seconds, squarePath.constData(), m_loader.get());
        moving->setScale(0.1f, 0.1f);
        // Position runs linearly from -0.4 to 0.4, passing 0 half way. squareMotionError() depends
        // on this: any other easing would bend the path and look like misplaced frames.
        auto *move = new AVTransitionSet(1, 0.0, 1.0);
        move->setEasing(AVEasing_Linear);
        move->setPositionBegin(-0.4f, 0.0f);
        move->setPositionEnd(0.4f, 0.0f);
        moving->addTransitionSet(move);
        m_composition->addSegment(moving, 2);
    }
    if (background == ClipAndTitle) {
        auto *title = new AVTextSegment("Klipzar", width, height / 2, width, height, 0.0, seconds);
        title->setFontNameStyle("DejaVu Sans", "");
        m_composition->addSegment(title, 4);
    }

    // WithDisabledTone still adds and loads the tone but switches it off, so the export meets a
    // sound segment that is present and not enabled.
    if (sound != WithoutSound) {
        const QString tone = KlzTest::fixturePath(QStringLiteral("tone_440_660_44100_stereo.wav"));
        if (tone.isEmpty())
            return;
        auto *audio = new AVAudioSegment(tone.toUtf8().constData(), 44100, 2, 0.0, 0.0, seconds);
        audio->setEnabled(sound != WithDisabledTone);
        m_composition->addSegment(audio, 3);
        // The sound must have loaded before an export looks for it.
        if (!waitLoaded(3))
            return;
    }
    // The clip and the tone were waited for above; the pictures were not.
    m_valid = true;
}

// Polls every 5 ms for up to 10 s. It sleeps without processing events, so the load cannot depend
// on this thread's event loop. An unknown id gives false; otherwise the answer is whether the
// status is 0 once the wait ends.
bool ExportScene::waitLoaded(int id)
{
    AVSegment *segment = m_composition->findSegment(id);
    QElapsedTimer waited;
    waited.start();
    while (segment && segment->loadStatus() == AVSegment_StatusNotLoaded && waited.elapsed() < 10000)
        QThread::msleep(5);
    return segment && segment->loadStatus() == 0;
}

// The loader is stopped first but deleted last, because the composition's image segments were
// given its raw pointer. m_dir is declared before both and so goes after them, which keeps the
// picture files in place until then. The loader is null if the constructor returned early.
ExportScene::~ExportScene()
{
    if (m_loader)
        m_loader->stop(true);
    m_composition.reset();
    m_loader.reset();
}

// The suffix of the name picks the format; PNG keeps the alpha that the transparent background
// needs.
QString ExportScene::writePicture(const QString &name, const QImage &image)
{
    const QString path = m_dir.filePath(name);
    image.save(path);
    return path;
}

// The scene keeps ownership of its composition and loader, so it must stay alive as long as the
// exporter uses them. Nothing is started here.
std::unique_ptr<AVExporter> makeSceneExporter(ExportScene &scene, int width, int height, int codec, bool alpha,
                                              AVExporterPath path, const QString &output, int rate)
{
    auto exporter = std::make_unique<AVExporter>(width, height, 4000000, rate, codec, alpha, 44100, 2, 128000,
                                                 output.toUtf8().constData());
    exporter->setComposition(scene.composition());
    exporter->setImageLoader(scene.loader());
    exporter->setPath(path);
    return exporter;
}

bool exportsSuccessfully(AVExporter *exporter, int timeoutMs)
{
    // The recorder has to be registered before start(), or an early event, even Finished, could be
    // missed and the wait would run into its timeout.
    ExportRecorder recorder(exporter);
    exporter->start();
    return recorder.waitFinished(timeoutMs) && recorder.finishedValue() == 0.0;
}

QString squareMotionError(const QVector<QImage> &frames, double tolerance)
{
    // Two frames always lie on the line through themselves; only a third can be off it.
    if (frames.size() < 3)
        return QStringLiteral("only %1 frames").arg(frames.size());
    const double first = whiteSquareCentre(frames.first());
    const double last = whiteSquareCentre(frames.last());
    // A first frame without a square is caught by first < 0; a last frame without one gives -1 and
    // so fails last <= first.
    if (first < 0 || last <= first)
        return QStringLiteral("the square does not move right (%1 -> %2)").arg(first).arg(last);
    for (int n = 0; n < frames.size(); ++n) {
        // With 31 frames, the first centre at 10 and the last at 70, frame 15 is expected at 10 +
        // 60 * 15 / 30 = 40.
        const double expected = first + (last - first) * n / (frames.size() - 1);
        const double seen = whiteSquareCentre(frames.at(n));
        if (std::abs(seen - expected) > tolerance)
            return QStringLiteral("frame %1: square at %2, expected %3").arg(n).arg(seen).arg(expected);
    }
    return QString();
}

// The exporter gets this object's address, so the recorder must outlive the last callback.
// m_started is set before the registration, since the first event already needs it.
ExportRecorder::ExportRecorder(AVExporter *exporter)
    : m_exporter(exporter), m_started(QDateTime::currentMSecsSinceEpoch())
{
    exporter->setCallback(&ExportRecorder::callback, this);
}

void ExportRecorder::callback(AVExporter *, int event, void *user, double value)
{
    auto *self = static_cast<ExportRecorder *>(user);
    {
        QMutexLocker locker(&self->m_lock);
        self->m_events.append(
            Event{event, value, double(QDateTime::currentMSecsSinceEpoch() - self->m_started) / 1000.0});
    }
    // The sleep comes after the lock is released; inside it, events() on the waiting thread would
    // be held up for the whole delay. The delay is atomic because one thread sets it while another
    // reads it here.
    if (event == AVExporter_Msg_Progress && self->m_progressDelayMs > 0)
        QThread::msleep(unsigned(self->m_progressDelayMs.load()));
}

// Hands out a copy taken under the lock, so callers can walk through it while the callback goes on
// appending.
QVector<ExportRecorder::Event> ExportRecorder::events() const
{
    QMutexLocker locker(&m_lock);
    return m_events;
}

QVector<double> ExportRecorder::values(int code) const
{
    QVector<double> result;
    for (const Event &event : events()) {
        if (event.code == code)
            result.append(event.value);
    }
    return result;
}

// 1e9 means that no Finished has come, so a comparison with 0 (success) fails for an export that
// never ended.
double ExportRecorder::finishedValue() const
{
    const QVector<double> finished = values(AVExporter_Msg_Finished);
    return finished.isEmpty() ? 1e9 : finished.last();
}

bool ExportRecorder::waitFinished(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (values(AVExporter_Msg_Finished).isEmpty()) {
        if (timer.elapsed() > timeoutMs) {
            // After cancelling, the exporter gets up to 30 s more to report Finished, so that it
            // is not torn down in mid-run. The answer stays false even if Finished comes then.
            m_exporter->cancel();
            QElapsedTimer grace;
            grace.start();
            while (values(AVExporter_Msg_Finished).isEmpty() && grace.elapsed() < 30000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // The surface is deleted through this thread's event loop after Finished.
    QCoreApplication::processEvents();
    return true;
}

bool ExportRecorder::waitProgress(int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The count is checked before the end of the export, so one that finished with enough reports
    // still gives true. Finished with too few ends the wait at once instead of using up the
    // timeout.
    while (values(AVExporter_Msg_Progress).size() < count) {
        if (timer.elapsed() > timeoutMs || !values(AVExporter_Msg_Finished).isEmpty())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}
