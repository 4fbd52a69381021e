/*
 * Gathers the names a program can reach into three maps: script functions, host functions, and
 * globals together with host constants. The constructor fills them with emplace, so the first
 * entry of a name stays; the lookups afterwards only read.
 */
#include "tools/kosp/check/ScriptFacts.h"

#include "installer/host/tables/HostFunctionTable.h"
#include "installer/script/TokenKind.h"

namespace kobold::kosp {

using namespace kobold::script;

namespace {

Signature SignatureOf(const TNode& function)
{
    // The children are the result type, then the parameter list; each parameter holds its type,
    // then its name. A parameter without a name is left out of the count.
    Signature signature{function.text, function.child ? function.child->kind : tkVoid, {}, false};
    const TNode* params = function.child ? function.child->next : nullptr;
    if (params && params->kind == tkParamList)
        for (const TNode* decl = params->child; decl; decl = decl->next)
            if (decl->child && decl->child->next)
                signature.parameters.push_back({decl->child->next->text, decl->child->kind, false});
    return signature;
}

}  // namespace

VarType DeclaredType(const TNode& typeNode)
{
    return {typeNode.kind, typeNode.child && typeNode.child->kind == tkArrayMark};
}

ScriptFacts::ScriptFacts(const TNode* programRoot)
{
    for (const TNode* item = programRoot ? programRoot->child : nullptr; item; item = item->next) {
        if (item->kind == tkFunction) script_.emplace(item->text, SignatureOf(*item));
        // The type comes first and every sibling after it is a name: int a, b; gives two globals.
        if (item->kind == tkDecl && item->child)
            for (const TNode* name = item->child->next; name; name = name->next)
                globals_.emplace(name->text, DeclaredType(*item->child));
    }
    // Host constants come after the script's globals, so a script global of the same name wins.
    // All of them count as int.
    for (const host::HostConstant& constant : host::HostConstants()) globals_.emplace(constant.name, VarType{tkInt});
    for (const host::HostFunctionDeclaration& function : host::HostFunctions()) {
        Signature signature{function.name, function.resultType, {}, true};
        for (const host::HostParameter& parameter : function.parameters)
            signature.parameters.push_back({parameter.name, parameter.type, parameter.handler});
        host_.emplace(function.name, std::move(signature));
    }
}

const Signature* ScriptFacts::Function(const std::string& name) const
{
    // Asking the script first is what lets its functions hide the host's. The pointer leads into
    // the map and is valid as long as this object.
    if (const Signature* own = ScriptFunction(name)) return own;
    const auto it = host_.find(name);
    return it == host_.end() ? nullptr : &it->second;
}

const Signature* ScriptFacts::ScriptFunction(const std::string& name) const
{
    const auto it = script_.find(name);
    return it == script_.end() ? nullptr : &it->second;
}

std::optional<VarType> ScriptFacts::Global(const std::string& name) const
{
    const auto it = globals_.find(name);
    if (it == globals_.end()) return std::nullopt;
    return it->second;
}

}  // namespace kobold::kosp
