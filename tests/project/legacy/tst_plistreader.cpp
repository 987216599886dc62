// The legacy property-list reader against hand-made binary and XML property lists. Binary lists come from the
// small writer below, which lays raw objects one after another exactly as given, so that a test can put any byte
// anywhere, including where a sound writer never would.

#include "project/legacy/plistreader.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

#include <cstdlib>
#include <ctime>
#include <sstream>

using Plist::Array;
using Plist::Data;
using Plist::Date;
using Plist::Dictionary;
using Plist::Reference;

namespace {

// "bplist00", the objects in order, an offset table of offsetSize-byte big-endian entries, and the trailer.
struct BinaryPlist
{
    // An object's position in this list is the number by which other objects refer to it.
    QList<QByteArray> objects;
    // Offsets that need more bytes than this lose their high ones, so a list whose objects start
    // beyond offset 255 must ask for 2.
    int offsetSize = 1;
    // Only announced in the trailer: build() does not touch the references inside objects, which
    // the test must write in this same width.
    int referenceSize = 1;

    int add(const QByteArray &object)
    {
        objects.append(object);
        return objects.size() - 1;
    }

    // For the single object 09 the result is 42 bytes: the header at 0, the object at 8, a
    // one-byte offset table at 9 holding 08, and the trailer from 10 on.
    QByteArray build() const
    {
        QByteArray bytes("bplist00");
        QList<quint64> offsets;
        for (const QByteArray &object : objects) {
            // Taken before the object is appended, so it is the position of the object's marker
            // byte.
            offsets.append(quint64(bytes.size()));
            bytes.append(object);
        }
        const quint64 tablePosition = quint64(bytes.size());
        for (quint64 offset : offsets)
            bytes.append(bigEndian(offset, offsetSize));
        // Bytes 16 to 23, the number of the root object, stay zero; that is why object 0 is the
        // root in these lists.
        QByteArray trailer(32, '\0');
        trailer[6] = char(offsetSize);
        trailer[7] = char(referenceSize);
        // The object count fills bytes 8 to 15, and the position of the offset table fills bytes
        // 24 to 31 below.
        trailer.replace(8, 8, bigEndian(quint64(objects.size()), 8));
        trailer.replace(24, 8, bigEndian(tablePosition, 8));
        return bytes + trailer;
    }

