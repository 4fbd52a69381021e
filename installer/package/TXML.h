#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "installer/package/MappedFile.h"

namespace kobold::package {

// One node of the package tree: the root, an element or an attribute. Names
// and values are views into the mapped package file.
struct TXMLNode {
    std::string_view Name;
    std::string_view Value;
    TXMLNode* Parent = nullptr;
    TXMLNode* Attributes = nullptr;
    TXMLNode* Children = nullptr;
    TXMLNode* Next = nullptr;
};

// A package that cannot be read: too short, a length that runs past the end.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index between brackets in a query path that is not a whole number.
class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the package file (a binary tree of named nodes) and answers queries
// by dotted paths such as "xml.binfiles.file[2].bin".
class TXML {
public:
    static constexpr std::size_t RecordSize = 42;

    // Throws PackageError, with what is wrong and where.
    void LoadFromFile(const std::string& fileName);
    const TXMLNode* Root() const { return root_; }
    std::size_t NodeCount() const { return nodes_.size(); }

    // The attribute value at `path`, or none when the element path or the
    // attribute does not exist. The view lives as long as this object.
    std::optional<std::string_view> FindValue(const TXMLNode* start, std::string_view path) const;
    std::string GetString(const TXMLNode* start, std::string_view path) const;
    std::optional<std::string> GetStream(const TXMLNode* start, std::string_view path) const;
    int CountElements(const TXMLNode* start, std::string_view path) const;
    const TXMLNode* ResolveElementPath(const TXMLNode* start, std::string_view elementPath) const;

    // The package file, for copying a value straight from it: its name, and
    // where a value found in it starts (none for a view from elsewhere).
    const std::string& FileName() const { return fileName_; }
    // The package file that was loaded, held open for the whole run: a
    // package moved or replaced meanwhile is not read in its place. -1 when
    // none was loaded from a file.
    int FileDescriptor() const { return file_.descriptor(); }
    std::optional<std::size_t> OffsetOf(std::string_view value) const;

    // Throws PackageError when the package file was cut short while it was in
    // use (another program changed it): no value of it can be read safely.
    void CheckWhole() const;

private:
    std::string fileName_;
    MappedFile file_;
    std::deque<TXMLNode> nodes_;
    const TXMLNode* root_ = nullptr;
};

// Upper case of Windows-1252 bytes, as attribute names are compared.
std::string UpperCase1252(std::string_view text);

}  // namespace kobold::package
