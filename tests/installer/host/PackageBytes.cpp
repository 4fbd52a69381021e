/*
 * Turns a tree of RawNode into package bytes and writes them to a file. Serialise goes depth
 * first: each node is a record of flags followed by the blocks and lists those flags announce, and
 * siblings are chained by a flag instead of a count.
 */
#include "tests/installer/host/PackageBytes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kobold::host::test {

RawNode Element(std::string name, std::vector<RawNode> attributes, std::vector<RawNode> children)
{
    RawNode node;
    node.name = std::move(name);
    node.attributes = std::move(attributes);
    node.children = std::move(children);
    return node;
}

RawNode Attribute(std::string name, std::string value)
{
    RawNode node;
    node.name = std::move(name);
    node.hasValue = true;
    node.value = std::move(value);
    return node;
}

// Each flag is a byte of 0 or 1; the rest of the 42 bytes stay zero.
std::string Record(bool name, bool value, bool attributes, bool children, bool next)
{
    std::string record(42, '\0');
    record[24] = name;
    record[26] = value;
    record[27] = attributes;
    record[28] = children;
    record[29] = next;
    return record;
}

// The length goes first, low byte first, in an 8-byte head whose last four bytes stay zero: 300
// bytes give 2C 01 00 00.
std::string BlockOf(const std::string& bytes)
{
    std::string block(8, '\0');
    const auto n = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) block[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
    return block + bytes;
}

namespace {
// Declared ahead because Node and List call each other.
std::string List(const std::vector<RawNode>& nodes, std::size_t from);

// `rest` holds the following siblings, which come after all of this node's descendants.
std::string Node(const RawNode& node, bool hasNext, const std::string& rest)
{
    std::string out = Record(node.hasName, node.hasValue, !node.attributes.empty(), !node.children.empty(), hasNext);
    if (node.hasName) out += BlockOf(node.name);
    if (node.hasValue) out += BlockOf(node.value);
    if (!node.attributes.empty()) out += List(node.attributes, 0);
    if (!node.children.empty()) out += List(node.children, 0);
    return out + rest;
}

// `nodes` must not be empty, which Node checks before calling. Three nodes get the next flags 1,
// 1, 0.
std::string List(const std::vector<RawNode>& nodes, std::size_t from)
{
    const bool hasNext = from + 1 < nodes.size();
    return Node(nodes[from], hasNext, hasNext ? List(nodes, from + 1) : std::string());
}
}  // namespace

std::string Serialise(const RawNode& root) { return Node(root, false, ""); }

std::string WriteTemp(const std::string& fileName, const std::string& bytes)
{
    // Made once per process and shared by later calls, so a repeated file name overwrites the
    // earlier file.
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kobold-pkg-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        const std::filesystem::path path = made ? made : pattern;
        static struct Cleanup {
            std::filesystem::path p;
            ~Cleanup() { std::filesystem::remove_all(p); }
        } cleanup{path};
        return path;
    }();
    const std::filesystem::path file = folder / fileName;
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

}  // namespace kobold::host::test
