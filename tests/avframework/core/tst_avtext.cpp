/*
 * Checks the keyed Base64 conversion of bytes to text and back, and the plain Base64 decoder under
 * its strict and lenient rules. Calls come in pairs: one with a null output returns the size, the
 * next writes into a buffer of that size and must return the same number. The decoding tests use
 * buffers longer than the capacity they announce and filled with a guard byte. A write past the
 * end, or by a call that was refused, therefore shows up as a changed byte.
 */
#include "avframework/core/avtext.h"
#include "tests/testkit/testmain.h"

#include <QByteArray>
#include <QTest>

namespace {

const uint8_t kTestKey[AVText_KeySize] = {0x01, 0x80, 0xff, 0x5a};

// Guard bytes after the announced size catch any write past the capacity.
constexpr char kGuard = char(0xcc);

// Returns the whole buffer, capacity plus 16 guard bytes, and not just the decoded part, so that
// callers can inspect the tail. The decoder's return value, a size or an error code, goes to
// result.
QByteArray descramble(const QByteArray &text, int capacity, const uint8_t *key, int *result)
{
    QByteArray out(capacity + 16, kGuard);
    *result = AVText_Descramble(text.constData(), text.size(), reinterpret_cast<uint8_t *>(out.data()), capacity, key);
    return out;
}

} // namespace

class TestAVText : public QObject
{
    Q_OBJECT

private slots:
    void sizeQueryIsExact_data();
    void sizeQueryIsExact();
    void decodingWritesExactlyTheAnnouncedSize_data();
    void decodingWritesExactlyTheAnnouncedSize();
    void hostileTextIsRejectedWithoutWriting_data();
    void hostileTextIsRejectedWithoutWriting();
    void tooSmallOutputIsRefusedWithoutWriting();
    void theTwoRulesReadUncleanTextTheirOwnWay_data();
    void theTwoRulesReadUncleanTextTheirOwnWay();
    void scrambleRoundTripsEveryLengthAndKey_data();
    void scrambleRoundTripsEveryLengthAndKey();
    void scrambledTextIsPlainBase64OfTheXoredBytes();
    void scrambleRefusesTooSmallOutput();
};

void TestAVText::sizeQueryIsExact_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");

    QTest::newRow("four characters") << QByteArray("QUJD") << 3;
    QTest::newRow("one pad") << QByteArray("QUI=") << 2;
    QTest::newRow("two pads") << QByteArray("QQ==") << 1;
    QTest::newRow("two characters unpadded") << QByteArray("QQ") << 1;
    QTest::newRow("three characters unpadded") << QByteArray("QUI") << 2;
    // The explicit length 5 takes in the literal's terminator, as happens when a caller passes the
    // size of a char array; a NUL at the end adds nothing to the size.
    QTest::newRow("trailing NUL is not a character") << QByteArray("QUJD", 5) << 3;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("only NUL") << QByteArray("", 1) << 0;
    // Two full groups give 3 + 3 bytes and "SA==" gives 1, so 7; the breaks and the blank count
    // neither as digits nor as padding.
    QTest::newRow("line breaks are skipped") << QByteArray("QUJD\nRUZH\r\n SA==\n") << 7;
    QTest::newRow("blank between pads") << QByteArray("QQ= =") << 1;
}

void TestAVText::sizeQueryIsExact()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    QCOMPARE(AVText_Descramble(text.constData(), text.size(), nullptr, 0, nullptr), size);
}

void TestAVText::decodingWritesExactlyTheAnnouncedSize_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("plain");

    // With the all-zero key the scramble is the identity, so these are the published Base64 vectors.
    QTest::newRow("f") << QByteArray("Zg==") << QByteArray("f");
    QTest::newRow("fo") << QByteArray("Zm8=") << QByteArray("fo");
    QTest::newRow("foo") << QByteArray("Zm9v") << QByteArray("foo");
    // Six digits without padding: the first four give 3 bytes and the last two give 1, so 4 in
    // all.
    QTest::newRow("foob unpadded") << QByteArray("Zm9vYg") << QByteArray("foob");
    QTest::newRow("fooba unpadded") << QByteArray("Zm9vYmE") << QByteArray("fooba");
    QTest::newRow("foobar wrapped") << QByteArray("Zm9v\nYmFy\n") << QByteArray("foobar");
    // The digits + and / stand for 62 and 63, the last two of the alphabet: 111110 111111 111110
    // 111111 regroups to fb ff bf.
    QTest::newRow("all sextets") << QByteArray("+/+/") << QByteArray("\xfb\xff\xbf");
}

