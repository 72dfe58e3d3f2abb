// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include "filereader.h"
#include "filepath.h"
#include "filewriter.h"
#include "lines.h"

#include <algorithm>
#include <vector>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

// Turns INI text into a map from "section/key" to value and reads entries back as text, truth
// value or bounded whole number. load passes a file's bytes to parse, and a file that cannot be
// read gives empty settings instead of an error. The typed getters all go through value and return
// nothing for a missing or unfit entry, which leaves the choice of a default to the caller.
QString trimmedText(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).trimmed();
}

// A value as QSettings writes it: plain, or in double quotes with backslash escapes
// when it holds blanks at its ends, quotes or special characters.
QString unquoted(const QString& value)
{
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return value;
    QString text;
    const QStringView inner = QStringView(value).mid(1, value.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        QChar c = inner[i];
        // A backslash takes the next character with it: n, t and r become control characters and
        // any other stands for itself, so \" gives a plain quote. A backslash at the very end has
        // nothing to escape and is kept.
        if (c == u'\\' && i + 1 < inner.size()) {
            const QChar next = inner[++i];
            c = next == u'n'   ? QChar(u'\n')
                : next == u't' ? QChar(u'\t')
                : next == u'r' ? QChar(u'\r')
                               : next;
        }
        text.append(c);
    }
    return text;
}

// One line of the file as the reader sees it.
struct SettingsLine {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    std::size_t begin = 0; // of its text, in the file's bytes
    std::size_t end = 0;   // of its text, before its line end
    std::size_t next = 0;  // after its line end: where the next line begins
    bool ended = false;    // a line end follows
    QString section;       // the section it is in (a Section line: the one it opens)
    QString key;
    QString value; // unquoted
    QString path() const { return section.isEmpty() ? key : section + QLatin1Char('/') + key; }
};

// Every line of `bytes`, classified as the reader reads it.
std::vector<SettingsLine> settingsLines(std::string_view bytes)
{
    std::vector<SettingsLine> lines;
    QString section;
    LineSplitter splitter(bytes);
    while (const std::optional<LineSplitter::Line> line = splitter.next()) {
        SettingsLine parsed;
        parsed.begin = static_cast<std::size_t>(line->text.data() - bytes.data());
        parsed.end = parsed.begin + line->text.size();
        parsed.ended = line->ended;
        parsed.next = parsed.end;
        if (line->ended)
            parsed.next += bytes.compare(parsed.end, 2, "\r\n") == 0 ? 2 : 1;
        const QString text = trimmedText(line->text);
        if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#'))) {
        } else if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) {
            section = text.mid(1, text.size() - 2).trimmed();
            // QSettings keeps keys of its "General" section without a prefix.
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            parsed.kind = SettingsLine::Kind::Section;
        } else if (const qsizetype equals = text.indexOf(QLatin1Char('=')); equals > 0) {
            parsed.kind = SettingsLine::Kind::Key;
            parsed.key = text.left(equals).trimmed();
            parsed.value = unquoted(text.mid(equals + 1).trimmed());
        }
        parsed.section = section;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

// Whether the reader reads `value` back as it is when written plain after "=".
bool readsBackPlain(const QString& value)
{
    if (value != value.trimmed() || value.startsWith(QLatin1Char('"')))
        return false;
    return std::none_of(value.begin(), value.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

// `value` as it stands after "=": plain where it reads back as it is, else in quotes
// with the escapes `unquoted` reads.
std::string encodedValue(const QString& value)
{
    if (readsBackPlain(value))
        return value.toStdString();
    QString quoted = QStringLiteral("\"");
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            quoted += QStringLiteral("\\\\");
            break;
        case u'\n':
            quoted += QStringLiteral("\\n");
            break;
        case u'\r':
            quoted += QStringLiteral("\\r");
            break;
        case u'\t':
            quoted += QStringLiteral("\\t");
            break;
        default:
            quoted += c;
        }
    }
    quoted += QLatin1Char('"');
    return quoted.toStdString();
}

// The section and the key of "section/key"; a key of no section is in "General".
std::pair<QString, QString> splitPath(const QString& sectionAndKey)
{
    const qsizetype slash = sectionAndKey.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), sectionAndKey};
    return {sectionAndKey.left(slash), sectionAndKey.mid(slash + 1)};
}

} // namespace

