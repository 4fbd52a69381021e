#pragma once

#include <optional>
#include <string>

#include "installer/package/TXML.h"

namespace kobold::package {

// A package built by kosp carries a seal: a next sibling of the root, which
// the reader reads and no query reaches, named SealName and holding the
// digest ("xxh128:" and 32 hex digits) of every byte of the file before it.
// A package of an older build has none and is taken as it is.
inline constexpr char SealName[] = "kosp-digest";

struct PackageSeal {
    bool present = false;
    std::string stored;    // the digest the seal holds
    std::string computed;  // the digest of the bytes as they are now
    bool fits() const { return !present || stored == computed; }
};

// The seal of a loaded package with the digest of its bytes now, taken by
// `digest` (the file's descriptor, the offset, the length; none when the
// bytes cannot be read).
template <typename Digest>
PackageSeal ReadSeal(const TXML& package, Digest digest)
{
    PackageSeal seal;
    const TXMLNode* root = package.Root();
    const TXMLNode* node = root ? root->Next : nullptr;
    if (!node || node->Name != SealName || node->Next || node->Attributes || node->Children) return seal;
    const std::optional<std::size_t> name = package.OffsetOf(node->Name);
    if (!name || *name < TXML::RecordSize + 8) return seal;
    seal.present = true;
    seal.stored = std::string(node->Value);
    // The seal's record starts 42 bytes and a block's length and reserved field before its name.
    const std::size_t sealStart = *name - TXML::RecordSize - 8;
    seal.computed = digest(package.FileDescriptor(), std::uint64_t{0}, std::uint64_t{sealStart}).value_or(std::string());
    return seal;
}

}  // namespace kobold::package
