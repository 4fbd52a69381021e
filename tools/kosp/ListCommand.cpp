#include <algorithm>
#include <iostream>
#include <vector>

#include "installer/package/PackageSeal.h"
#include "installer/package/TXML.h"
#include "platform/FileDigest.h"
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
    const package::PackageSeal seal = package::ReadSeal(xml, platform::FileRangeDigest);
    std::vector<Item> pending{{xml.Root(), 0, false}};
    while (!pending.empty()) {
        const Item item = pending.back();
        pending.pop_back();
        PrintNode(*item.node, item.depth, item.attribute);
        // The seal is no part of the tree a script sees: told below.
        if (item.node->Next && !(item.node == xml.Root() && seal.present)) pending.push_back({item.node->Next, item.depth, item.attribute});
        if (item.node->Children) pending.push_back({item.node->Children, item.depth + 1, false});
        if (item.node->Attributes) pending.push_back({item.node->Attributes, item.depth + 1, true});
    }
    if (!seal.present) std::cout << "digest: none (a package built before packages were sealed)\n";
    else if (seal.fits()) std::cout << "digest: " << seal.stored << " (it matches)\n";
    else std::cout << "digest: " << seal.stored << " (does not match: the package was changed or damaged after it was built, "
                   << seal.computed << ")\n";
    std::cout << std::flush;
    return seal.fits() ? 0 : 1;
}

}  // namespace kobold::kosp