SettingsFile SettingsFile::load(const QString& path)
{
    const WholeFile file = readRegularFile(path, kMaxSettingsFileBytes);
    return file.ok() ? parse(file.bytes) : SettingsFile{};
}

SettingsFile SettingsFile::parse(std::string_view bytes)
{
    SettingsFile settings;
    settings.text_.assign(bytes);
    settings.reparse();
    return settings;
}

void SettingsFile::setDefaults(const SettingsFile& defaults)
{
    defaults_ = defaults.values_;
    for (const auto& [key, value] : defaults.defaults_)
        defaults_.try_emplace(key, value);
}

void SettingsFile::reparse()
{
    values_.clear();
    for (SettingsLine& line : settingsLines(text_))
        // The first value of a key counts, as in the program's other INI files.
        if (line.kind == SettingsLine::Kind::Key)
            values_.try_emplace(line.path(), std::move(line.value));
}

bool SettingsFile::setValue(const QString& sectionAndKey, const QString& value)
{
    // Named copies, not a structured binding: lambdas below take them.
    const std::pair<QString, QString> split = splitPath(sectionAndKey);
    const QString& section = split.first;
    const QString& key = split.second;
    // A key the reader would read otherwise, or not at all.
    if (key.isEmpty() || key != key.trimmed() || key.contains(QLatin1Char('=')) ||
        key.contains(QLatin1Char('\n')) || key.contains(QLatin1Char('\r')) ||
        key.startsWith(QLatin1Char(';')) || key.startsWith(QLatin1Char('#')) ||
        key.startsWith(QLatin1Char('[')) || section != section.trimmed() ||
        section.contains(QLatin1Char('\n')) || section.contains(QLatin1Char('\r')) ||
        section.contains(QLatin1Char(']')) || section.contains(QLatin1Char('[')) ||
        (section.isEmpty() && sectionAndKey.startsWith(QLatin1Char('/'))) ||
        // Read as keys of no section: "General/x" would read back as "x".
        section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return false;
    const std::vector<SettingsLine> lines = settingsLines(text_);
    const std::string encoded = encodedValue(value);
    // The line that gives the value now: only what follows its "=" changes.
    for (const SettingsLine& line : lines) {
        if (line.kind != SettingsLine::Kind::Key || line.path() != sectionAndKey)
            continue;
        // The blanks after the "=" are the teacher's layout ("rate = 120"): kept.
        std::size_t valueBegin = text_.find('=', line.begin) + 1;
        while (valueBegin < line.end && (text_[valueBegin] == ' ' || text_[valueBegin] == '\t'))
            ++valueBegin;
        text_.replace(valueBegin, line.end - valueBegin, encoded);
        reparse();
        return true;
    }
    // The file's own line end, so that a file written on Windows stays one.
    const std::string lineEnd = !lines.empty() && lines.front().next - lines.front().end == 2 ? "\r\n" : "\n";
    const std::string newLine = key.toStdString() + '=' + encoded + lineEnd;
    const auto insertAfter = [&](const SettingsLine& line, const std::string& inserted) {
        text_.insert(line.next, line.ended ? inserted : lineEnd + inserted);
    };
    // After the last key of the section's first block, or after its header; a key of
    // no section after the last such key before the first header, or before that header.
    const auto firstHeader = std::find_if(lines.begin(), lines.end(), [](const SettingsLine& l) {
        return l.kind == SettingsLine::Kind::Section;
    });
    auto blockBegin = lines.begin();
    auto blockEnd = firstHeader;
    if (!section.isEmpty()) {
        blockBegin = std::find_if(lines.begin(), lines.end(), [&](const SettingsLine& l) {
            return l.kind == SettingsLine::Kind::Section && l.section == section;
        });
        blockEnd = blockBegin == lines.end()
                       ? lines.end()
                       : std::find_if(blockBegin + 1, lines.end(), [](const SettingsLine& l) {
                             return l.kind == SettingsLine::Kind::Section;
                         });
    }
    const SettingsLine* last = blockBegin != lines.end() && !section.isEmpty() ? &*blockBegin : nullptr;
    for (auto line = blockBegin; line != blockEnd; ++line)
        if (line->kind == SettingsLine::Kind::Key)
            last = &*line;
    if (last) {
        insertAfter(*last, newLine);
    } else if (section.isEmpty() && firstHeader != lines.end()) {
        text_.insert(firstHeader->begin, newLine);
    } else {
        std::string added =
            section.isEmpty() ? newLine : '[' + section.toStdString() + ']' + lineEnd + newLine;
        if (lines.empty())
            text_ = added;
        else
            // A blank line before a new section, for the teacher who reads the file.
            insertAfter(lines.back(),
                        (lines.back().begin == lines.back().end || section.isEmpty() ? "" : lineEnd) + added);
    }
    reparse();
    return true;
}

bool SettingsFile::setBoolean(const QString& sectionAndKey, bool value)
{
    return setValue(sectionAndKey, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool SettingsFile::setInteger(const QString& sectionAndKey, int value)
{
    return setValue(sectionAndKey, QString::number(value));
}

void SettingsFile::remove(const QString& sectionAndKey)
{
    const std::vector<SettingsLine> lines = settingsLines(text_);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->kind != SettingsLine::Kind::Key || line->path() != sectionAndKey)
            continue;
        const std::size_t at = line->begin;
        text_.erase(at, line->next - at);
        // A line ended by a lone "\r" (an old Mac's line end) now stands before a "\n":
        // read together they would be one line end, and the empty line after it lost.
        // Its end becomes the "\r\n" they make.
        if (at > 0 && text_[at - 1] == '\r' && at < text_.size() && text_[at] == '\n')
            text_.insert(at, 1, '\n');
    }
    reparse();
}

std::optional<QString> SettingsFile::value(const QString& sectionAndKey) const
{
    if (const auto found = values_.find(sectionAndKey); found != values_.end())
        return found->second;
    if (const auto found = defaults_.find(sectionAndKey); found != defaults_.end())
        return found->second;
    return std::nullopt;
}

std::optional<bool> SettingsFile::boolean(const QString& sectionAndKey) const
{
    const std::optional<QString> text = value(sectionAndKey);
    if (!text)
        return std::nullopt;
    if (text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || *text == QLatin1String("1"))
        return true;
    if (text->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || *text == QLatin1String("0"))
        return false;
    // Other text, such as "yes", counts as missing rather than as false.
    return std::nullopt;
}

std::optional<int> SettingsFile::integer(const QString& sectionAndKey, int lowest, int highest) const
{
    const std::optional<QString> text = value(sectionAndKey);
    bool isNumber = false;
    // toInt clears the flag for text that is no whole number or overflows an int, and a missing
    // value leaves it false, so one test covers all these cases. Both limits are themselves
    // allowed.
    const int number = text ? text->toInt(&isNumber) : 0;
    if (!isNumber || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

} // namespace tk

namespace tk {

SettingsWrite changeSettingsFile(const QString& path, const std::function<void(SettingsFile&)>& change)
{
    const QByteArray native = encodeFilePath(path);
    SettingsFile settings;
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode))
            return {SettingsWrite::Outcome::Link, 0};
        if (!S_ISREG(info.st_mode))
            return {SettingsWrite::Outcome::NotAFile, 0};
        // The replacing rename would pass over a file the teacher made read-only.
        if ((info.st_mode & S_IWUSR) == 0 || ::access(native.constData(), W_OK) != 0)
            return {SettingsWrite::Outcome::Failed, EACCES};
        WholeFile file = readRegularFile(native, SettingsFile::kMaxSettingsFileBytes);
        if (file.outcome == WholeFile::Outcome::TooLarge)
            return {SettingsWrite::Outcome::TooLarge, 0};
        if (file.outcome == WholeFile::Outcome::NotRegular)
            return {SettingsWrite::Outcome::NotAFile, 0};
        if (!file.ok())
            return {SettingsWrite::Outcome::Failed, file.systemError != 0 ? file.systemError : EIO};
        settings = SettingsFile::parse(file.bytes);
    } else if (errno != ENOENT) {
        return {SettingsWrite::Outcome::Failed, errno};
    }
    change(settings);
    PendingFile written(path, QByteArray::fromStdString(settings.text()));
    if (const int error = written.commit(PendingFile::Place::Over); error != 0)
        return {SettingsWrite::Outcome::Failed, error};
    return {};
}

} // namespace tk
