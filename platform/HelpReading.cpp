#include "platform/HelpReading.h"

#include "platform/ConfinedProcess.h"
#include "platform/HelpAnswer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <algorithm>

namespace platform {
namespace {

// A sound help file is read in a few milliseconds, and a tenth of a second for one of megabytes,
// on an idle machine. The limit is fixed: a file's size says nothing of what reading it costs.
constexpr int kTimeLimitMs = 4000;
// How soon a reading notices that its thread is asked to stop.
constexpr qint64 kStopCheckMs = 50;

// The reader's output as it comes, so that no more than the limit is ever held.
std::optional<QByteArray> answerOf(const QString& reader, const QString& path,
                                   HelpReadFailure& failure) {
    ConfinedProcess process;
    process.setProgram(reader);
    process.setArguments({QFileInfo(path).absoluteFilePath()});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const QDeadlineTimer deadline(kTimeLimitMs);
    const auto slice = [&] { return int(std::min(deadline.remainingTime(), kStopCheckMs)); };
    failure = HelpReadFailure::OutOfTime;
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(int(deadline.remainingTime())))
        return std::nullopt;
    QByteArray answer;
    for (;;) {
        answer += process.readAllStandardOutput();
        if (deadline.hasExpired() || helpReadingStopAsked())
            return std::nullopt;
        if (quint64(answer.size()) > kHelpAnswerLimit) {
            failure = HelpReadFailure::Refused;
            return std::nullopt;
        }
        if (process.state() == QProcess::NotRunning)
            break;
        // A reader that closed its output has nothing more to say, whatever it still does.
        if (!process.waitForReadyRead(slice()) && process.state() != QProcess::NotRunning)
            process.waitForFinished(slice());
    }
    failure = HelpReadFailure::Refused;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return answer;
}

template <typename T> T number(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<T>(bytes.constData() + at);
}

} // namespace

std::optional<HelpObjects> HelpObjects::fromAnswer(QByteArray answer) {
    HelpObjects objects;
    objects.answer_ = std::move(answer);
    const QByteArray& bytes = objects.answer_;
    qsizetype at = 0;
    for (;;) {
        if (bytes.size() - at < 4)
            return std::nullopt;
        const auto pathLength = number<quint32>(bytes, at);
        at += 4;
        if (pathLength == 0)
            return at == bytes.size() ? std::optional(std::move(objects)) : std::nullopt;
        if (pathLength > kMaxHelpPathLength || bytes.size() - at < qsizetype(pathLength) + 8)
            return std::nullopt;
        const QByteArray path = bytes.mid(at, pathLength).toLower();
        at += pathLength;
        const auto length = number<quint64>(bytes, at);
        at += 8;
        if (length > quint64(bytes.size() - at))
            return std::nullopt;
        if (!objects.spans_.contains(path)) {
            if (quint64(objects.spans_.size()) == kMaxHelpObjects)
                return std::nullopt;
            objects.spans_.insert(path, Span{at, qsizetype(length)});
        }
        at += qsizetype(length);
    }
}

std::optional<QByteArrayView> HelpObjects::find(const QByteArray& path) const {
    const auto found = spans_.constFind(path.toLower());
    if (found == spans_.cend())
        return std::nullopt;
    return QByteArrayView(answer_.constData() + found->at, found->length);
}

bool HelpObjects::contains(const QByteArray& path) const {
    return spans_.contains(path.toLower());
}

bool helpReadingStopAsked() {
    return QThread::currentThread()->isInterruptionRequested();
}

QString helpReaderBesideProgram() {
    return QCoreApplication::applicationDirPath() + "/" HELP_READER_NAME;
}

std::optional<HelpObjects> readHelpObjects(const QString& path, const QString& reader,
                                           HelpReadFailure* failure) {
    HelpReadFailure why = HelpReadFailure::Refused;
    std::optional<QByteArray> answer = answerOf(reader, path, why);
    std::optional<HelpObjects> objects =
        answer ? HelpObjects::fromAnswer(std::move(*answer)) : std::nullopt;
    if (!objects && failure)
        *failure = why;
    return objects;
}

} // namespace platform