    // Writes from the last byte backwards and stops once the value is used up, leaving leading
    // zeros: 258 in two bytes is 01 02. In one byte it would be 02, as higher bytes that do not
    // fit are dropped.
    static QByteArray bigEndian(quint64 value, int width)
    {
        QByteArray field(width, '\0');
        for (int i = width - 1; i >= 0 && value; --i, value >>= 8)
            field[i] = char(value & 0xff);
        return field;
    }
};

// Test objects are spelled as marker and content: "516b" is the marker 51, a text of one byte,
// followed by 6b, the letter k.
QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// One object as the whole list: the root is always object 0.
boost::any parseSingle(const QByteArray &object)
{
    BinaryPlist plist;
    plist.add(object);
    // Kept in a variable because the parser is given a bare pointer into it.
    const QByteArray bytes = plist.build();
    return Plist::parsePropertyList(bytes.constData(), std::size_t(bytes.size()));
}

boost::any parseBytes(const QByteArray &bytes)
{
    return Plist::parsePropertyList(bytes.constData(), std::size_t(bytes.size()));
}

// Wraps a body in the usual declaration, document type and "plist" element, so that a test spells
// out just the value it is about.
QByteArray xmlPlist(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n"
        + body + "\n</plist>\n";
}

// Turns a failure into its message. Catching std::exception takes in the reader's own errors as
// well as those of the text conversion, which have another type.
QString failureOf(const QByteArray &bytes)
{
    try {
        parseBytes(bytes);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    // A text that matches no expected message, so input wrongly accepted shows up as such in the
    // comparison.
    return QStringLiteral("<no failure>");
}

template<typename T>
T as(const boost::any &value)
{
    // The pointer form of any_cast gives null for another type instead of throwing, and it
    // converts nothing: an integer is not accepted where a bool is asked for.
    const T *typed = boost::any_cast<T>(&value);
    if (!typed)
        throw std::runtime_error(std::string("value is not of the expected kind, it holds ") + value.type().name());
    // Returned by value, so callers may pass a temporary straight from the parser.
    return *typed;
}

// Runs the parse with TZ set to a zone, restoring the process's zone afterwards.
class TimeZoneScope
{
public:
    // The old value is saved before the body changes it. Whether there was one is kept apart,
    // because qgetenv() gives an empty result both for an empty and for an absent variable.
    explicit TimeZoneScope(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library take up the new TZ; changing the environment alone need not reach
        // functions that already read the zone.
        tzset();
    }
    // Runs on an early return from a failed check too, so one row's zone does not leak into the
    // next.
    ~TimeZoneScope()
    {
        // An empty TZ is not the same as none, so a variable that was absent is removed again
        // rather than set to nothing.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace

// Values are checked through as(), which insists on their exact type, and most failures by their
// whole message. Rewording a message in the reader therefore breaks rows here.
class TestPlistReader : public QObject
{
    Q_OBJECT

private slots:
    void binaryIntegersAreUnsignedBelowEightBytes_data();
    void binaryIntegersAreUnsignedBelowEightBytes();
    void binaryScalarsKeepTheirKind();
    void binaryTextsAndData_data();
    void binaryTextsAndData();
    void binaryUtf16LoneSurrogateFailsTheConversion();
    void binaryDictionaryDropsPairsWithNonTextKeys();
    void binaryArrayLeavesOutMembersThatFail();
    void binaryMarkersThatAreNotValuesFail_data();
    void binaryMarkersThatAreNotValuesFail();
    void hostileBinaryInputIsRejected_data();
    void hostileBinaryInputIsRejected();
    void sharedObjectsAreExpandedWithinBudget();
    void xmlValueKinds();
    void xmlFailuresNameTheirCause_data();
    void xmlFailuresNameTheirCause();
    void xmlBase64SkipsForeignCharactersAndStopsAtPadding_data();
    void xmlBase64SkipsForeignCharactersAndStopsAtPadding();
    void datesDoNotDependOnTheTimeZone_data();
    void datesDoNotDependOnTheTimeZone();
    void dateFieldsOutOfRangeAreRejected();
    void emptyInputsFail();
    void streamIsReadFromItsPosition();
};

// The low half of the marker is the width as a power of two: 10 is one byte, 11 two, 12 four, 13
// eight and 14 sixteen.
void TestPlistReader::binaryIntegersAreUnsignedBelowEightBytes_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("one byte") << hex("10ff") << qint64(255);
    QTest::newRow("two bytes") << hex("11ffff") << qint64(65535);
    // This value does not fit a signed 32-bit integer; reading it as one would give -1.
    QTest::newRow("four bytes") << hex("12ffffffff") << qint64(4294967295LL);
    QTest::newRow("eight bytes, two's complement") << hex("13ffffffffffffffff") << qint64(-1);
    // The upper eight bytes, all ff, are dropped, and the lower ones hold 0x0102, which is 256 + 2
    // = 258.
    QTest::newRow("sixteen bytes keep the low 64 bits")
        << hex("14" "ffffffffffffffff" "0000000000000102") << qint64(258);
}

void TestPlistReader::binaryIntegersAreUnsignedBelowEightBytes()
{
    QFETCH(QByteArray, object);
    QFETCH(qint64, expected);
    // Whatever their width in the file, integers come out as 64-bit ones, so one type is asked for
    // in all rows.
    QCOMPARE(qint64(as<std::int64_t>(parseSingle(object))), expected);
}

void TestPlistReader::binaryScalarsKeepTheirKind()
{
    QCOMPARE(as<bool>(parseSingle(hex("08"))), false);
    QCOMPARE(as<bool>(parseSingle(hex("09"))), true);
    // The four-byte real is widened, not rounded anew, so the expected value must itself pass
    // through float; the double nearest to pi would differ.
    QCOMPARE(as<double>(parseSingle(hex("2240490fdb"))), double(3.14159274f));   // float
    QCOMPARE(as<double>(parseSingle(hex("23400921fb54442d18"))), 3.141592653589793); // double
    QCOMPARE(as<double>(parseSingle(hex("210102"))), 0.0);  // two-byte reals are not a width the format knows
    QVERIFY_EXCEPTION_THROWN(parseSingle(hex("2101")), Plist::Error); // ... but their bytes must still be there

    // Dates count from 2001 and are truncated to the second.
    QCOMPARE(as<Date>(parseSingle(hex("330000000000000000"))).secondsSince1970(), std::int64_t(978307200));
    // The stored number is 0.9, which truncates to 0 and so gives the same second as the date
    // above.
    QCOMPARE(as<Date>(parseSingle(hex("333feccccccccccccd"))).secondsSince1970(), std::int64_t(978307200));
    // The stored number is -86400, one day before the start of 2001.
    QCOMPARE(as<Date>(parseSingle(hex("33c0f5180000000000"))).secondsSince1970(),
             std::int64_t(978307200 - 86400));

    // References are their own kind, never integers.
    const boost::any five = parseSingle(hex("8005"));
    // Were a reference held as an integer, a converter could not tell the number 5 from a pointer
    // to object 5.
    QVERIFY(!boost::any_cast<std::int64_t>(&five));
    QCOMPARE(as<Reference>(five).index, std::int64_t(5));
    // The low half of a reference marker is its width less one: 80 has one byte and 81 two, so
    // 0100 reads as 256.
    QCOMPARE(as<Reference>(parseSingle(hex("810100"))).index, std::int64_t(256));
}

// The high half of the marker gives the kind (4 data, 5 byte text, 6 UTF-16 text) and the low half
// the count.
void TestPlistReader::binaryTextsAndData_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<bool>("isText");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ascii") << hex("53616263") << true << QByteArray("abc");
    // ff is not valid UTF-8, and the zero byte would end a C string: neither may alter or shorten
    // the text.
    QTest::newRow("bytes taken as they are") << hex("52ff00") << true << hex("ff00");
    // A low half of f means that the count follows as an integer object: 10 20 is 32.
    QTest::newRow("extended count") << (hex("5f1020") + QByteArray(32, 'x')) << true << QByteArray(32, 'x');
    QTest::newRow("two-byte extended count") << (hex("5f110100") + QByteArray(256, 'y')) << true
                                             << QByteArray(256, 'y');
    // The count is in 16-bit units, not bytes or characters: two units, d83d and de00, form one
    // character, which takes four bytes in UTF-8.
    QTest::newRow("utf-16 surrogate pair") << hex("62d83dde00") << true << hex("f09f9880");
    // The literal is split because a hex escape takes in all hex digits after it, and the letter A
    // is one.
    QTest::newRow("utf-16 latin") << hex("6200e90041") << true << QByteArray("\xc3\xa9" "A");
    QTest::newRow("empty text") << hex("50") << true << QByteArray();
    QTest::newRow("data") << hex("4300ff10") << false << hex("00ff10");
    QTest::newRow("empty data") << hex("40") << false << QByteArray();
}

void TestPlistReader::binaryTextsAndData()
{
    QFETCH(QByteArray, object);
    QFETCH(bool, isText);
    QFETCH(QByteArray, expected);
    const boost::any value = parseSingle(object);
    if (isText) {
        const std::string text = as<std::string>(value);
        // Built from pointer and length, as the content may hold zero bytes.
        QCOMPARE(QByteArray(text.data(), int(text.size())), expected);
    } else {
        const Data data = as<Data>(value);
        QCOMPARE(QByteArray(data.data(), int(data.size())), expected);
    }
}

void TestPlistReader::binaryUtf16LoneSurrogateFailsTheConversion()
{
    // dc00 is the second half of a pair with no first half before it. The list below holds both
    // halves, but in the wrong order.
    QCOMPARE(failureOf(BinaryPlist{{hex("61dc00")}}.build()), QStringLiteral("Conversion failed"));
    QCOMPARE(failureOf(BinaryPlist{{hex("62de00d83d")}}.build()), QStringLiteral("Conversion failed"));
}

void TestPlistReader::binaryDictionaryDropsPairsWithNonTextKeys()
{
    BinaryPlist plist;
    // All key references come first, then all value references in the same order, so key 1 goes
    // with value 4, 2 with 5 and 3 with 6.
    plist.add(hex("d3" "010203" "040506")); // keys 1, 2, 3; values 4, 5, 6
    plist.add(hex("516b"));                 // "k"
    plist.add(hex("1007"));                 // an integer key: its pair is left out
    plist.add(hex("516d"));                 // "m"
    plist.add(hex("09"));
    plist.add(hex("00"));                   // never read: its key is not text
    plist.add(hex("a0"));
    const Dictionary dictionary = as<Dictionary>(parseBytes(plist.build()));
    // Three pairs were named and the one with the integer key is gone without an error.
    QCOMPARE(int(dictionary.size()), 2);
    QCOMPARE(as<bool>(dictionary.at("k")), true);
    QCOMPARE(int(as<Array>(dictionary.at("m")).size()), 0);

    // A failing value is no key-kind mismatch: it ends the read.
    BinaryPlist failing;
    // The key "k" is sound but its value is the null marker, which the reader refuses.
    failing.add(hex("d1" "01" "02"));
    failing.add(hex("516b"));
    failing.add(hex("00"));
    QCOMPARE(failureOf(failing.build()), QStringLiteral("Plist: null byte encountered, unsure how to parse"));

    // A repeated key keeps the last value.
    BinaryPlist repeated;
    // Both keys are object 1; the values are 1 and then 2, and the second one stays.
    repeated.add(hex("d2" "0101" "0203"));
    repeated.add(hex("516b"));
    repeated.add(hex("1001"));
    repeated.add(hex("1002"));
    QCOMPARE(as<std::int64_t>(as<Dictionary>(parseBytes(repeated.build())).at("k")), std::int64_t(2));
}

void TestPlistReader::binaryArrayLeavesOutMembersThatFail()
{
    BinaryPlist plist;
    // Five references to a list of five objects, numbered 0 to 4, so 9 is out of range. Of the
    // others, objects 2 and 3 cannot be read.
    plist.add(hex("a5" "01" "02" "03" "04" "09")); // the last reference names no object
    plist.add(hex("1001"));
    plist.add(hex("70"));     // unsupported marker
    plist.add(hex("61dc00")); // bad UTF-16
    plist.add(hex("1004"));
    const Array array = as<Array>(parseBytes(plist.build()));
    QCOMPARE(int(array.size()), 2);
    QCOMPARE(as<std::int64_t>(array[0]), std::int64_t(1));
    // The survivors close up: object 4 was the fourth member and is now at index 1.
    QCOMPARE(as<std::int64_t>(array[1]), std::int64_t(4));

    // Where objects are addressed by index, a member left out would move every later one: the read fails whole.
    const QByteArray bytes = plist.build();
    QVERIFY_EXCEPTION_THROWN(Plist::parsePropertyList(bytes.constData(), std::size_t(bytes.size()),
                                                      Plist::ArrayMembers::AllRequired),
                             std::runtime_error);
}

// The reader has three answers here: one message each for null and fill, one that ends in the raw
// marker byte, and a common one for the kinds it does not support.
void TestPlistReader::binaryMarkersThatAreNotValuesFail_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("message");
    QTest::newRow("null") << hex("00") << "Plist: null byte encountered, unsure how to parse";
    QTest::newRow("fill") << hex("0f") << "Plist: fill byte encountered, unsure how to parse";
    QTest::newRow("unknown 0x0C") << hex("0c") << "Plist: unknown header \x0c";
    QTest::newRow("0x70") << hex("70") << "This type is not supported";
    QTest::newRow("0x9x") << hex("91") << "This type is not supported";
    QTest::newRow("0xCx") << hex("c0") << "This type is not supported";
    QTest::newRow("0xFF") << hex("ff") << "This type is not supported";
}

void TestPlistReader::binaryMarkersThatAreNotValuesFail()
{
    QFETCH(QByteArray, object);
    QFETCH(QString, message);
    QCOMPARE(failureOf(BinaryPlist{{object}}.build()), message);
}

void TestPlistReader::hostileBinaryInputIsRejected_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray valid = BinaryPlist{{hex("09")}}.build(); // header, object at 8, offset table at 9, trailer
    // A negative position counts from the end, which reaches the 32-byte trailer whatever comes
    // before it: -26 is its byte 6, the offset size, -25 its byte 7, the reference size, and -8
    // the start of the table position.
    auto patched = [&valid](int position, const QByteArray &with) {
        QByteArray bytes = valid;
        bytes.replace(position < 0 ? bytes.size() + position : position, with.size(), with);
        return bytes;
    };

