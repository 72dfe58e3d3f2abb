// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File paths between the file system's bytes and QString, without loss.
//
// Linux file names are bytes, nearly always UTF-8. QFile::decodeName turns bytes that
// are not valid UTF-8 into U+FFFD, so such a path can no longer be opened. Here each
// such byte becomes the lone surrogate U+DC80 + byte instead (as Python's
// "surrogateescape" does), which encodeFilePath turns back into the same byte. Valid
// UTF-8 decodes as Qt decodes it, so a path from Qt encodes as Qt would encode it.

#include <QByteArray>
#include <QString>

#include <string_view>

namespace tk {

QString decodeFilePath(std::string_view bytes);
inline QString decodeFilePath(const char* bytes)
{
    return decodeFilePath(std::string_view(bytes));
}
inline QString decodeFilePath(const QByteArray& bytes)
{
    return decodeFilePath(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
QByteArray encodeFilePath(const QString& path);

// Whether `bytes` are valid UTF-8 throughout.
bool isValidUtf8(std::string_view bytes);

// A path for messages: each byte that is not UTF-8 is shown as the Windows-1252
// character of that byte, which is what such bytes nearly always are.
QString displayFilePath(const QString& path);

// `name` in `folder`, with one "/" between them whether or not the folder ends in one.
QString pathInFolder(const QString& folder, const QString& name);

// The full path of the running program, from the file system's bytes; empty when it
// cannot be found.
QString executableFilePath();

} // namespace tk
