/*
 * Follows shader text from its plain source through the host tool that scrambles it and back
 * through descrambleShaderText. One test reads the copy embedded as a Qt resource and compares it
 * with the source; the others run the tool as a child process and judge it by exit code, error
 * output and the file it leaves. No GL context is needed.
 */
#include "tests/avframework/gl/shadertext.h"
#include "tests/testkit/testmain.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The shader source kept in the repository and the host tool that scrambled it; both come from the build.
#ifndef KLZ_ROUNDTRIP_SHADER
#error "KLZ_ROUNDTRIP_SHADER must name the plain shader that the test resource was built from"
#endif
#ifndef KLZ_SHADERSCRAMBLE
#error "KLZ_SHADERSCRAMBLE must name the klz_shaderscramble executable"
#endif

namespace {

// An unreadable file and an empty one both give an empty array, so callers must rule that out
// where it matters.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Returns the tool's exit code, or -1 if it did not start, crashed or ran past 30 seconds. On a
// failed wait the errors argument is left as it was.
int runTool(const QStringList &arguments, QByteArray *errors = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral(KLZ_SHADERSCRAMBLE), arguments);
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        // Waits again so that the killed process is gone before QProcess is destroyed.
        tool.waitForFinished(5000);
        return -1;
    }
    if (errors)
        *errors = tool.readAllStandardError();
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

} // namespace

class TestShaderResources : public QObject
{
    Q_OBJECT

private slots:
    void resourceFromStaticLibraryDecodesToTheRepositorySource();
    void toolOutputIsWrappedAndRoundTripsArbitraryBytes();
    void toolReportsMissingInputWithoutCreatingOutput();
    void toolRejectsWrongArguments();
};

void TestShaderResources::resourceFromStaticLibraryDecodesToTheRepositorySource()
{
    const QByteArray plain = readAll(QStringLiteral(KLZ_ROUNDTRIP_SHADER));
    // Without this, a wrong path would give an empty text to compare against.
    QVERIFY(!plain.isEmpty());

    QFile resource(QStringLiteral(":/shaders/shaders/roundtrip.glsl"));
    QVERIFY2(resource.open(QIODevice::ReadOnly), "the shader resource of the static library was not linked in");
    const QByteArray stored = resource.readAll();
    QVERIFY(!stored.contains("main")); // stored scrambled, not plainly

    int result = 0;
    QCOMPARE(descrambleShaderText(stored, &result), plain);
    QCOMPARE(result, plain.size());
}

void TestShaderResources::toolOutputIsWrappedAndRoundTripsArbitraryBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray plain;
    // Runs through all 256 byte values, zero included, more than three times.
    for (int i = 0; i < 1000; ++i)
        plain.append(char(i & 0xff));
    const QString input = dir.filePath(QStringLiteral("in.bin"));
    const QString output = dir.filePath(QStringLiteral("out.txt"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(plain);
    file.close();

    QCOMPARE(runTool({input, output}), 0);
    const QByteArray text = readAll(output);
    // The limit of 76 does not count the newline, which split removes.
    for (const QByteArray &line : text.split('\n'))
        QVERIFY(line.size() <= 76);
    QVERIFY(text.endsWith('\n'));
    QVERIFY(!QFile::exists(output + QStringLiteral(".partial")));

    int result = 0;
    QCOMPARE(descrambleShaderText(text, &result), plain);
}

void TestShaderResources::toolReportsMissingInputWithoutCreatingOutput()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(QStringLiteral("out.txt"));
    QByteArray errors;
    // Code 2 stands for an input that cannot be read, unlike the 1 for wrong arguments.
    QCOMPARE(runTool({dir.filePath(QStringLiteral("missing.glsl")), output}, &errors), 2);
    QVERIFY(errors.contains("missing.glsl"));
    QVERIFY(!QFile::exists(output));
}

void TestShaderResources::toolRejectsWrongArguments()
{
    QByteArray errors;
    QCOMPARE(runTool({QStringLiteral("only-one")}, &errors), 1);
    QVERIFY(errors.contains("usage"));
}

KLZ_TEST_GUILESS_MAIN(TestShaderResources)
#include "tst_shaderresources.moc"