    // 8 + 31 = 39 bytes, one short of a header and a trailer.
    QTest::newRow("shorter than header and trailer") << QByteArray("bplist00").append(31, '\0')
                                                     << "Plist: binary data too short for its header and trailer";
    QTest::newRow("offset entry size 0") << patched(-26, hex("00")) << "Plist: binary trailer gives a field size of 0";
    QTest::newRow("reference size 0") << patched(-25, hex("00")) << "Plist: binary trailer gives a field size of 0";
    // The trailer begins at 10 in the 42-byte list, so a table at 11 would start inside it.
    QTest::newRow("offset table beyond the data") << patched(-8, BinaryPlist::bigEndian(11, 8))
                                                  << "Plist: binary offset table lies outside the data";
    // As a signed number this position is -256; the check must not let it pass as being below the
    // upper limit.
    QTest::newRow("offset table at a negative position") << patched(-8, hex("ffffffffffffff00"))
                                                         << "Plist: binary offset table lies outside the data";
    // A table at 10, where the trailer starts, has no bytes at all. The trailer still counts one
    // object, but that does not make object 0 available.
    QTest::newRow("no objects") << patched(-8, BinaryPlist::bigEndian(10, 8))
                                << "Plist: binary object reference 0 out of range";
    // Byte 9 is the only table entry; it now points at the table itself, just past the last
    // object.
    QTest::newRow("offset outside the object table") << patched(9, hex("09"))
                                                     << "Plist: binary object offset out of range";

