/*
 * Cuts program text into tokens in passes whose order matters. ScanLine cuts each line into raw
 * texts, MergeTokens joins pairs such as = and =, and Classify picks a kind by the whole text, so
 * it comes after merging. The last pass in Tokenize strips quotes, converts character codes and
 * tells function names from other names. Literals keep their quotes until then, so a string
 * holding = or 12 is neither merged nor taken for a number.
 */
#include "installer/script/Scanner.h"

#include <cstdint>
#include <string_view>

#include "installer/script/Lexicon.h"
#include "installer/script/TokenKind.h"

namespace kobold::script {

namespace {

// The cast keeps bytes above 127, such as umlauts, from comparing as negative numbers and so
// counting as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trim(std::string_view text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string text)
{
    for (char& c : text) c = Upper(c);
    return text;
}

// Blank ends removed, one space appended, every run of spaces shrunk to one.
std::string NormaliseLine(const std::string& text)
{
    std::string line;
    const std::string_view trimmed = Trim(text);
    line.reserve(trimmed.size() + 1);
    for (const char c : trimmed)
        if (!(c == ' ' && !line.empty() && line.back() == ' ')) line += c;
    // The closing space ends the last word, as ScanLine hands on a word when it meets a delimiter
    // or a blank. An empty line becomes a single space and yields no token.
    if (line.empty() || line.back() != ' ') line += ' ';
    return line;
}

void Emit(std::string_view text, int line, int column, std::vector<TToken>& out)
{
    std::string_view trimmed = Trim(text);
    if (trimmed.empty()) return;
    // Cut to its first 255 characters, a string literal would lose its closing
    // quote and be read as a name: it is an error of its own instead.
    if (trimmed.size() > MaxTokenText && trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
        throw ScanError("Zeichenkette zu lang (h\xF6" "chstens " + std::to_string(MaxTokenText - 2) + " Zeichen)", line, column);
    // Other texts are cut, not refused, so two long names that agree in their first 255 characters
    // become the same name.
    if (trimmed.size() > MaxTokenText) trimmed = trimmed.substr(0, MaxTokenText);
    out.push_back(TToken{std::string(trimmed), tkNone, line, column});
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c)
{
    if (IsDigit(c)) return c - '0';
    const char u = Upper(c);
    return u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
}

bool AllDigits(const std::string& text)
{
    for (const char c : text)
        if (!IsDigit(c)) return false;
    return !text.empty();
}

bool IsHexLiteral(const std::string& text)
{
    if (text.empty() || text[0] != '$') return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (HexDigit(text[i]) < 0) return false;
    return true;
}

// The value of "$..." as a signed 32-bit number from the low 32 bits.
std::int32_t HexValue(const std::string& text)
{
    std::uint32_t value = 0;
    // Unsigned arithmetic wraps, so only the last eight digits count: $1FFFFFFFF and $FFFFFFFF
    // both give -1. The text must have passed IsHexLiteral, because HexDigit's -1 would be added
    // like a value.
    for (std::size_t i = 1; i < text.size(); ++i) value = value * 16u + static_cast<std::uint32_t>(HexDigit(text[i]));
    return static_cast<std::int32_t>(value);
}

// The integer after "#": decimal digits or "$" and hexadecimal digits, within
// the signed 32-bit range.
bool ParseCharCode(const std::string& digits, std::int64_t& value)
{
    if (digits.empty()) return false;
    value = 0;
    if (digits[0] == '$') {
        if (digits.size() == 1 || digits.size() > 9) return false;
        for (std::size_t i = 1; i < digits.size(); ++i) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return false;
            value = value * 16 + d;
        }
        return true;
    }
    if (!AllDigits(digits)) return false;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        // Tested after each digit, so the sum is at most INT32_MAX before it grows, and ten times
        // that still fits 64 bits however many digits follow.
        if (value > INT32_MAX) return false;
    }
    return true;
}

void ConvertCharCode(TToken& token)
{
    std::int64_t value = 0;
    if (!ParseCharCode(token.text.substr(1), value))
        throw ScanError("Ung\xFCltiger Zeichencode '" + token.text + "'", token.line, token.column);
    // Only the low byte is kept: #65 gives A, and so does #321, as 321 - 256 = 65.
    token.text = std::string(1, static_cast<char>(static_cast<std::uint8_t>(value & 0xFF)));
    token.kind = tkStringLit;
}

void StripQuotes(TToken& token)
{
    token.text = token.text.size() >= 2 ? token.text.substr(1, token.text.size() - 2) : std::string();
}

}  // namespace

