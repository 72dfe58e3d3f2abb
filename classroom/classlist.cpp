// SPDX-License-Identifier: GPL-3.0-or-later
#include "classlist.h"

#include "texts.h"

#include "settings/folderlayout.h"

#include "toolkit/filepath.h"
#include "toolkit/filereader.h"
#include "toolkit/filewriter.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSet>
#include <QStringDecoder>
#include <QUuid>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>
#include <unicode/uchar.h>

namespace classroom {

namespace {

constexpr auto kHeader = "tessellino-class 1";
// A class of a school is some tens of children; a file far larger is no class list.
constexpr std::size_t kMaxClassListBytes = std::size_t{1} << 20;

int characters(const QString& text)
{
    int count = 0;
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate())
            ++it;
        ++count;
    }
    return count;
}

bool hasControlCharacters(const QString& text)
{
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

QString listPath(const QString& programFolder)
{
    return settings::classListPath(programFolder);
}

} // namespace

const Child* ClassList::find(const QString& id) const
{
    for (const Child& child : children)
        if (child.id == id)
            return &child;
    return nullptr;
}

QString newChildId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::optional<QString> nameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return tr("the first name is empty");
    if (hasControlCharacters(name))
        return tr("the first name holds a tab, a line break or another control character");
    if (characters(name) > kMaxNameCharacters)
        return tr("the first name is longer than %1 characters").arg(kMaxNameCharacters);
    return std::nullopt;
}

namespace {

// The child's practice settings, read from after the id in the first field; the id
// is left alone there. A word it does not know is kept as it is.
void readPractice(Child* child)
{
    QStringList words = child->id.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    child->id = words.takeFirst();
    for (const QString& word : words) {
        const QString key = word.section(QLatin1Char('='), 0, 0);
        const QString value = word.section(QLatin1Char('='), 1);
        bool number = false;
        const int syllables = value.toInt(&number);
        if (key == QLatin1String("hard_words") &&
            (value == QLatin1String("true") || value == QLatin1String("false")))
            child->practice.hardWords = value == QLatin1String("true");
        else if (key == QLatin1String("most_syllables") && number && syllables >= 0 && syllables <= 9)
            child->practice.mostSyllables = syllables;
        else
            child->practice.others.append(word);
    }
}

QByteArray practiceText(const ChildPractice& practice)
{
    QByteArray text;
    if (practice.hardWords)
        text += *practice.hardWords ? " hard_words=true" : " hard_words=false";
    if (practice.mostSyllables)
        text += " most_syllables=" + QByteArray::number(*practice.mostSyllables);
    for (const QString& other : practice.others)
        text += ' ' + other.toUtf8();
    return text;
}

// What each line of the file is to a rewrite: a child's line is written anew, the rest
// is kept as it was.
enum class LineKind { Kept, Header, LaterVersion, Child };

// The lines that repeat an earlier child's id, by line index: that id.
using Duplicates = QHash<qsizetype, QString>;

// The file's lines without their '\n' (a '\r' stays): a last line without a line
// break is a line too, the empty piece after a final line break is none.
QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

ClassList parseLines(const QList<QByteArray>& lines, QList<LineKind>* kinds, Duplicates* duplicates = nullptr,
                     QHash<qsizetype, QString>* childAt = nullptr)
{
    ClassList list;
    QSet<QString> ids;
    bool headerSeen = false;
    for (int n = 0; n < lines.size(); ++n) {
        kinds->append(LineKind::Kept);
        QByteArray raw = lines[n];
        if (raw.endsWith('\r'))
            raw.chop(1);
        const int lineNumber = n + 1;
        const auto problem = [&](const QString& reason) { list.problems.append({lineNumber, reason}); };
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decode(raw);
        if (decode.hasError()) {
            problem(tr("not UTF-8 text"));
            continue;
        }
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!headerSeen) {
            headerSeen = true;
            if (line.trimmed() == QLatin1String(kHeader)) {
                kinds->last() = LineKind::Header;
                continue;
            }
            if (line.startsWith(QLatin1String("tessellino-class "))) {
                kinds->last() = LineKind::LaterVersion;
                problem(tr("a class list of a later version of Tessellino (%1)").arg(line.trimmed()));
                continue;
            }
            // A list written by hand without the first line is read all the same.
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Fields after the name are a later version's settings of the child: kept.
        if (fields.size() < 3) {
            problem(tr("expected an id, a sign and a first name separated by tabs"));
            continue;
        }
        Child child{fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed(), {}, fields.mid(3)};
        readPractice(&child);
        if (QUuid::fromString(child.id).isNull()) {
            problem(tr("the id \"%1\" is no UUID").arg(child.id.left(40)));
            continue;
        }
        child.id = QUuid::fromString(child.id).toString(QUuid::WithoutBraces);
        if (ids.contains(child.id)) {
            if (duplicates)
                duplicates->insert(n, child.id);
            problem(tr("the id %1 is already on an earlier line").arg(child.id));
            continue;
        }
        if (child.sign.isEmpty() || characters(child.sign) > kMaxSignCharacters) {
            problem(tr("the sign is empty or longer than %1 characters").arg(kMaxSignCharacters));
            continue;
        }
        if (!isEmojiSign(child.sign)) {
            problem(tr("the sign \"%1\" is no emoji").arg(child.sign.left(kMaxSignCharacters)));
            continue;
        }
        if (const auto why = nameProblem(child.name)) {
            problem(*why);
            continue;
        }
        ids.insert(child.id);
        list.children.append(child);
        kinds->last() = LineKind::Child;
        if (childAt)
            childAt->insert(n, child.id);
    }
    return list;
}

QByteArray childLine(const Child& child)
{
    QByteArray line = child.id.toUtf8() + practiceText(child.practice) + '\t' + child.sign.toUtf8() + '\t' +
                      child.name.toUtf8();
    for (const QString& field : child.more)
        line += '\t' + field.toUtf8();
    return line + '\n';
}

bool isComment(const QByteArray& line)
{
    return line.startsWith('#');
}

} // namespace