    // The two-byte entry at 9 loses its second byte, so the trailer moves up to 10. Reading the
    // entry must stop there instead of taking a byte from the trailer.
    BinaryPlist cutEntry;
    cutEntry.offsetSize = 2;
    cutEntry.add(hex("09"));
    QByteArray cut = cutEntry.build();
    cut.remove(10, 1);
    cut.replace(cut.size() - 8, 8, BinaryPlist::bigEndian(9, 8));
    QTest::newRow("offset entry cut short") << cut << "Out of bounds getRange";

    BinaryPlist negativeOffset;
    negativeOffset.offsetSize = 4;
    negativeOffset.add(hex("09"));
    QByteArray negative = negativeOffset.build();
    // Overwrites the four-byte entry at 9: as a signed 32-bit number it is -8, as an unsigned one
    // far beyond the data, and it must be refused either way.
    negative.replace(9, 4, hex("fffffff8"));
    QTest::newRow("negative offset") << negative << "Plist: binary object offset out of range";

    // Five bytes are announced and two are there. The table and the trailer follow, so the file
    // itself is long enough; the limit has to be the end of the objects.
    QTest::newRow("data running past the table") << BinaryPlist{{hex("45aabb")}}.build() << "Out of bounds getRange";
    QTest::newRow("integer running past the table") << BinaryPlist{{hex("13ff")}}.build() << "Out of bounds getRange";
    QTest::newRow("extended count without its integer") << BinaryPlist{{hex("5f")}}.build()
                                                        << "Out of bounds getRange";
    // The count ffffffff is -1 when taken as 32 bits, and it must be refused before it is used as
    // a length.
    QTest::newRow("negative extended count") << BinaryPlist{{hex("4f12ffffffff")}}.build()
                                             << "Plist: binary object has a negative count";
    // The count is 2^32 + 255, which leaves 255 in its low 32 bits; not one byte of content
    // follows.
    QTest::newRow("count taken as 32 bits") << BinaryPlist{{hex("4f1300000001000000ff")}}.build()
                                            << "Out of bounds getRange";
    // 2147483647 units need twice as many bytes, a product too large for 32 bits. The dictionary
    // below, with two references per pair, puts the same strain on the check.
    QTest::newRow("huge text count") << BinaryPlist{{hex("6f127fffffff")}}.build() << "Out of bounds getRange";
    QTest::newRow("huge dictionary count") << BinaryPlist{{hex("df127fffffff")}}.build()
                                           << "Out of bounds getRange";

