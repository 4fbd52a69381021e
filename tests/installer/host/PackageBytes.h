#pragma once

#include <string>
#include <vector>

namespace kobold::host::test {

// Writes package bytes by hand, to test the reader on exact layouts.
struct RawNode {
    bool hasName = true;
    std::string name;
    bool hasValue = false;
    std::string value;
    std::vector<RawNode> attributes;
    std::vector<RawNode> children;
};

RawNode Element(std::string name, std::vector<RawNode> attributes = {}, std::vector<RawNode> children = {});
RawNode Attribute(std::string name, std::string value);

// The serialisation of `root` (recursive: for small test trees only).
std::string Serialise(const RawNode& root);
// A record of 42 bytes with the given flags.
std::string Record(bool name, bool value, bool attributes, bool children, bool next);
std::string BlockOf(const std::string& bytes);

// Writes bytes to a file in a fresh temporary folder; the folder is removed at exit.
std::string WriteTemp(const std::string& fileName, const std::string& bytes);

}  // namespace kobold::host::test
