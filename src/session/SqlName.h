#pragma once

#include <QString>
#include <cstddef>

namespace vorix {

// A table, column or sequence name written into SQL text. It can only be built
// from a string literal of the module's own code (the constructor runs at
// compile time and refuses characters that do not belong in a name or a simple
// column expression), so data typed by a user or read from the database can
// never become part of a statement this way.
class SqlName {
public:
    template <std::size_t N>
    consteval SqlName(const char (&text)[N])
        : m_text(text)
    {
        static_assert(N > 1, "empty SQL name");
        for (std::size_t i = 0; i + 1 < N; ++i) {
            const char c = text[i];
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                 c == '_' || c == '.' || c == ',' || c == '(' || c == ')' || c == ' ';
            if (!allowed)
                throw "SQL names take letters, digits, '_', '.', ',', '(', ')' and blanks only";
        }
    }

    QString text() const { return QString::fromLatin1(m_text); }

private:
    const char *m_text;
};

} // namespace vorix