    // 2147483647 references of 255 bytes each come to 547608329985 bytes; the product must not
    // wrap round to something that seems to fit.
    BinaryPlist wideReferences;
    wideReferences.referenceSize = 255;
    wideReferences.add(hex("af127fffffff"));
    QTest::newRow("count times reference size overflows") << wideReferences.build() << "Out of bounds getRange";

    // The one reference in this array is 00, the array itself.
    QTest::newRow("array that holds itself") << BinaryPlist{{hex("a100")}}.build()
                                             << "Plist: reference cycle through object 0";
    // Object 0 has object 2 as its value and object 2 holds object 0 again, so the cycle shows
    // only after going through another container.
    BinaryPlist loop;
    loop.add(hex("d1" "01" "02"));
    loop.add(hex("516b"));
    loop.add(hex("a1" "00"));
    QTest::newRow("dictionary reached again through an array") << loop.build()
                                                               << "Plist: reference cycle through object 0";

    // 600 arrays, each holding the next, around a single value. There is no cycle, so the depth
    // needs a limit of its own. With more than 255 objects, references and offsets take two bytes.
    BinaryPlist deep;
    deep.offsetSize = 2;
    deep.referenceSize = 2;
    for (int i = 0; i < 600; ++i)
        deep.add(hex("a1") + BinaryPlist::bigEndian(quint64(i + 1), 2));
    deep.add(hex("09"));
    QTest::newRow("nesting too deep") << deep.build() << "Plist: binary objects nested too deeply";

    // Each level holds the next one twice: 2^60 leaves from a file of a few hundred bytes.
    BinaryPlist doubling;
    for (int i = 0; i < 60; ++i)
        doubling.add(hex("a2") + BinaryPlist::bigEndian(quint64(i + 1), 1) + BinaryPlist::bigEndian(quint64(i + 1), 1));
    // At 60 levels this is not refused for its depth, and it has no cycle either, so the limit on
    // expansion is what ends it.
    doubling.add(hex("5f1010") + QByteArray(16, 'z'));
    QTest::newRow("exponential sharing") << doubling.build()
                                         << "Plist: binary objects are shared too often to be expanded";

