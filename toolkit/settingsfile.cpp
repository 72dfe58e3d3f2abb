// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include "filereader.h"
#include "lines.h"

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

} // namespace

SettingsFile SettingsFile::load(const QString& path)
{
    const WholeFile file = readRegularFile(path, kMaxSettingsFileBytes);
    return file.ok() ? parse(file.bytes) : SettingsFile{};
}

SettingsFile SettingsFile::parse(std::string_view bytes)
{
    SettingsFile settings;
    QString section;
    LineSplitter lines(bytes);
    while (const std::optional<LineSplitter::Line> line = lines.next()) {
        const QString text = trimmedText(line->text);
        if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#')))
            continue;
        if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) {
            // The name holds for all following lines up to the next header; keys before the first
            // header have no section.
            section = text.mid(1, text.size() - 2).trimmed();
            // QSettings keeps keys of its "General" section without a prefix.
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        // Only the first equals sign splits the line, so "a=b=c" gives the key "a" and the value
        // "b=c". A position of -1 means there is no sign and 0 an empty key; both lines are
        // skipped.
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = text.left(equals).trimmed();
        // "width=5" under [Window] is stored as "Window/width", the form that the getters must be
        // given.
        const QString path = section.isEmpty() ? key : section + QLatin1Char('/') + key;
        // The first value of a key counts, as in the program's other INI files.
        settings.values_.try_emplace(path, unquoted(text.mid(equals + 1).trimmed()));
    }
    return settings;
}

std::optional<QString> SettingsFile::value(const QString& sectionAndKey) const
{
    const auto found = values_.find(sectionAndKey);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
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
