/*
 * Converts between Windows-1252 bytes and Unicode through one table for 0x80..0x9F; the other
 * codes keep their number. The script and console forms are built on the two strict conversions.
 */
#include "platform/Text1252.h"

#include <array>

namespace kobold::platform {

namespace {

// Codes 0x80..0x9F; 0 where Windows-1252 has no character (those bytes pass
// through as the same-numbered control characters).
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t ToUnicode(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : char16_t{byte}; }

}  // namespace

QString FromWindows1252(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) text.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
    return text;
}

std::optional<std::string> ToWindows1252(const QString& text, qsizetype* badAt)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // U+0080..U+009F must go through the table: U+0081 is found there and kept, U+0080 is not
        // and fails.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
            continue;
        }
        bool found = false;
        for (std::size_t k = 0; k < High.size() && !found; ++k)
            if (High[k] == c) {
                // The index is the code's offset: U+20AC at 0 becomes 0x80.
                bytes += static_cast<char>(0x80 + k);
                found = true;
            }
        if (!found) {
            if (badAt) *badAt = i;
            return std::nullopt;
        }
    }
    return bytes;
}

std::string ToScriptText(const QString& text)
{
    QString shown = text;
    for (;;) {
        qsizetype bad = -1;
        if (auto bytes = ToWindows1252(shown, &bad)) return *bytes;
        if (bad < 0 || bad >= shown.size()) return {};
        shown[bad] = QLatin1Char('?');
    }
}

std::string ConsoleText(const std::string& bytes)
{
    QString text = FromWindows1252(bytes);
    // Pairs go first; otherwise "\r\n" would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.toStdString();
}

}  // namespace kobold::platform