    // Not a number; it has no whole second to truncate to.
    QTest::newRow("date that is not a number") << BinaryPlist{{hex("337ff8000000000000")}}.build()
                                               << "Plist: date out of range";
    // The stored number is 2^112, far above the largest 64-bit second count.
    QTest::newRow("date beyond 64-bit seconds") << BinaryPlist{{hex("3346f0000000000000")}}.build()
                                                << "Plist: date out of range";
    QTest::newRow("infinite date") << BinaryPlist{{hex("33fff0000000000000")}}.build() << "Plist: date out of range";
}

void TestPlistReader::hostileBinaryInputIsRejected()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(failureOf(bytes), message);
}

void TestPlistReader::sharedObjectsAreExpandedWithinBudget()
{
    // A keyed archive shares its keys among many dictionaries: that stays within what the reader expands.
    BinaryPlist plist;
    // The first object alone takes 4004 bytes, so those after it start at offsets that one byte
    // cannot hold.
    plist.offsetSize = 2;
    plist.referenceSize = 2;
    const int count = 2000;
    // An array whose count follows as a two-byte integer: 2000 references, all to object 1.
    QByteArray members = hex("af11") + BinaryPlist::bigEndian(count, 2);
    for (int i = 0; i < count; ++i)
        members += BinaryPlist::bigEndian(1, 2);
    plist.add(members);
    // One pair, key object 2 and value object 3, in the two-byte references announced above.
    plist.add(hex("d1" "0002" "0003"));
    plist.add(hex("56" "24636c617373")); // "$class"
    plist.add(hex("8007"));
    const Array array = as<Array>(parseBytes(plist.build()));
    QCOMPARE(int(array.size()), count);
    // The last member is looked at, to show that sharing still yields a full dictionary at the end
    // of the array.
    QCOMPARE(as<Reference>(as<Dictionary>(array.back()).at("$class")).index, std::int64_t(7));
}

void TestPlistReader::xmlValueKinds()
{
    const QByteArray xml = xmlPlist(
        "<dict>\n"
        "  <key>text</key><string>a &amp; b &lt;c&gt;</string>\n"
        "  <key>empty</key><string/>\n"
        "  <key>cdata</key><string><![CDATA[<x>]]></string>\n"
        "  <key>int</key><integer> -42</integer>\n"
        "  <key>huge</key><integer>99999999999999999999</integer>\n"
        "  <key>real</key><real>2.5</real>\n"
        "  <key>yes</key><true/>\n"
        "  <key>no</key><false/>\n"
        "  <!-- comments are dropped -->\n"
        "  <key>when</key><date>2001-01-01T00:00:00Z</date>\n"
        "  <key>bytes</key><data>SGVs\n bG8=</data>\n"
        "  <key>list</key><array><integer>1</integer><array/><dict/></array>\n"
        "  <key>int</key><integer>7</integer>\n"
        "</dict>");
    const Dictionary root = as<Dictionary>(parseBytes(xml));
    // Twelve keys are written and "int" appears twice, which leaves eleven.
    QCOMPARE(int(root.size()), 11);
    QCOMPARE(as<std::string>(root.at("text")), std::string("a & b <c>"));
    QCOMPARE(as<std::string>(root.at("empty")), std::string());
    QCOMPARE(as<std::string>(root.at("cdata")), std::string("<x>"));
    QCOMPARE(as<std::int64_t>(root.at("int")), std::int64_t(7)); // a repeated key keeps the last value
    // A number beyond 64 bits is held at the largest value instead of wrapping or failing.
    QCOMPARE(as<std::int64_t>(root.at("huge")), std::numeric_limits<std::int64_t>::max());
    QCOMPARE(as<double>(root.at("real")), 2.5);
    QCOMPARE(as<bool>(root.at("yes")), true);
    QCOMPARE(as<bool>(root.at("no")), false);
    QCOMPARE(as<Date>(root.at("when")).secondsSince1970(), std::int64_t(978307200));
    const Data bytes = as<Data>(root.at("bytes"));
    // The line break and the blank in the middle of the base64 text do not count as data.
    QCOMPARE(QByteArray(bytes.data(), int(bytes.size())), QByteArray("Hello"));
    const Array list = as<Array>(root.at("list"));
    QCOMPARE(int(list.size()), 3);
    QCOMPARE(as<std::int64_t>(list[0]), std::int64_t(1));
    QVERIFY(as<Array>(list[1]).empty());
    QVERIFY(as<Dictionary>(list[2]).empty());
    // Keys are ordered byte-wise.
    QCOMPARE(root.begin()->first, std::string("bytes"));

    // The root need not be a dictionary; a lone text is a complete list.
    QCOMPARE(as<std::string>(parseBytes(xmlPlist("<string>only</string>"))), std::string("only"));
}

