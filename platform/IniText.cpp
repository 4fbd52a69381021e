/*
 * Reads and writes INI text in the manner of QSettings, held as a list of entries in file order.
 * ParseLines has NextLine cut the bytes into logical lines, then decodes the two sides of the '='
 * with UnescapedKey and UnescapedValue; Serialise goes back through EscapeKey and EscapeValue. If
 * a quote or backslash swallows line ends, Parse drops the first result and reads again line by
 * line. Keys are stored as NormalKey shapes them and compared exactly, case included. Comments are
 * not kept.
 */
#include "platform/IniText.h"

#include <algorithm>

namespace kobold::platform {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Needs a character that IsHexDigit accepts. Setting bit 0x20 makes letters lower case: 'B'
// becomes 'b', which gives 1 + 10 = 11.
int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// One logical line of the file from `pos`: a line ends at a line break or a
// ';' outside quotes (the rest is a comment); quotes and a backslash carry it
// over a break. Lines that start with ';' are skipped. `equals` is the first
// '=' outside quotes, -1 without one.
struct Line {
    qsizetype start = 0, length = 0, equals = -1;
};

// `lineEndsAlways`: a line end inside quotes ends the line too (reading a
// damaged file); `broken` is set when a quote runs to the file's end or a
// backslash hides a line end: the file is then read again line by line.
bool NextLine(const QByteArray& data, qsizetype& pos, Line& line, bool lineEndsAlways, bool& broken)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < size && IsSpace(data[line.start])) ++line.start;
    qsizetype i = line.start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && line.equals == -1) line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == line.start + 1) ++line.start;
            else if (!inQuotes || lineEndsAlways) {
                // The line end stays unread, and the next call skips it as leading space.
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                // A backslash before a line end joins the next line to this one; no program writes
                // that, an editor leaves it. Read line by line, the backslash stays and the line ends.
                const bool beforeLineEnd = data[i] == '\n' || data[i] == '\r';
                // Goes on with the line end itself as the next character, which then ends the
                // line.
                if (beforeLineEnd && lineEndsAlways) continue;
                if (beforeLineEnd) broken = true;
                // The character after a backslash is passed over unseen, so an escaped quote does
                // not switch `inQuotes`.
                const char escaped = data[i++];
                // A line end of two characters, CR LF or LF CR, is hidden as one.
                if (i < size && ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n'))) ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == line.start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
                while (i < size && IsSpace(data[i])) ++i;
                line.start = i;
            } else if (!inQuotes) {
                // Leaves the ';' for the next call, which finds it in first place and skips the
                // comment: "a=1;note" gives the line "a=1".
                --i;
                break;
            }
        }
    }
    pos = i;
    line.length = i - line.start;
    if (inQuotes && i >= size) broken = true;
    // The length is 0 at the end of the data, which is what stops ParseLines.
    return line.length > 0;
}

// A key as written: '\' separates parts, %XX and %UXXXX stand for characters.
QString UnescapedKey(const QByteArray& key)
{
    // UTF-8 is decoded before the percent signs, so an escape stands for one UTF-16 unit and not
    // for a byte: "%E4" is U+00E4, "%U20AC" is U+20AC.
    const QString decoded = QString::fromUtf8(key);
    QString result;
    for (qsizetype i = 0; i < decoded.size();) {
        const QChar c = decoded[i];
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == QLatin1Char('U');
        const qsizetype first = i + (wide ? 2 : 1), digits = wide ? 4 : 2;
        bool ok = first + digits <= decoded.size();
        const ushort code = ok ? QStringView(decoded).mid(first, digits).toUShort(&ok, 16) : 0;
        // A '%' without enough hex digits behind it is kept as text, and reading goes on right
        // after it: "%zz" stays "%zz".
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// The inverse of UnescapedKey. The padding matters, because the reader takes exactly two or four
// digits: a line feed becomes "%0A", a space "%20", U+20AC "%U20AC".
void EscapeKey(const QString& key, QByteArray& out)
{
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') out += '\\';
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                 c == '.')
            out += static_cast<char>(c);
        else if (c <= 0xFF) out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
}

// Spaces before `limit` came from quotes or escapes and are part of the value; just the bare ones
// after it go.
void ChopTrailingSpaces(QString& text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text[n - 1] == QLatin1Char(' ') || text[n - 1] == QLatin1Char('\t'))) --n;
    text.truncate(n);
}

// A value as written: quotes, C escapes, commas between the items of a list.
struct ValueItems {
    QStringList items;
    bool list = false;
};

