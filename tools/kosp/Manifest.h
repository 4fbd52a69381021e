#pragma once

#include <QString>
#include <string>
#include <vector>

namespace kobold::kosp {

// A node of the package to build. A value comes either from the manifest text
// or, streamed when the package is written, from a file.
struct BuildNode {
    std::string name;
    bool hasValue = false;
    std::string value;
    QString valueFile;           // read at writing time when not empty
    bool scriptFile = false;     // UTF-8 script text: written as Windows-1252 with CR LF
    std::vector<BuildNode> attributes;
    std::vector<BuildNode> children;
};

// Reads a manifest: the package's root node holds the manifest's top element.
// Throws std::runtime_error with file, line and column on any problem; what
// would install wrongly without an error (a name attribute given twice, or
// one that leaves the folder it is installed into) goes to `warnings` as
// "FILE:LINE:COLUMN: warning: ..." lines.
BuildNode ReadManifest(const QString& path, std::vector<std::string>* warnings = nullptr);

// A UTF-8 script text as Windows-1252 bytes with CR LF line ends; throws with
// the line and column of a character that has no Windows-1252 code.
std::string ScriptTo1252(const QByteArray& utf8, const QString& source);

}  // namespace kobold::kosp
