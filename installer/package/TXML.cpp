/*
 * Maps a package file, builds its node tree in one forward pass and answers path queries by
 * walking the links between nodes. The reader has a single cursor, so the loader must ask for
 * nodes in exactly the order the file holds them. Names and values stay views into the mapping and
 * are copied only by the calls that return a string. Element names are compared byte by byte,
 * attribute names without regard to case. Loading again clears the nodes, so node pointers from
 * before must not be kept.
 */
#include "installer/package/TXML.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace kobold::package {

namespace {

// Offsets of the flags in a node's fixed record.
constexpr std::size_t HasName = 24, HasValue = 26, HasAttributes = 27, HasChildren = 28, HasNext = 29;
constexpr std::size_t BlockHeader = 8;  // length and a reserved word

// Lowest byte first, put together byte by byte, so neither the machine's byte order nor the
// alignment of p matters: 2C 01 00 00 gives 300, FF FF FF FF gives -1.
std::int32_t ReadInt32(const char* p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return static_cast<std::int32_t>(v);
}

// Reads nodes front to back from the mapped bytes, checking every length.
class NodeReader {
public:
    NodeReader(std::string_view bytes, std::deque<TXMLNode>& nodes) : bytes_(bytes), nodes_(nodes) {}

    // The flags tell which nodes follow in the file. The caller reads those and sets the links;
    // here only Parent is set.
    struct Read {
        TXMLNode* node;
        bool attributes, children, next;
    };

    // Takes the fixed record, then the name and the value if flagged. The cursor then stands at
    // the node's first attribute, child or next sibling, whichever comes first.
    Read Node(TXMLNode* parent)
    {
        ++number_;  // counted once, before anything of it is read
        Need(TXML::RecordSize, "record");
        const char* record = bytes_.data() + at_;
        at_ += TXML::RecordSize;
        // A deque does not move its elements when it grows at the end, so links to earlier nodes
        // stay valid.
        TXMLNode& node = nodes_.emplace_back();
        node.Parent = parent;
        if (record[HasName]) node.Name = Block("name");
        if (record[HasValue]) node.Value = Block("value");
        return {&node, record[HasAttributes] != 0, record[HasChildren] != 0, record[HasNext] != 0};
    }

private:
    // "package damaged: the name of node 3 at byte 120 ...": nodes are numbered
    // from 1 in file order, the root first.
    std::string Damaged(const char* what, std::size_t at) const
    {
        return "package damaged: the " + std::string(what) + " of node " + std::to_string(number_) + " at byte " +
               std::to_string(at);
    }

    // The cursor never passes the end, so the subtraction cannot wrap, and no sum with a huge
    // count can overflow. With 100 bytes and the cursor at 90, 10 are left and a 42-byte record is
    // refused.
    void Need(std::size_t count, const char* what)
    {
        if (bytes_.size() - at_ < count)
            throw PackageError(Damaged(what, at_) + " runs past the end of the file (" + std::to_string(bytes_.size()) +
                               " bytes)");
    }

    // A length of zero is allowed and gives an empty view that still points into the file. A
    // negative length is reported at the block's start, one that is too long at the first byte
    // after the block's header.
    std::string_view Block(const char* what)
    {
        Need(BlockHeader, what);
        const std::int32_t length = ReadInt32(bytes_.data() + at_);
        if (length < 0) throw PackageError(Damaged(what, at_) + " has the negative length " + std::to_string(length));
        at_ += BlockHeader;
        Need(static_cast<std::size_t>(length), what);
        const std::string_view block = bytes_.substr(at_, static_cast<std::size_t>(length));
        at_ += static_cast<std::size_t>(length);
        return block;
    }