void ScanLine(const std::string& text, int lineNumber, std::vector<TToken>& out)
{
    // The columns below count in the normalised line, so leading blanks of the source are not part
    // of them.
    const std::string line = NormaliseLine(text);
    const std::size_t length = line.size();
    std::string buffer;
    bool inString = false;
    // Positions are 1-based, as columns are counted.
    auto at = [&](std::size_t i) { return i <= length ? line[i - 1] : '\0'; };
    for (std::size_t i = 1; i <= length; ++i) {
        const char c = at(i);
        const int column = static_cast<int>(i);
        buffer += c;
        if (c == '"') {
            inString = !inString;
            if (!inString) {
                Emit(buffer, lineNumber, column - 1, out);
                buffer.clear();
            }
        }
        if (inString) continue;
        if (buffer == "/" && i < length && at(i + 1) == '/') return;  // comment
        if (IsDelimiter(c)) {
            if (buffer.size() < 2) {
                Emit(buffer, lineNumber, column, out);
            } else {
                Emit(std::string_view(buffer).substr(0, buffer.size() - 1), lineNumber, column, out);
                Emit(std::string_view(&c, 1), lineNumber, column, out);
            }
            buffer.clear();
        }
        if (!buffer.empty() && buffer.back() == ' ') {
            // A word ended by a blank gets the blank's column: in "ab " the word is placed at 3.
            Emit(std::string_view(buffer).substr(0, buffer.size() - 1), lineNumber, column, out);
            buffer.clear();
        }
        if (i < length && (IsDelimiter(at(i + 1)) || at(i + 1) == ' ')) {
            // Looks one character ahead, so a keyword is handed on before the character after it
            // joins the buffer. It is stored in capitals however it was written, with the column
            // of its first letter: five letters ending at column 9 give 9 - 5 + 1 = 5.
            const std::string upper = UpperCase(buffer);
            if (MatchKeyword(upper)) {
                Emit(upper, lineNumber, column - static_cast<int>(upper.size()) + 1, out);
                buffer.clear();
            }
        }
    }
    // A string still open at the end of the line is dropped with the rest.
}

void MergeTokens(std::vector<TToken>& tokens)
{
    static constexpr std::pair<std::string_view, std::string_view> Pairs[] = {
        {"=", "="}, {"!", "="}, {">", "="}, {"<", "="}, {"+", "="}, {"-", "="},
        {"*", "="}, {"/", "="}, {"%", "="}, {"+", "+"}, {"-", "-"}, {"[", "]"},
    };
    // Compacted in place: `kept` tokens stay, the merged successors drop out.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i, ++kept) {
        if (kept != i) tokens[kept] = std::move(tokens[i]);
        // Only two one-character tokens merge.
        if (i + 1 >= tokens.size() || tokens[kept].text.size() != 1 || tokens[i + 1].text.size() != 1) continue;
        // Of three plus signs the first two become ++ and the third starts afresh. Only texts are
        // compared, not positions, so the two may stand apart or on different lines.
        for (const auto& [first, second] : Pairs)
            if (tokens[kept].text == first && tokens[i + 1].text == second) {
                tokens[kept].text += tokens[i + 1].text;
                ++i;  // the successor is gone; the merged token is not merged again
                break;
            }
    }
    tokens.resize(kept);
}

std::int32_t Classify(TToken& token)
{
    const std::string& text = token.text;
    std::int32_t kind = FixedTextKind(text);
    if (!text.empty() && text.front() == '"' && text.back() == '"') kind = tkStringLit;
    if (!text.empty() && text.front() == '#') kind = tkCharCode;
    if (AllDigits(text)) kind = tkNumber;
    if (IsHexLiteral(text)) {
        kind = tkNumber;
        // The number goes on in decimal, so later stages see one notation: $FF becomes 255 and
        // $FFFFFFFF becomes -1.
        token.text = std::to_string(HexValue(text));
    }
    token.kind = kind;
    return kind;
}

TokenList Tokenize(const std::vector<std::string>& lines)
{
    std::vector<TToken> tokens;
    std::size_t characters = 0;
    for (const std::string& line : lines) characters += line.size();
    tokens.reserve(characters / 4 + 1);  // a usual estimate; the list grows when needed
    for (std::size_t i = 0; i < lines.size(); ++i) ScanLine(lines[i], static_cast<int>(i + 1), tokens);
    MergeTokens(tokens);
    for (TToken& token : tokens) Classify(token);
    // Needs the kinds of all tokens, because a name counts as a function name when a left
    // parenthesis follows; a name at the very end becomes tkIdent. A converted character code is
    // not stripped as well, so #34 stays a quote character.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        TToken& token = tokens[i];
        if (token.kind == tkStringLit)
            StripQuotes(token);
        else if (token.kind == tkCharCode)
            ConvertCharCode(token);
        else if (token.kind == tkNone)
            token.kind = i + 1 < tokens.size() && tokens[i + 1].kind == tkLParen ? tkFuncName : tkIdent;
    }
    return TokenList(std::move(tokens));
}

}  // namespace kobold::script
