// SPDX-License-Identifier: GPL-3.0-or-later
#include "filepath.h"

#include "text.h"

#include <QCoreApplication>

#include <array>
#include <climits>
#include <unistd.h>

namespace tk {

namespace {

// Turns the bytes of file paths into a QString and back without loss. Decoding and the validity
// check both walk the bytes with utf8SequenceAt; where it finds no sequence, decodeFilePath keeps
// the single byte as a lone surrogate. encodeFilePath reverses this, while displayFilePath swaps
// those surrogates for readable characters, so its result suits messages and not opening the file.
// executableFilePath sends the raw bytes of a link through the same decoder.
constexpr char16_t kEscapeBase = 0xDC00; // U+DC80 .. U+DCFF hold the bytes 0x80 .. 0xFF

// The length of the valid UTF-8 sequence at the start of `bytes` and its code point;
// length 0 when the bytes there are no valid sequence (overlong forms, surrogates
// and values past U+10FFFF included).
struct Sequence {
    std::size_t length = 0;
    char32_t codePoint = 0;
};

// Reads bytes[0] unchecked, so `bytes` must not be empty; both callers loop only while something
// is left.
Sequence utf8SequenceAt(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, lead};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // C0 and C1 could start only overlong forms, and leads above F4 only values past U+10FFFF, so
    // the ranges leave them out.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (bytes.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        // Each continuation byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives
        // E9.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // E0 80 80 gives 0, below 0x800 and so overlong; ED A0 80 gives D800, a surrogate.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {length, value};
}

void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out.append(static_cast<char>(c));
    } else if (c < 0x800) {
        out.append(static_cast<char>(0xC0 | (c >> 6)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(static_cast<char>(0xE0 | (c >> 12)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.append(static_cast<char>(0xF0 | (c >> 18)));
        out.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Bytes below 0x80 are valid UTF-8 by themselves and never need escaping, so U+DC00 to U+DC7F do
// not count as escapes.
bool isEscapedByte(char16_t c)
{
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

} // namespace

QString decodeFilePath(std::string_view bytes)
{
    QString path;
    path.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const Sequence s = utf8SequenceAt(bytes);
        if (s.length == 0) {
            path.append(QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[0]))));
            // Only one byte is consumed, so decoding resumes at the very next: E9 41 becomes
            // U+DCE9 and "A".
            bytes.remove_prefix(1);
            continue;
        }
        const char32_t c = s.codePoint;
        if (c >= 0x10000) {
            const std::array<char32_t, 1> one{c};
            path.append(QString::fromUcs4(one.data(), 1));
        } else {
            path.append(QChar(static_cast<char16_t>(c)));
        }
        bytes.remove_prefix(s.length);
    }
    return path;
}

QByteArray encodeFilePath(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        // The pair test must come first: U+1F480 is D83D DC80, whose low half alone would pass for
        // the escaped byte 0x80.
        if (QChar::isHighSurrogate(c) && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) {
            appendUtf8(bytes, QChar::surrogateToUcs4(c, path.at(i + 1).unicode()));
            ++i;
        } else if (isEscapedByte(c)) {
            bytes.append(static_cast<char>(c - kEscapeBase));
        } else if (QChar::isSurrogate(c)) {
            appendUtf8(bytes, 0xFFFD); // as Qt writes a lone surrogate
        } else {
            appendUtf8(bytes, c);
        }
    }
    return bytes;
}

bool isValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const Sequence s = utf8SequenceAt(bytes);
        if (s.length == 0)
            return false;
        bytes.remove_prefix(s.length);
    }
    // Empty input counts as valid.
    return true;
}

QString displayFilePath(const QString& path)
{
    QString shown = path;
    for (QChar& c : shown)
        if (isEscapedByte(c.unicode()))
            c = fromWindows1252(std::string(1, static_cast<char>(c.unicode() - kEscapeBase))).at(0);
    return shown;
}

QString pathInFolder(const QString& folder, const QString& name)
{
    // The folder "/" gives "/name", not "//name".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString executableFilePath()
{
    std::array<char, PATH_MAX + 1> buffer{};
    // readlink adds no terminator and cuts a long path silently, so a result that fills the whole
    // buffer may be incomplete and is not used.
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length > 0 && static_cast<std::size_t>(length) < buffer.size())
        return decodeFilePath(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
    // Without /proc, Qt's own answer, which is empty when it cannot tell.
    return QCoreApplication::applicationFilePath();
}

} // namespace tk
