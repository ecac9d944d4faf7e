#pragma once

#include <QString>

#include <stdexcept>

namespace veloran {

// An error that reaches the user: a handler that throws it is abandoned and
// the message is shown in the error box. The only ones met in use are picture
// files that are missing or damaged, and a dialog opened while it is shown.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A file that ends before the data its headers announce, or that cannot be
// read: "Stream read error".
[[noreturn]] void throwStreamReadError();

// The text of the error box: a full stop is added when the message's last
// character sorts after the full stop, so "... (.xyz)" keeps its parenthesis.
QString withFullStop(const QString& message);

} // namespace veloran