// Splits at commas outside quotes: a, "b, c" gives the two items "a" and "b, c". Spaces around
// bare text are dropped, those inside quotes are kept.
ValueItems UnescapedValue(const QByteArray& raw)
{
    ValueItems result;
    QString current;
    // `inQuotes` is the state at this character; `quoted` remembers that the item had quotes at
    // all, which spares its end from chopping.
    bool inQuotes = false, quoted = false;
    qsizetype chopLimit = 0, i = 0;
    const qsizetype size = raw.size();
    const auto skipSpaces = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t')) ++i;
        // Whatever the item holds by now is protected from chopping.
        chopLimit = current.size();
    };
    skipSpaces();
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= size) break;
            const char e = raw[i++];
            static constexpr char Named[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            // An escape that is neither in this table nor a number adds nothing: the backslash and
            // its character both vanish, and that is also how an escaped line end joins two lines.
            const auto* named = std::find_if(std::begin(Named), std::end(Named), [e](const char* n) { return n[0] == e; });
            if (named != std::end(Named)) {
                current += QLatin1Char(named[0][1]);
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                const bool hex = e == 'x';
                char16_t code = hex ? 0 : static_cast<char16_t>(e - '0');
                if (hex && (i >= size || !IsHexDigit(raw[i]))) continue;  // "\x" alone stands for nothing
                // Takes as many digits as follow, keeping the low 16 bits: "\101" goes 1, 8, 65
                // and gives 'A', while "\x12345" gives U+2345. EscapeValue has to guard the digits
                // after an escape for this reason.
                while (i < size && (hex ? IsHexDigit(raw[i]) : (raw[i] >= '0' && raw[i] <= '7')))
                    code = static_cast<char16_t>(code * (hex ? 16 : 8) + (hex ? HexValue(raw[i++]) : raw[i++] - '0'));
                current += QChar(code);
            } else if ((e == '\n' || e == '\r') && i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) {
                ++i;
            }
            // A space written as an escape, such as "\x20", survives at the item's end.
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipSpaces();
        } else if (c == ',' && !inQuotes) {
            if (!quoted) ChopTrailingSpaces(current, chopLimit);
            result.list = true;
            result.items.append(current);
            current.clear();
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            // Plain text is decoded as one run, so a UTF-8 character of several bytes is not torn
            // apart. A comma inside quotes starts a run of its own and is taken as text.
            qsizetype j = i + 1;
            while (j < size && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
            current += QString::fromUtf8(raw.mid(i, j - i));
            i = j;
        }
    }
    if (!quoted) ChopTrailingSpaces(current, chopLimit);
    // Added even when empty, so there is at least one item and callers may use front(): "key="
    // gives one empty text.
    result.items.append(current);
    return result;
}

void EscapeValue(const QString& value, QByteArray& out)
{
    // ParseLines takes the added '@' off a single value again. The text "@Invalid()" is written as
    // "@@Invalid()" and so is not mistaken for the marker of a value that is not there.
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    const qsizetype start = out.size();
    bool quotes = false, escapeDigit = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') quotes = true;
        // After "\0" or "\x1" a hex digit would be read as part of the number, so it is escaped as
        // well: U+0001 and then "b" is written "\x1\x62". The flag stays set, since the same holds
        // for a digit after that one.
        if (escapeDigit && IsHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeDigit = false;
        switch (c) {
        case '\0': out += "\\0"; escapeDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\': out += '\\'; out += static_cast<char>(c); break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeDigit = true;
            } else {
                out += QString(qc).toUtf8();
            }
        }
    }
    // Unquoted, a ';' would start a comment, a ',' would split the value, and spaces at either end
    // would be dropped on reading. Tabs need no quotes, as they are written "\t".
    if (quotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

}  // namespace

// Drops empty parts, so "/a//b/" and "a/b" name the same entry.
QString IniText::NormalKey(const QString& key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

IniText IniText::Parse(const QByteArray& bytes)
{
    bool broken = false;
    IniText ini = ParseLines(bytes, false, broken);
    if (!broken) return ini;
    // Starts from nothing again: entries of the first pass may have swallowed the lines after the
    // open quote.
    ini = ParseLines(bytes, true, broken);
    ini.damaged_ = true;
    return ini;
}

IniText IniText::ParseLines(const QByteArray& bytes, bool lineEndsAlways, bool& broken)
{
    IniText ini;
    QString section;
    qsizetype pos = 0;
    Line line;
    while (NextLine(bytes, pos, line, lineEndsAlways, broken)) {
        const QByteArray text = bytes.mid(line.start, line.length);
        if (text.startsWith('[')) {
            // Without a ']' the rest of the line is taken as the name.
            const qsizetype close = text.indexOf(']');
            const QByteArray name = (close < 1 ? text.mid(1) : text.mid(1, close - 1)).trimmed();
            // Keys under [General] have no section in front; [%General] stands for a section
            // really named so, whose keys begin with "General/".
            if (name.compare("general", Qt::CaseInsensitive) == 0) section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0) section = QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
            else section = UnescapedKey(name) + QLatin1Char('/');
            continue;
        }
        // Lines without an '=' outside quotes are skipped, not reported.
        if (line.equals < 0) continue;
        const QString key = NormalKey(section + UnescapedKey(bytes.mid(line.start, line.equals - line.start).trimmed()));
        if (key.isEmpty()) continue;
        // `equals` counts from the start of the file, not of the line: for "abc=def" at 10 it is
        // 13, and 10 + 7 - 13 - 1 leaves the 3 bytes of the value.
        const ValueItems value = UnescapedValue(bytes.mid(line.equals + 1, line.start + line.length - line.equals - 1));
        // QSettings writes this for an invalid QVariant. The key counts as absent, though an
        // earlier line of the same key keeps its entry.
        if (!value.list && value.items.front() == QStringLiteral("@Invalid()")) continue;
        Entry entry{key, value.items, value.list};
        if (!entry.list && entry.items.front().startsWith(QStringLiteral("@@"))) entry.items.front().remove(0, 1);
        // The later value takes the earlier one's place in the order.
        if (Entry* known = ini.Find(key)) *known = entry;  // the last of two wins, as in QSettings
        else ini.entries_.push_back(entry);
    }
    return ini;
}

