#pragma once

#include <stdexcept>

// A stream that cannot be read. The kind decides the message the user sees.
class ArchiveError : public std::runtime_error {
public:
    enum class Kind {
        UnexpectedFormat, // early end, unknown class, bad class name, bad reference, bad schema
        Failed,           // any other reading error
    };

    ArchiveError(Kind kind, const char* what) : std::runtime_error(what), kind_(kind) {}
    Kind GetKind() const { return kind_; }

private:
    Kind kind_;
};
