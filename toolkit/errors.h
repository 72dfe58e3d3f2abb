// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The failures that handlers raise. Each carries the message the user is shown.

#include <QString>
#include <stdexcept>

namespace tk {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A file could not be opened ("Cannot open file %s").
class EFOpenError : public Error {
public:
    using Error::Error;
};

// The JPEG decoder stopped at an error or a warning; the message is the decoder's own.
class EJPEGException : public Error {
public:
    using Error::Error;
};

// Opening or reading a text file failed; the message depends on the system's error code.
class EInOutError : public Error {
public:
    EInOutError(const QString& message, int code) : Error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// A text is no valid number ("'%s' is not a valid integer value").
class EConvertError : public Error {
public:
    using Error::Error;
};

// The text of a report: the message, with a full stop appended when it is not
// empty and its last character's code is above that of ".".
inline QString reportText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

} // namespace tk