QByteArray IniText::Serialise() const
{
    // Sections in the order of their first key, each key under its section.
    std::vector<QString> sections;
    // Points into entries_, which must not change while these are in use.
    std::vector<std::vector<const Entry*>> members;
    for (const Entry& entry : entries_) {
        // Just the first part of a key names the section: "a/b/c" goes under [a] as "b\c".
        const qsizetype slash = entry.key.indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : entry.key.left(slash);
        auto at = std::find(sections.begin(), sections.end(), section);
        if (at == sections.end()) {
            sections.push_back(section);
            members.emplace_back();
            // push_back may have moved the storage, so the iterator is taken anew.
            at = sections.end() - 1;
        }
        members[static_cast<std::size_t>(at - sections.begin())].push_back(&entry);
    }
    QByteArray out;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        if (s) out += '\n';
        QByteArray header;
        EscapeKey(sections[s], header);
        // Mirrors the reading: keys without a section go under [General], and a section named like
        // it gets the '%' to stay apart.
        if (header.isEmpty()) header = "General";
        else if (header.compare("general", Qt::CaseInsensitive) == 0) header = "%General";
        out += '[' + header + "]\n";
        for (const Entry* entry : members[s]) {
            EscapeKey(sections[s].isEmpty() ? entry->key : entry->key.mid(sections[s].size() + 1), out);
            out += '=';
            for (qsizetype i = 0; i < entry->items.size(); ++i) {
                // The reader skips the space after the comma, so it does not become part of the
                // item.
                if (i) out += ", ";
                EscapeValue(entry->items[i], out);
            }
            out += '\n';
        }
    }
    return out;
}

std::optional<QStringList> IniText::Items(const QString& key) const
{
    const Entry* entry = Find(NormalKey(key));
    if (!entry) return std::nullopt;
    return entry->items;
}

std::optional<QString> IniText::Text(const QString& key) const
{
    const auto items = Items(key);
    if (!items) return std::nullopt;
    // A list comes back as one text with bare commas: "a, b" in the file gives "a,b".
    return items->join(QLatin1Char(','));
}

// Replaces a list by the single value and keeps the entry's place; a key that is empty after
// NormalKey is ignored.
void IniText::SetText(const QString& key, const QString& value)
{
    const QString normal = NormalKey(key);
    if (normal.isEmpty()) return;
    if (Entry* known = Find(normal)) *known = Entry{normal, {value}, false};
    else entries_.push_back(Entry{normal, {value}, false});
}

QStringList IniText::Keys() const
{
    QStringList keys;
    for (const Entry& entry : entries_) keys << entry.key;
    return keys;
}

bool IniText::HasKeysBelow(const QString& group) const
{
    const QString prefix = NormalKey(group);
    // An empty group means the whole file.
    if (prefix.isEmpty()) return !entries_.empty();
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.key.startsWith(prefix + QLatin1Char('/')); });
}

// Removes the key named exactly like the group as well: "a" takes "a" and "a/b" but leaves "ab".
// An empty group removes everything.
void IniText::RemoveGroup(const QString& group)
{
    const QString prefix = NormalKey(group);
    std::erase_if(entries_, [&](const Entry& e) {
        return prefix.isEmpty() || e.key == prefix || e.key.startsWith(prefix + QLatin1Char('/'));
    });
}

// The pointer leads into entries_ and holds until an entry is added or removed.
IniText::Entry* IniText::Find(const QString& key)
{
    const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    return at == entries_.end() ? nullptr : &*at;
}

// Shares the search above, which changes nothing; the result is const again.
const IniText::Entry* IniText::Find(const QString& key) const { return const_cast<IniText*>(this)->Find(key); }

}  // namespace kobold::platform
