// Mutants of a help file, read the way the program reads one, to show that no damage in the file
// ends, hangs or bloats the program; run under the sanitizers (see README.md). Each mutant is also
// given to the help reader alone, to count the faults that the reader keeps to itself.
//
//     help_mutation_run FIXTURE COUNT [SEED]
#include "platform/HelpFile.h"
#include "platform/HelpReading.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <cstdio>
#include <map>
#include <random>

namespace {

// Where the kinds of damage go: the file's headers, its directory, the compression's numbers
// (control data, reset table and its block addresses) and the compressed stream itself.
struct Landmarks {
    // Offsets into the file bytes. Each End is one past the last byte of its region.
    qsizetype directory = 0, directoryEnd = 0;
    qsizetype control = 0, resetTable = 0, resetTableEnd = 0;
    qsizetype content = 0, contentEnd = 0;
};

template <typename T> T number(const QByteArray& bytes, qsizetype at) {
    // Reads a little-endian T at byte offset `at`, with no bounds check of its own.
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// Decodes a big-endian base-128 number: 7 bits per byte, high bit set means more bytes follow.
// Example: 0x81 0x00 gives (1 << 7) | 0 = 128. `at` is advanced past it.
quint64 encodedInt(const QByteArray& bytes, qsizetype& at) {
    quint64 value = 0;
    unsigned char byte = 0;
    do {
        byte = static_cast<unsigned char>(bytes[at++]);
        value = (value << 7) | (byte & 0x7f);
    } while (byte & 0x80);
    return value;
}

// The sound file's directory, walked listing block by listing block.
std::map<QByteArray, std::pair<quint64, quint64>> sectionZeroObjects(const QByteArray& file) {
    std::map<QByteArray, std::pair<quint64, quint64>> objects;
    // The directory offset is the 64-bit value at 0x48. Block length and the first block's offset
    // come from the directory's own header.
    const auto directory = qsizetype(number<quint64>(file, 0x48));
    const auto blockLength = number<quint32>(file, directory + 0x10);
    const auto firstBlock = directory + number<quint32>(file, directory + 8);
    // The block chain starts at the index read from directory + 0x20 and follows each block's
    // next-index at start + 16 until -1.
    for (qint32 block = number<qint32>(file, directory + 0x20); block != -1;) {
        const qsizetype start = firstBlock + qsizetype(block) * blockLength;
        // The block's usable end is its length minus the count stored at start + 4. Entries start
        // 20 bytes in.
        const qsizetype end = start + blockLength - number<quint32>(file, start + 4);
        for (qsizetype at = start + 20; at < end;) {
            const auto nameLength = qsizetype(encodedInt(file, at));
            const QByteArray name = file.mid(at, nameLength);
            at += nameLength;
            const quint64 section = encodedInt(file, at);
            const quint64 offset = encodedInt(file, at);
            const quint64 length = encodedInt(file, at);
            // Only section 0 entries are kept, as (offset, length). A repeated name keeps its last
            // entry.
            if (section == 0)
                objects[name] = {offset, length};
        }
        block = number<qint32>(file, start + 16);
    }
    return objects;
}

Landmarks landmarksOf(const QByteArray& file) {
    Landmarks marks;
    marks.directory = qsizetype(number<quint64>(file, 0x48));
    marks.directoryEnd = marks.directory + qsizetype(number<quint64>(file, 0x50));
    const auto dataOffset = qsizetype(number<quint64>(file, 0x58));
    // The offsets found are relative to the data offset read at 0x58.
    const auto objects = sectionZeroObjects(file);
    const auto at = [&](const char* name) {
        // map::at throws when the fixture lacks the object, so the fixture must contain all three
        // names.
        const auto& found = objects.at(name);
        return std::pair(dataOffset + qsizetype(found.first), qsizetype(found.second));
    };
    marks.control = at("::DataSpace/Storage/MSCompressed/ControlData").first;
    const auto [resetTable, resetTableLength] =
        at("::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
           "InstanceData/ResetTable");
    marks.resetTable = resetTable;
    marks.resetTableEnd = resetTable + resetTableLength;
    const auto [content, contentLength] = at("::DataSpace/Storage/MSCompressed/Content");
    marks.content = content;
    marks.contentEnd = content + contentLength;
    return marks;
}

enum Kind { BitFlips, Truncation, Header, Directory, LzxFields, LzxStream, kKinds };
const char* const kKindNames[] = {"bit flips", "truncation", "header",
                                  "directory", "LZX fields", "LZX stream"};

class Mutator {
public:
    Mutator(const QByteArray& file, quint32 seed)
        : file_(file), marks_(landmarksOf(file)), random_(seed) {}

    QByteArray mutant(Kind kind) {
        QByteArray bytes = file_;
        switch (kind) {
        case BitFlips:
            // Flips 1 to 8 random bits anywhere in the file.
            for (int i = pick(1, 8); i > 0; --i)
                flip(bytes, 0, bytes.size());
            break;
        case Truncation:
            // The cut length ranges from 0 to size - 1, so at least one byte is always removed.
            bytes.truncate(pick(0, int(bytes.size()) - 1));
            break;
        case Header:
            // The file's header, then the directory's.
            if (pick(0, 1))
                setNumber(bytes, 0, 0x60);
            else
                setNumber(bytes, marks_.directory, marks_.directory + 0x54);
            break;
        case Directory:
            for (int i = pick(1, 4); i > 0; --i)
                bytes[pick(int(marks_.directory) + 0x54, int(marks_.directoryEnd) - 1)] =
                    char(pick(0, 1) ? pick(0, 255) : std::array{0, 0x7f, 0x80, 0xff}[pick(0, 3)]);
            break;
        case LzxFields:
            if (pick(0, 1))
                setNumber(bytes, marks_.control, marks_.control + 28);
            else
                setNumber(bytes, marks_.resetTable, marks_.resetTableEnd);
            break;
        case LzxStream:
            for (int i = pick(1, 8); i > 0; --i)
                flip(bytes, marks_.content, marks_.contentEnd);
            break;
        case kKinds:
            break;
        }
        return bytes;
    }

private:
    // Inclusive at both ends.
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    void flip(QByteArray& bytes, qsizetype from, qsizetype to) {
        // XORs one bit, chosen from 0 to 7, into one byte chosen from [from, to).
        bytes[pick(int(from), int(to) - 1)] ^= char(1 << pick(0, 7));
    }

    // A word or a double word on a four-byte step, to a value that chmlib divides, shifts, loops
    // or allocates by.
    void setNumber(QByteArray& bytes, qsizetype from, qsizetype to) {
        static constexpr quint64 kValues[] = {0,          1,          2,           0x7fffffff,
                                              0x80000000, 0xffffffff, 0x100000000, ~0ull,
                                              ~0ull >> 1, 0x8000,     0x10000};
        // A four-byte-aligned offset from `from`. For the control data's 28 bytes, pick(0, 6)
        // gives offsets 0 to 24.
        const qsizetype at = from + 4 * pick(0, int((to - from) / 4) - 1);
        // One time in four the value is a raw random 64-bit draw; otherwise it is one of the
        // listed values.
        const quint64 value = pick(0, 3) == 0 ? random_() : kValues[pick(0, 10)];
        // A 64-bit write only when all 8 bytes fit before `to`; otherwise the low 32 bits are
        // written.
        if (pick(0, 1) && at + 8 <= to)
            qToLittleEndian(value, bytes.data() + at);
        else
            qToLittleEndian(quint32(value), bytes.data() + at);
    }

    QByteArray file_;
    Landmarks marks_;
    std::mt19937_64 random_;
};

// What the program does with a help file: open it and use all it holds. True when it opened.
bool useAsTheProgramDoes(const QString& path) {
    // Returns false only when opening fails. Every later call runs in this process, so a crash or
    // hang here stops the whole run.
    const auto help = platform::HelpFile::open(path);
    if (!help)
        return false;
    help->contents();
    help->index();
    help->topicOf(50018);
    help->object(help->defaultTopic());
    help->object("/pages/sign.gif");
    return true;
}

enum ReaderOutcome { Read, Refused, SanitizerReport, Signal, Stall, kOutcomes };
const char* const kOutcomeNames[] = {"read", "refused", "sanitizer reports", "signals", "stalls"};

ReaderOutcome readerAlone(const QString& path) {
    QProcess reader;
    reader.start(platform::helpReaderBesideProgram(), {path});
    // After 60 seconds the reader is killed and counted as a stall.
    if (!reader.waitForFinished(60000)) {
        reader.kill();
        reader.waitForFinished();
        return Stall;
    }
    const QByteArray errors = reader.readAllStandardError();
    // Sanitizer text is checked before the exit status, so a report is counted even when the
    // process then ended by signal.
    if (errors.contains("Sanitizer") || errors.contains("runtime error"))
        return SanitizerReport;
    if (reader.exitStatus() != QProcess::NormalExit)
        return Signal;
    // A normal exit with code 0 counts as read, and any other code as refused.
    return reader.exitCode() == 0 ? Read : Refused;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QFile fixture(arguments.value(1));
    // Too few arguments or an unreadable fixture ends with status 2 and the usage line.
    if (arguments.size() < 3 || !fixture.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "usage: help_mutation_run FIXTURE COUNT [SEED]\n");
        return 2;
    }
    // The reader's allocations fail past a bound, as its address-space limit makes them outside
    // the sanitizers.
    qputenv("ASAN_OPTIONS",
            "detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=512");
    const int count = arguments[2].toInt();
    // The seed defaults to 1, so a run with the same fixture, count and seed makes the same
    // mutants.
    Mutator mutator(fixture.readAll(), arguments.value(3, "1").toUInt());
    QTemporaryDir folder;
    struct Tally {
        int mutants = 0, opened = 0;
        qint64 slowestMs = 0;
        std::array<int, kOutcomes> reader{};
    };
    std::array<Tally, kKinds> tallies{};
    QElapsedTimer whole;
    whole.start();
    for (int i = 0; i < count; ++i) {
        // Kinds are taken in turn. With COUNT 10, the first four kinds get 2 mutants and the last
        // two get 1.
        const auto kind = Kind(i % kKinds);
        const QString path = folder.filePath(QString("mutant%1.chm").arg(i));
        QFile mutant(path);
        // A mutant that cannot be written ends the run with status 2.
        if (!mutant.open(QIODevice::WriteOnly) || mutant.write(mutator.mutant(kind)) < 0)
            return 2;
        mutant.close();
        Tally& tally = tallies[kind];
        ++tally.mutants;
        QElapsedTimer timer;
        timer.start();
        // A bool adds 1 when the help file opened.
        tally.opened += useAsTheProgramDoes(path);
        tally.slowestMs = std::max(tally.slowestMs, timer.elapsed());
        ++tally.reader[readerAlone(path)];
        // Each mutant is deleted after use, so the folder holds one file at a time.
        QFile::remove(path);
    }
    std::printf("%-12s %8s %8s %12s", "kind", "mutants", "opened", "slowest ms");
    for (const char* name : kOutcomeNames)
        std::printf(" %18s", name);
    std::printf("\n");
    for (int kind = 0; kind < kKinds; ++kind) {
        const Tally& t = tallies[kind];
        std::printf("%-12s %8d %8d %12lld", kKindNames[kind], t.mutants, t.opened,
                    static_cast<long long>(t.slowestMs));
        for (int n : t.reader)
            std::printf(" %18d", n);
        std::printf("\n");
    }
    // Reached only if every mutant passed through useAsTheProgramDoes in this process without
    // ending it.
    std::printf("%d mutants in %lld s; the program survived them all\n", count,
                static_cast<long long>(whole.elapsed() / 1000));
    return 0;
}