ClassList parseClassList(const QByteArray& bytes)
{
    QList<LineKind> kinds;
    return parseLines(splitLines(bytes), &kinds);
}

QByteArray rewriteClassList(const QByteArray& old, const QList<Child>& children)
{
    const QList<QByteArray> lines = splitLines(old);
    QList<LineKind> kinds;
    Duplicates duplicates;
    QHash<qsizetype, QString> childAt;
    parseLines(lines, &kinds, &duplicates, &childAt);
    const qsizetype lastChildLine = kinds.lastIndexOf(LineKind::Child);
    // The comment lines right above a child's line are that child's: they go where the
    // child goes, and leave with them.
    QHash<QString, QList<QByteArray>> comments;
    QSet<qsizetype> attached;
    for (auto it = childAt.cbegin(); it != childAt.cend(); ++it) {
        QList<QByteArray> above;
        for (qsizetype n = it.key() - 1;
             n >= 0 && kinds[n] == LineKind::Kept && !duplicates.contains(n) && isComment(lines[n]); --n) {
            above.prepend(lines[n]);
            attached.insert(n);
        }
        if (!above.isEmpty())
            comments.insert(it.value(), above);
    }
    QByteArray bytes;
    if (!kinds.contains(LineKind::Header))
        bytes = QByteArray(kHeader) + '\n';
    // The children fill the places of the children's lines in order; what lines the
    // program could not read, the teacher's comments set apart and blank lines stay
    // where they were.
    qsizetype next = 0;
    // A line repeating a child's id is read only while it stands after that child's
    // line: it waits for it. One whose child has left the list (forgotten) goes with
    // them: it names that child, and read as it stands it would bring them back.
    QHash<QString, QList<QByteArray>> waiting;
    QSet<QString> ids;
    for (const Child& child : children)
        ids.insert(child.id);
    const auto write = [&](const Child& child) {
        for (const QByteArray& line : comments.value(child.id))
            bytes += line + '\n';
        bytes += childLine(child);
        for (const QByteArray& line : waiting.take(child.id))
            bytes += line + '\n';
        ids.remove(child.id);
    };
    const auto restAfter = [&] {
        for (; next < children.size(); ++next)
            write(children[next]);
    };
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (attached.contains(n)) {
            // Written with its child.
        } else if (kinds[n] == LineKind::Child) {
            if (next < children.size())
                write(children[next++]);
        } else if (const auto repeated = duplicates.constFind(n); repeated != duplicates.cend()) {
            if (ids.contains(*repeated))
                waiting[*repeated].append(lines[n]);
            else if (std::any_of(children.cbegin(), children.cend(),
                                 [&](const Child& child) { return child.id == *repeated; }))
                bytes += lines[n] + '\n';
        } else {
            bytes += lines[n] + '\n';
        }
        if (n == lastChildLine)
            restAfter();
    }
    restAfter();
    return bytes;
}