void TestAVText::decodingWritesExactlyTheAnnouncedSize()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, plain);
    const uint8_t zeroKey[AVText_KeySize] = {0, 0, 0, 0};

    const int announced = AVText_Descramble(text.constData(), text.size(), nullptr, 0, zeroKey);
    // Compared before the size is used: a failed QCOMPARE leaves the function, so an error code
    // never becomes a buffer length.
    QCOMPARE(announced, plain.size());
    int written = 0;
    const QByteArray out = descramble(text, announced, zeroKey, &written);
    QCOMPARE(written, announced);
    QCOMPARE(out.left(written), plain);
    QCOMPARE(out.mid(written), QByteArray(16, kGuard));
}

void TestAVText::hostileTextIsRejectedWithoutWriting_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("character above z") << QByteArray("QU{D");
    QTest::newRow("minus sign") << QByteArray("QU-D");
    // The length is given because the literal holds a NUL. Unlike a NUL at the end, one with text
    // after it makes the text invalid.
    QTest::newRow("NUL inside") << QByteArray("QU\0D", 4);
    // The literal is split because D is a hex digit and would otherwise be read as part of the
    // \xe9 escape.
    QTest::newRow("high byte") << QByteArray("QU\xe9" "D");
    QTest::newRow("data after padding") << QByteArray("QQ==QUJD");
    QTest::newRow("pad in the middle") << QByteArray("QU=D");
    QTest::newRow("three pads") << QByteArray("QQ===");
    QTest::newRow("pad after a full group") << QByteArray("QUJD=");
    // Four digits form a group and the fifth is left alone with 6 bits, too few for a byte.
    QTest::newRow("single dangling character") << QByteArray("QUJDR");
    QTest::newRow("only padding") << QByteArray("==");
    QTest::newRow("wrong padding count") << QByteArray("QUI==");
}

// The size query must refuse the text just as the decoding call does. A capacity of 64 is ample
// for these rows, so the refusal cannot come from lack of room. All 80 bytes must stay untouched,
// even where a valid group precedes the bad part, as in "QUJD=": the text has to be judged before
// the first byte is written.
void TestAVText::hostileTextIsRejectedWithoutWriting()
{
    QFETCH(QByteArray, text);
    QCOMPARE(AVText_Descramble(text.constData(), text.size(), nullptr, 0, nullptr), int(AVText_ErrorInvalid));
    int result = 0;
    const QByteArray out = descramble(text, 64, nullptr, &result);
    QCOMPARE(result, int(AVText_ErrorInvalid));
    QCOMPARE(out, QByteArray(64 + 16, kGuard));
}

void TestAVText::tooSmallOutputIsRefusedWithoutWriting()
{
    const QByteArray text("Zm9vYmFy");
    int result = 0;
    // Eight digits decode to 6 bytes and only 5 are offered. The call reports the shortage with
    // its own error code and does not write the part that would fit.
    const QByteArray out = descramble(text, 5, nullptr, &result);
    QCOMPARE(result, int(AVText_ErrorCapacity));
    QCOMPARE(out, QByteArray(5 + 16, kGuard));
}

// One decoder, two readings: our own texts are refused when unclean, texts of others are read as far as they go.
// "invalid" marks a refusal.
void TestAVText::theTwoRulesReadUncleanTextTheirOwnWay_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("strict");
    QTest::addColumn<QByteArray>("lenient");
    const QByteArray invalid("invalid");
    QTest::newRow("clean") << QByteArray("Zm9vYmFy") << QByteArray("foobar") << QByteArray("foobar");
    QTest::newRow("wrapped") << QByteArray("Zm9v\n YmFy") << QByteArray("foobar") << QByteArray("foobar");
    QTest::newRow("padded") << QByteArray("Zm8=") << QByteArray("fo") << QByteArray("fo");
    QTest::newRow("foreign character") << QByteArray("Zm9v*YmFy") << invalid << QByteArray("foobar");
    // The lenient rule stops at the first padding, so the group after it is ignored; the strict
    // rule refuses the whole text.
    QTest::newRow("data after padding") << QByteArray("Zg==Zm9v") << invalid << QByteArray("f");
    // Here the lenient rule yields less than the strict one: it drops the two digits that lack
    // their padding, while strict decodes them to the last "b".
    QTest::newRow("unpadded short group") << QByteArray("Zm9vYg") << QByteArray("foob") << QByteArray("foo");
    QTest::newRow("lone last digit") << QByteArray("Zm9vY") << invalid << QByteArray("foo");
    QTest::newRow("lone digit before padding") << QByteArray("Zm9vY=") << invalid << QByteArray("foo");
    QTest::newRow("only padding") << QByteArray("==") << invalid << QByteArray("");
}

