#pragma once
// Reads a compiled help file through the help reader, a program of its own beside this one, so
// that no damage in the file can end, hang or bloat this process.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

namespace platform {

// Every object of a help file, as the reader handed them back.
class HelpObjects {
public:
    // Nothing unless the answer (see HelpAnswer.h) is well formed to its end and within its limits.
    static std::optional<HelpObjects> fromAnswer(QByteArray answer);
    // The bytes of the object at a path inside the file, whose names ignore case, where the answer
    // holds them: valid while these objects are.
    std::optional<QByteArrayView> find(const QByteArray& path) const;
    bool contains(const QByteArray& path) const;

private:
    struct Span {
        qsizetype at;
        qsizetype length;
    };

    QByteArray answer_;
    // By path in lower case; of objects with one name, the first counts.
    QHash<QByteArray, Span> spans_;
};

// The help reader that lies beside the running program.
QString helpReaderBesideProgram();

// The thread reading is asked to stop (the program ends): what reads gives up at once.
bool helpReadingStopAsked();

// Why a reading gave nothing: the file, which reads the same the next time, or the time, which the
// next reading may have.
enum class HelpReadFailure { Refused, OutOfTime };

// Nothing when the reader ends with a failure or a signal, answers more than 128 MB or 65,536
// objects (HelpAnswer.h) or answers out of form (refused), or cannot start, runs longer than four
// seconds or is still reading when its thread is asked to stop (out of time): what a missing file
// gives. The reader gets only its standard streams, and whatever it starts ends with the reading.
std::optional<HelpObjects> readHelpObjects(const QString& path,
                                           const QString& reader = helpReaderBesideProgram(),
                                           HelpReadFailure* failure = nullptr);

} // namespace platform