QByteArray formatClassList(const QList<Child>& children)
{
    QByteArray bytes = QByteArray(kHeader) + '\n';
    for (const Child& child : children)
        bytes += childLine(child);
    return bytes;
}

namespace {

// The class list file as it is now: its bytes, or none when there is no file yet, or
// why it cannot be read (then it is not written over either: it could hold a class).
struct ListFile {
    QByteArray bytes;
    bool missing = false;
    QString problem;
};

ListFile readListFile(const QString& path)
{
    ListFile read;
    // A link is never followed: it could lead to another file of the teacher's (a
    // password file), which a rewrite would copy into the shared folder.
    const tk::WholeFile file = tk::readRegularFile(path, kMaxClassListBytes, false);
    if (file.ok()) {
        read.bytes = QByteArray::fromStdString(file.bytes);
        return read;
    }
    struct stat info {};
    if (file.outcome == tk::WholeFile::Outcome::CannotOpen && file.systemError == ENOENT &&
        ::lstat(tk::encodeFilePath(path).constData(), &info) != 0) {
        read.missing = true;
        return read;
    }
    if (::lstat(tk::encodeFilePath(path).constData(), &info) == 0 && S_ISLNK(info.st_mode))
        read.problem = tr("it is a symbolic link, and the class list is never read or written through one "
                          "(it could lead to another file); put the list itself in its place");
    else if (file.outcome == tk::WholeFile::Outcome::NotRegular)
        read.problem = tr("it is not a regular file");
    else if (file.outcome == tk::WholeFile::Outcome::TooLarge)
        read.problem = tr("it is larger than a class list can be");
    else
        read.problem = QString::fromLocal8Bit(std::strerror(file.systemError));
    return read;
}

QString notWritten(const QString& path, const QString& why)
{
    return tr("The class list %1 could not be written: %2").arg(tk::displayFilePath(path), why);
}

// The lock that one computer's change of the class holds while it reads and writes:
// beside the list, hidden, and taken over when its holder died.
QString lockPath(const QString& path)
{
    const QFileInfo file(path);
    return file.dir().filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".lock"));
}

} // namespace

bool isEmojiSign(const QString& sign)
{
    bool pictograph = false;
    bool keycap = false;
    for (const char32_t c : sign.toUcs4()) {
        const auto point = static_cast<UChar32>(c);
        if (!u_hasBinaryProperty(point, UCHAR_EMOJI) && !u_hasBinaryProperty(point, UCHAR_EMOJI_COMPONENT))
            return false;
        pictograph = pictograph || u_hasBinaryProperty(point, UCHAR_EXTENDED_PICTOGRAPHIC) ||
                     u_hasBinaryProperty(point, UCHAR_REGIONAL_INDICATOR);
        keycap = keycap || c == 0x20E3;
    }
    return pictograph || keycap;
}

bool hasClassList(const QString& programFolder)
{
    return !readListFile(listPath(programFolder)).missing;
}

ClassList loadClassList(const QString& programFolder)
{
    const QString path = listPath(programFolder);
    const ListFile file = readListFile(path);
    if (file.problem.isEmpty())
        return parseClassList(file.bytes);
    ClassList none;
    none.problems.append({0, tr("%1 cannot be read: %2").arg(tk::displayFilePath(path), file.problem)});
    return none;
}

QString problemText(const ListProblem& problem)
{
    // Line 0 is the whole file (it cannot be opened or read).
    return problem.line > 0 ? tr("Class list, line %1: %2").arg(problem.line).arg(problem.reason)
                            : tr("The class list cannot be used: %1").arg(problem.reason);
}

