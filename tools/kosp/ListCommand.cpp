#include <algorithm>
#include <iostream>
#include <vector>

#include "installer/package/TXML.h"
#include "tools/kosp/Commands.h"
#include "tools/kosp/ConsoleHost.h"

namespace kobold::kosp {

using package::TXMLNode;

namespace {

// A short printable value is shown beside its size.
std::string Preview(std::string_view value)
{
    if (value.empty() || value.size() > 40) return {};
    for (const char c : value)
        if (static_cast<unsigned char>(c) < 32) return {};
    return "  \"" + ConsoleText(std::string(value)) + "\"";
}

// Deeper levels keep the indentation of this one and show their depth as a
// number, so the listing stays as long as the package, however deep it is.
constexpr std::size_t DeepestIndented = 32;

void PrintNode(const package::TXMLNode& node, std::size_t depth, bool attribute)
{
    std::string line(std::min(depth, DeepestIndented) * 2, ' ');
    if (depth > DeepestIndented) line += "[" + std::to_string(depth) + "] ";
    line += attribute ? "@" : "";
    line += node.Name.empty() && depth == 0 ? "(root)" : ConsoleText(std::string(node.Name));
    if (attribute || !node.Value.empty())
        line += "  " + std::to_string(node.Value.size()) + " bytes" + Preview(node.Value);
    std::cout << line << '\n';
}

}  // namespace

int List(const QString& package)
{
    package::TXML xml;
    try {
        xml.LoadFromFile(package.toStdString());
    } catch (const package::PackageError& e) {
        std::cerr << "kosp: " << e.what() << std::endl;
        return 1;
    }
    // Each node, then its attributes, its children and its next sibling.
    struct Item {
        const package::TXMLNode* node;
        std::size_t depth;
        bool attribute;
    };
    std::vector<Item> pending{{xml.Root(), 0, false}};
    while (!pending.empty()) {
        const Item item = pending.back();
        pending.pop_back();
        PrintNode(*item.node, item.depth, item.attribute);
        if (item.node->Next) pending.push_back({item.node->Next, item.depth, item.attribute});
        if (item.node->Children) pending.push_back({item.node->Children, item.depth + 1, false});
        if (item.node->Attributes) pending.push_back({item.node->Attributes, item.depth + 1, true});
    }
    std::cout << std::flush;
    return 0;
}

}  // namespace kobold::kosp