void TestPlistReader::xmlFailuresNameTheirCause_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("not well formed") << xmlPlist("<dict>") << "Plist: XML parsed with error Start-end tags mismatch";
    // Only the exact header "bplist00" leads to the binary reader; anything else is tried as XML
    // and fails there.
    QTest::newRow("binary of version 01 is not binary") << (QByteArray("bplist01") + QByteArray(40, '\0'))
                                                        << "Plist: XML parsed with error No document element found";
    QTest::newRow("unknown element") << xmlPlist("<set/>") << "Plist: XML unknown node type set";
    // There is no element to name, so the message ends after the blank; the empty "plist" element
    // below gives the same.
    QTest::newRow("no plist element") << QByteArray("<dict/>") << "Plist: XML unknown node type ";
    QTest::newRow("empty plist element") << xmlPlist("") << "Plist: XML unknown node type ";
    QTest::newRow("value without key") << xmlPlist("<dict><string>x</string></dict>")
                                       << "Plist: XML dictionary key expected but not found";
    QTest::newRow("key as last child") << xmlPlist("<dict><key>last</key></dict>")
                                       << "Plist: XML dictionary value expected for key lastbut not found";
    QTest::newRow("key after key") << xmlPlist("<dict><key>a</key><key>b</key><true/></dict>")
                                   << "Plist: XML dictionary value expected for key abut found another key node";
    // A binary array can leave out a member that fails, but an XML one fails as a whole.
    QTest::newRow("array member fails the whole read") << xmlPlist("<array><true/><nil/></array>")
                                                       << "Plist: XML unknown node type nil";
    QTest::newRow("date not understood") << xmlPlist("<date>yesterday</date>")
                                         << "Plist: XML date not understood: yesterday";
    // The text has the shape of a date, so it gets past the parsing and is refused by Date::set(),
    // whose message this is.
    QTest::newRow("date fields out of range") << xmlPlist("<date>2001-13-01T00:00:00Z</date>")
                                              << "Plist::Date::set() date invalid";

    QByteArray deep;
    // All 5000 elements are closed again, so the text is well formed and nothing but its depth can
    // be the cause.
    for (int i = 0; i < 5000; ++i)
        deep += "<array>";
    for (int i = 0; i < 5000; ++i)
        deep += "</array>";
    QTest::newRow("nesting too deep") << xmlPlist(deep) << "Plist: XML elements nested too deeply";
}

void TestPlistReader::xmlFailuresNameTheirCause()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(failureOf(bytes), message);
}

void TestPlistReader::xmlBase64SkipsForeignCharactersAndStopsAtPadding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("padded") << QByteArray("SGVsbG8=") << QByteArray("Hello");
    QTest::newRow("blank inside") << QByteArray("SGVs bG8=") << QByteArray("Hello");
    // "SGVs" is a full group and gives "Hel"; the three letters "bG8" have neither a fourth nor
    // padding, and are dropped.
    QTest::newRow("no padding: last group dropped") << QByteArray("SGVsbG8") << QByteArray("Hel");
    // A line break between the two padding signs is skipped like one between letters.
    QTest::newRow("double padding") << QByteArray("SGk=\n=") << QByteArray("Hi");
    QTest::newRow("one letter") << QByteArray("QQ==") << QByteArray("A");
    // "QUJD" would decode to "ABC", but the padding before it has already ended the data.
    QTest::newRow("padding ends the data") << QByteArray("QQ==QUJD") << QByteArray("A");
    // Plus and slash are the last two signs of the alphabet, 62 and 63: 111110 111111 twice over
    // regroups to fb ff bf.
    QTest::newRow("full groups") << QByteArray("+/+/") << hex("fbffbf");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestPlistReader::xmlBase64SkipsForeignCharactersAndStopsAtPadding()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    const Data data = as<Data>(parseBytes(xmlPlist("<data>" + text + "</data>")));
    QCOMPARE(QByteArray(data.data(), int(data.size())), expected);
}