void TestAVText::theTwoRulesReadUncleanTextTheirOwnWay()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, strict);
    QFETCH(QByteArray, lenient);
    // Runs the size query and then the decoding, and folds each outcome into one byte array to
    // compare with the row. A wrong return value or a touched guard byte yields a text that no row
    // expects, so it fails the comparison too.
    const auto decode = [&text](AVText_Base64Rule rule) {
        const int size = AVText_DecodeBase64(text.constData(), text.size(), nullptr, 0, rule);
        if (size < 0)
            return QByteArray("invalid");
        QByteArray out(size + 16, kGuard);
        const int written =
            AVText_DecodeBase64(text.constData(), text.size(), reinterpret_cast<uint8_t *>(out.data()), size, rule);
        if (written != size || out.mid(size) != QByteArray(16, kGuard))
            return QByteArray("wrote other than announced");
        return out.left(size);
    };
    QCOMPARE(decode(AVText_Base64Strict), strict);
    QCOMPARE(decode(AVText_Base64Lenient), lenient);
}

void TestAVText::scrambleRoundTripsEveryLengthAndKey_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("builtInKey");
    // Lengths 0 to 7 meet each remainder modulo 3, hence each form of padding, and 255 to 257 lie
    // around the point where a one-byte counter would wrap.
    for (int length : {0, 1, 2, 3, 4, 5, 6, 7, 255, 256, 257}) {
        QTest::addRow("%d bytes, built-in key", length) << length << true;
        QTest::addRow("%d bytes, own key", length) << length << false;
    }
}

void TestAVText::scrambleRoundTripsEveryLengthAndKey()
{
    QFETCH(int, length);
    QFETCH(bool, builtInKey);
    const uint8_t *key = builtInKey ? nullptr : kTestKey;
    QByteArray plain(length, '\0');
    // The factor 37 is odd, so the sequence passes through all 256 values before it repeats; the
    // rows of 256 and 257 bytes hold the full set.
    for (int i = 0; i < length; ++i)
        plain[i] = char((i * 37 + 11) & 0xff); // every byte value, NUL included

    const auto *bytes = reinterpret_cast<const uint8_t *>(plain.constData());
    const int needed = AVText_Scramble(bytes, length, nullptr, 0, key);
    // Each started group of 3 bytes costs 4 characters, padding included: 4 bytes give (4 + 2) / 3
    // * 4 = 8, and 0 bytes give 0.
    QCOMPARE(needed, (length + 2) / 3 * 4);
    QByteArray text(needed, '\0');
    QCOMPARE(AVText_Scramble(bytes, length, text.data(), text.size(), key), needed);

    int written = 0;
    const QByteArray out = descramble(text, length, key, &written);
    QCOMPARE(written, length);
    QCOMPARE(out.left(length), plain);
    QCOMPARE(out.mid(length), QByteArray(16, kGuard));
}

// A round trip alone would also pass if both directions shared the same mistake. Here the expected
// text is built independently, by XORing each byte with the key byte at its index modulo the key
// size and encoding with Qt, which fixes the format itself.
void TestAVText::scrambledTextIsPlainBase64OfTheXoredBytes()
{
    const QByteArray plain("void main() {}\n");
    QByteArray xored = plain;
    for (int i = 0; i < xored.size(); ++i)
        xored[i] = char(xored[i] ^ kTestKey[i % AVText_KeySize]);

    QByteArray text(AVText_Scramble(reinterpret_cast<const uint8_t *>(plain.constData()), plain.size(), nullptr, 0,
                                    kTestKey),
                    '\0');
    AVText_Scramble(reinterpret_cast<const uint8_t *>(plain.constData()), plain.size(), text.data(), text.size(),
                    kTestKey);
    QCOMPARE(text, xored.toBase64());

    // A scrambled text is unreadable: no plain word survives the key.
    QVERIFY(!QByteArray::fromBase64(text).contains("main"));
}

void TestAVText::scrambleRefusesTooSmallOutput()
{
    const uint8_t data[4] = {1, 2, 3, 4};
    QByteArray out(16, kGuard);
    // Four bytes need 8 characters, so 7 is one short; not even the first complete group may be
    // written.
    QCOMPARE(AVText_Scramble(data, 4, out.data(), 7, nullptr), int(AVText_ErrorCapacity));
    QCOMPARE(out, QByteArray(16, kGuard));
}

KLZ_TEST_GUILESS_MAIN(TestAVText)
#include "tst_avtext.moc"
