#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "installer/script/SyntaxTree.h"

namespace kobold::kosp {

// A variable's declared type.
struct VarType {
    std::int32_t type = 0;  // tkInt, tkBool or tkString
    bool isArray = false;
};

struct Parameter {
    std::string name;
    std::int32_t type = 0;
    bool handler = false;  // its text names a script function the control's events call
};

// What a call can reach: a script function or a host function.
struct Signature {
    std::string name;
    std::int32_t resultType = 0;  // tkVoid: no value
    std::vector<Parameter> parameters;
    bool host = false;
};

// What a program declares at its top level, with the host's constants and
// functions behind it: a script name hides a host name, and of two script
// functions of one name the first is called.
class ScriptFacts {
public:
    explicit ScriptFacts(const script::TNode* programRoot);

    const Signature* Function(const std::string& name) const;
    // A script function of that name, not a host function.
    const Signature* ScriptFunction(const std::string& name) const;
    std::optional<VarType> Global(const std::string& name) const;

private:
    std::map<std::string, Signature> script_;
    std::map<std::string, Signature> host_;
    std::map<std::string, VarType> globals_;  // the program's and the host's constants
};

// The declared type of a declaration's type node (tkDecl's first child).
VarType DeclaredType(const script::TNode& typeNode);

}  // namespace kobold::kosp