void TestPlistReader::datesDoNotDependOnTheTimeZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("New York") << QByteArray("America/New_York");
    QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu");
    QTest::newRow("London") << QByteArray("Europe/London");
    // A zone spelled out by its offset needs no zone database; in this notation a minus sign means
    // ahead of UTC, here by 13 hours and 30 minutes.
    QTest::newRow("fixed offset") << QByteArray("XYZ-13:30");
}

void TestPlistReader::datesDoNotDependOnTheTimeZone()
{
    QFETCH(QByteArray, zone);
    // Must live to the end of the test: each parse below has to run under the changed zone.
    const TimeZoneScope scope(zone.constData());
    // A summer date (daylight saving where it applies), a winter date and one before 1970.
    const Array dates = as<Array>(parseBytes(xmlPlist("<array><date>2012-07-15T12:30:45Z</date>"
                                                      "<date>2001-01-01T00:00:00Z</date>"
                                                      "<date>1969-12-31T23:59:59Z</date></array>")));
    QCOMPARE(as<Date>(dates[0]).secondsSince1970(), std::int64_t(1342355445));
    QCOMPARE(as<Date>(dates[1]).secondsSince1970(), std::int64_t(978307200));
    // -1 is what C time functions return on failure, yet here it is a proper result, the second
    // before 1970.
    QCOMPARE(as<Date>(dates[2]).secondsSince1970(), std::int64_t(-1));
    // A binary date goes through the same zones: the stored number is 198135648 seconds after the
    // start of 2001.
    QCOMPARE(as<Date>(parseSingle(hex("3341a79e9ec0000000"))).secondsSince1970(),
             std::int64_t(978307200 + 198135648));
}

void TestPlistReader::dateFieldsOutOfRangeAreRejected()
{
    // Starts from a known value, so that the check after the refused calls can tell whether one of
    // them changed it.
    Date date(0);
    QVERIFY_EXCEPTION_THROWN(date.set(0, 1, 2001, 0, 0, 0, true), Plist::Error);
    QVERIFY_EXCEPTION_THROWN(date.set(1, 32, 2001, 0, 0, 0, true), Plist::Error);
    QVERIFY_EXCEPTION_THROWN(date.set(1, 1, 2001, 24, 0, 0, true), Plist::Error);
    QVERIFY_EXCEPTION_THROWN(date.set(1, 1, 2001, 0, -1, 0, true), Plist::Error);
    // A refused call must leave the date as it was, not half set.
    QCOMPARE(date.secondsSince1970(), std::int64_t(0));
    // 2000 is divisible by 400 and so a leap year: February 29 is accepted, and the result is one
    // second before March 1.
    date.set(2, 29, 2000, 23, 59, 59, true);
    QCOMPARE(date.secondsSince1970(), std::int64_t(951868799));

    const std::time_t before = std::time(nullptr);
    // A date made without arguments holds the current time; the check allows five seconds for a
    // slow machine.
    const Date now;
    QVERIFY(now.secondsSince1970() >= std::int64_t(before) && now.secondsSince1970() <= std::int64_t(before) + 5);
}

void TestPlistReader::emptyInputsFail()
{
    // A null pointer is refused even though the length claims ten bytes.
    QVERIFY_EXCEPTION_THROWN(Plist::parsePropertyList(nullptr, 10), Plist::Error);
    try {
        Plist::parsePropertyList("x", 0);
        QFAIL("an empty buffer was accepted");
    } catch (const Plist::Error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Plist: Empty plist data"));
    }
    std::istringstream empty;
    try {
        // The stream reader has its own message for having nothing to read, different from that
        // for an empty buffer.
        Plist::parsePropertyListStream(empty);
        QFAIL("an empty stream was accepted");
    } catch (const Plist::Error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Can't read zero length data"));
    }
}

void TestPlistReader::streamIsReadFromItsPosition()
{
    BinaryPlist plist;
    plist.add(hex("1063"));
    const QByteArray binary = plist.build();
    // The length is passed explicitly because a binary list holds zero bytes, at which a C string
    // would end.
    std::istringstream stream(std::string(binary.constData(), std::size_t(binary.size())));
    QCOMPARE(as<std::int64_t>(Plist::parsePropertyListStream(stream)), std::int64_t(99));

    const std::string prefixed = "junk" + std::string(xmlPlist("<true/>").constData());
    std::istringstream after(prefixed);
    // Skips the four bytes of "junk". A reader that went back to the start would meet them first
    // and fail.
    after.seekg(4);
    QCOMPARE(as<bool>(Plist::parsePropertyListStream(after)), true);
}

// Needed with Q_OBJECT in a source file: moc's output for the class is included below, after its
// definition.
KLZ_TEST_GUILESS_MAIN(TestPlistReader)
#include "tst_plistreader.moc"