    std::string_view bytes_;
    std::deque<TXMLNode>& nodes_;
    std::size_t at_ = 0;
    std::size_t number_ = 0;
};

// Empty steps are kept: "a..b" gives three, and an empty path gives one empty step.
std::vector<std::string_view> SplitPath(std::string_view path)
{
    std::vector<std::string_view> steps;
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = path.find('.', from);
        steps.push_back(path.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
        if (dot == std::string_view::npos) return steps;
        from = dot + 1;
    }
}

// Strips spaces only; a tab stays and makes an index invalid.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// "name" or "name[index]"; the index is 1 without brackets.
struct ElementStep {
    std::string_view name;
    long long index = 1;
};

// "file[2]" gives file and 2, "file[ +3 ]" gives file and 3. Without a proper pair of brackets the
// index stays 1, and text after the closing bracket is ignored.
ElementStep ParseStep(std::string_view step)
{
    ElementStep result;
    const std::size_t open = step.find('[');
    result.name = step.substr(0, open);
    const std::size_t close = step.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return result;
    const std::string_view digits = Trim(step.substr(open + 1, close - open - 1));
    std::size_t i = 0;
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) i = 1;
    long long value = 0;
    // Ten digits at most, leading zeros included, so value cannot overflow before the limit below
    // is checked. Empty brackets or a lone sign are invalid.
    bool valid = i < digits.size() && digits.size() - i <= 10;
    for (; valid && i < digits.size(); ++i) {
        if (digits[i] < '0' || digits[i] > '9') valid = false;
        else value = value * 10 + (digits[i] - '0');
    }
    valid = valid && value <= 2147483647LL;
    if (!valid) throw PathError("'" + std::string(digits) + "' ist kein g\xFC" "ltiger Index im Pfad '" + std::string(step) + "'");
    // Zero and negative indexes are accepted here but match no element, since counting starts at
    // 1.
    result.index = negative ? -value : value;
    return result;
}

// The element path: every step but the last, joined again.
std::string_view ElementPart(std::string_view path)
{
    // The last dot parts elements from attribute: "xml.program.text" gives "xml.program" here and
    // "text" in LastStep. Without a dot there is no element part and the whole path is the last
    // step.
    const std::size_t lastDot = path.rfind('.');
    return lastDot == std::string_view::npos ? std::string_view() : path.substr(0, lastDot);
}

std::string_view LastStep(std::string_view path)
{
    const std::size_t lastDot = path.rfind('.');
    return lastDot == std::string_view::npos ? path : path.substr(lastDot + 1);
}

}  // namespace

std::string UpperCase1252(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        const auto b = static_cast<unsigned char>(c);
        // Goes by byte value, so the locale plays no part: 0xFC becomes 0xDC. 0xF7 is the division
        // sign amid the small letters and stays as it is.
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
            c = static_cast<char>(b - 0x20);
        else if (b == 0x9A || b == 0x9C || b == 0x9E)  // s, oe, z with caron / ligature
            c = static_cast<char>(b - 0x10);
        else if (b == 0xFF)
            c = static_cast<char>(0x9F);
    }
    return upper;
}

// The old tree goes first, so a file that cannot be opened leaves no root. A load that throws
// part-way leaves an incomplete tree.
void TXML::LoadFromFile(const std::string& fileName)
{
    nodes_.clear();
    root_ = nullptr;
    fileName_ = fileName;
    std::string error;
    if (!file_.Open(fileName, error)) throw PackageError("cannot read package " + fileName + ": " + error);

    // Depth first, attributes before children before the next sibling; an
    // explicit stack keeps deep packages off the call stack, and a sibling
    // replaces its predecessor on it, so long lists cost no depth.
    NodeReader reader(file_.Bytes(), nodes_);
    struct Frame {
        NodeReader::Read read;
        int stage = 0;  // 0: attributes next, 1: children next, 2: the next sibling
    };
    std::vector<Frame> stack;
    // The root is read outside the loop, so even an empty file is reported as damaged, at node 1.
    stack.push_back({reader.Node(nullptr)});
    root_ = stack.back().read.node;
    while (!stack.empty()) {
        // A push may move the frames, so the stage is advanced before it and top is not used after
        // it; node points into the deque and stays good.
        Frame& top = stack.back();
        TXMLNode* node = top.read.node;
        if (top.stage == 0) {
            top.stage = 1;
            if (top.read.attributes) {
                const NodeReader::Read first = reader.Node(node);
                node->Attributes = first.node;
                stack.push_back({first});
            }
        } else if (top.stage == 1) {
            top.stage = 2;
            if (top.read.children) {
                const NodeReader::Read first = reader.Node(node);
                node->Children = first.node;
                stack.push_back({first});
            }
        } else {
            // Copied because the pop destroys the frame that top refers to.
            const bool hasNext = top.read.next;
            stack.pop_back();
            if (hasNext) {
                // A sibling shares its predecessor's parent; for an attribute that is the element
                // it belongs to.
                const NodeReader::Read next = reader.Node(node->Parent);
                node->Next = next.node;
                stack.push_back({next});
            }
        }
    }
}