std::optional<QString> saveClassList(const QString& programFolder, const QList<Child>& children)
{
    const QString path = listPath(programFolder);
    // The file as it is now, so that every line the program cannot read stays in it.
    const ListFile file = readListFile(path);
    if (!file.problem.isEmpty())
        return notWritten(path, file.problem);
    QList<LineKind> kinds;
    parseLines(splitLines(file.bytes), &kinds);
    if (kinds.contains(LineKind::LaterVersion))
        return notWritten(path, tr("it was written by a later version of Tessellino"));
    const int error =
        tk::writeFileAtomically(path, rewriteClassList(file.bytes, children), tk::PendingFile::Place::Over);
    if (error == 0)
        return std::nullopt;
    return notWritten(path, QString::fromLocal8Bit(std::strerror(error)));
}

QList<Child> applyClassEdit(QList<Child> children, const ClassEdit& edit, QString* problem)
{
    const auto at = [&](const QString& id) -> qsizetype {
        for (qsizetype i = 0; i < children.size(); ++i)
            if (children[i].id == id)
                return i;
        return -1;
    };
    const qsizetype found = at(edit.child.id);
    const auto gone = [&] {
        if (problem)
            *problem = tr("%1 is no longer in the class list: it was changed on another computer.")
                           .arg(edit.child.name);
        return children;
    };
    switch (edit.kind) {
    case ClassEdit::Kind::Add: {
        if (found >= 0)
            return children;
        const qsizetype after = edit.afterId.isEmpty() ? -1 : at(edit.afterId);
        children.insert(after >= 0 || edit.afterId.isEmpty() ? after + 1 : children.size(), edit.child);
        return children;
    }
    case ClassEdit::Kind::Change:
        if (found < 0)
            return gone();
        // What the page shows of the child; the fields after the name stay the file's.
        children[found].sign = edit.child.sign;
        children[found].name = edit.child.name;
        children[found].practice = edit.child.practice;
        return children;
    case ClassEdit::Kind::Move: {
        if (found < 0)
            return gone();
        const qsizetype to = std::clamp<qsizetype>(found + edit.by, 0, children.size() - 1);
        children.move(found, to);
        return children;
    }
    case ClassEdit::Kind::Remove:
        if (found >= 0)
            children.removeAt(found);
        return children;
    }
    return children;
}

std::optional<QString> editClassList(const QString& programFolder, const ClassEdit& edit, QList<Child>* now)
{
    const QString path = listPath(programFolder);
    QLockFile lock(lockPath(path));
    // A change takes a moment; a lock held longer is a program that died holding it.
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(5000)) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            return notWritten(path, tr("another computer is changing the class list; try again in a moment"));
        case QLockFile::PermissionError:
            return notWritten(path, tr("its folder cannot be written"));
        default:
            return notWritten(path,
                              tr("its lock file %1 cannot be made").arg(tk::displayFilePath(lockPath(path))));
        }
    }
    const ListFile file = readListFile(path);
    if (!file.problem.isEmpty())
        return notWritten(path, file.problem);
    QList<LineKind> kinds;
    const ClassList current = parseLines(splitLines(file.bytes), &kinds);
    if (now)
        *now = current.children;
    if (kinds.contains(LineKind::LaterVersion))
        return notWritten(path, tr("it was written by a later version of Tessellino"));
    QString problem;
    const QList<Child> after = applyClassEdit(current.children, edit, &problem);
    if (!problem.isEmpty())
        return problem;
    if (after == current.children && !file.missing)
        return std::nullopt;
    if (const int error =
            tk::writeFileAtomically(path, rewriteClassList(file.bytes, after), tk::PendingFile::Place::Over))
        return notWritten(path, QString::fromLocal8Bit(std::strerror(error)));
    if (now)
        *now = after;
    return std::nullopt;
}

std::optional<QString> whyClassListCannotChange(const QString& programFolder)
{
    const QString path = listPath(programFolder);
    const ListFile file = readListFile(path);
    if (!file.problem.isEmpty())
        return file.problem;
    QList<LineKind> kinds;
    parseLines(splitLines(file.bytes), &kinds);
    if (kinds.contains(LineKind::LaterVersion))
        return tr("it was written by a later version of Tessellino");
    // The lock and the new file are made beside the list.
    if (const QFileInfo folder(QFileInfo(path).absolutePath());
        !folder.isWritable() || !folder.isExecutable())
        return tr("its folder cannot be written");
    return std::nullopt;
}

} // namespace classroom