// The first step names a child of start, not start itself. A step that finds nothing, or a null
// start, gives null.
const TXMLNode* TXML::ResolveElementPath(const TXMLNode* start, std::string_view elementPath) const
{
    const TXMLNode* current = start;
    for (const std::string_view text : SplitPath(elementPath)) {
        if (!current) return nullptr;
        const ElementStep step = ParseStep(text);
        const TXMLNode* found = nullptr;
        // Counts only children of the wanted name, so "file[2]" is the second file whatever stands
        // between the two.
        long long ordinal = 0;
        for (const TXMLNode* child = current->Children; child && !found; child = child->Next)
            if (child->Name == step.name && ++ordinal == step.index) found = child;
        current = found;
    }
    return current;
}

void TXML::CheckWhole() const
{
    if (!file_.Whole()) throw PackageError("the package ended early: " + fileName_ + " was cut short while in use");
}

std::optional<std::string_view> TXML::FindValue(const TXMLNode* start, std::string_view path) const
{
    // Even comparing names reads the mapped bytes, so this comes before the walk.
    CheckWhole();
    const std::string_view elementPath = ElementPart(path);
    // An empty element path means start itself; resolving it would look for a child with an empty
    // name.
    const TXMLNode* node = elementPath.empty() ? start : ResolveElementPath(start, elementPath);
    if (!node) return std::nullopt;
    const std::string wanted = UpperCase1252(LastStep(path));
    // Of attributes whose names differ only in case, the first in the file wins.
    for (const TXMLNode* attribute = node->Attributes; attribute; attribute = attribute->Next)
        if (UpperCase1252(attribute->Name) == wanted) return attribute->Value;
    return std::nullopt;
}

std::optional<std::size_t> TXML::OffsetOf(std::string_view value) const
{
    const std::string_view bytes = file_.Bytes();
    // Compared as integers, since ordering pointers into unrelated memory has no defined result in
    // C++.
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const auto at = reinterpret_cast<std::uintptr_t>(value.data());
    if (bytes.empty() || at < start || at + value.size() > start + bytes.size()) return std::nullopt;
    return static_cast<std::size_t>(at - start);
}

std::string TXML::GetString(const TXMLNode* start, std::string_view path) const
{
    // A missing value and an empty one both come back as an empty string; GetStream tells them
    // apart.
    const auto value = FindValue(start, path);
    return value ? std::string(*value) : std::string();
}

std::optional<std::string> TXML::GetStream(const TXMLNode* start, std::string_view path) const
{
    const auto value = FindValue(start, path);
    if (!value) return std::nullopt;
    return std::string(*value);
}

// "xml.binfiles.file" counts the file children of xml.binfiles. The last step is compared as it
// stands, so brackets in it are not read as an index. A missing parent counts as 0.
int TXML::CountElements(const TXMLNode* start, std::string_view path) const
{
    CheckWhole();
    const TXMLNode* node = path.find('.') == std::string_view::npos ? start : ResolveElementPath(start, ElementPart(path));
    if (!node) return 0;
    const std::string_view name = LastStep(path);
    int count = 0;
    for (const TXMLNode* child = node->Children; child; child = child->Next)
        if (child->Name == name) ++count;
    return count;
}

}  // namespace kobold::package
