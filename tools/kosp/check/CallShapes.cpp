/*
 * Compares what a script passes to functions and stores in variables with the declared types, and
 * appends a finding with a hint for each mismatch. CheckCall looks up the called function's
 * signature, walks the arguments beside its parameters and leaves event handlers and the argument
 * count to helpers. CheckStore does the like for a statement whose first child is the target and
 * whose second is the value. Both take types from KnownType and stay silent where it has no
 * answer, so an expression of unknown type is not reported. Nothing is kept between calls except
 * the caller's list of findings.
 */
#include "tools/kosp/check/CallShapes.h"

#include "installer/script/TokenKind.h"

namespace kobold::kosp {

using namespace kobold::script;

namespace {

// Only a mix of text and non-text is a mismatch: an int given for a bool passes, a string given
// for an int does not.
bool Reads(std::int32_t parameter, std::int32_t argument)
{
    return parameter == argument || (parameter != tkString && argument != tkString);
}

std::string Names(const Signature& function)
{
    std::string names;
    for (const Parameter& parameter : function.parameters) {
        const char* type = parameter.type == tkInt ? "int" : (parameter.type == tkBool ? "bool" : "string");
        names += (names.empty() ? "" : ", ") + std::string(type) + " " + parameter.name;
    }
    return names.empty() ? "none" : names;
}

// Asked only after Reads has refused the pair, so one side is a string and the other is not.
const char* Conversion(std::int32_t from, std::int32_t to)
{
    if (to == tkString) return "make a text of it, e.g. with inttostr(...)";
    if (from == tkString) return "pass a number; a text reads as 0 there";
    return "pass a value of the parameter's type";
}

void CheckCount(const TNode& call, const Signature& function, std::size_t given, Findings& findings)
{
    const std::size_t wanted = function.parameters.size();
    if (given == wanted) return;
    // Placed at the call itself, because a missing argument has no place of its own. One parameter
    // and three arguments read "takes 1 argument, 3 given; the extra ones are not evaluated".
    findings.push_back({call.line, call.column,
                        call.text + " takes " + std::to_string(wanted) + " argument" + (wanted == 1 ? "" : "s") +
                            ", " + std::to_string(given) + " given; " +
                            (given < wanted ? "the missing ones are empty" : "the extra ones are not evaluated"),
                        "its parameters: " + Names(function)});
}

void CheckHandler(const TNode& argument, const Scope& scope, Findings& findings)
{
    // Only a name written as a literal can be looked up here; a computed or empty one is passed
    // over.
    if (argument.kind != tkStringLit || argument.text.empty()) return;
    const Signature* handler = scope.facts().ScriptFunction(argument.text);
    if (!handler) {
        findings.push_back({argument.line, argument.column,
                            "no script function '" + argument.text + "' answers this control's events",
                            "define void " + argument.text + "(string name)"});
        return;
    }
    // A handler without parameters is accepted, and of several parameters only the first is
    // judged.
    if (!handler->parameters.empty() && handler->parameters.front().type != tkString)
        findings.push_back({argument.line, argument.column,
                            "the handler '" + argument.text + "' gets the control's name as its first argument, "
                            "but its first parameter is " + TypeName(handler->parameters.front().type),
                            "declare it as void " + argument.text + "(string name)"});
}

}  // namespace

void CheckCall(const TNode& call, const Scope& scope, Findings& findings)
{
    const Signature* function = scope.facts().Function(call.text);
    if (!function) return;  // an unknown function is an error of its own
    std::size_t given = 0;
    for (const TNode* argument = call.child; argument; argument = argument->next, ++given) {
        // Goes on instead of leaving the loop, so that given still counts the extra arguments for
        // CheckCount.
        if (given >= function->parameters.size()) continue;
        const Parameter& parameter = function->parameters[given];
        if (parameter.handler) CheckHandler(*argument, scope, findings);
        const std::optional<std::int32_t> type = KnownType(*argument, scope);
        if (type && !Reads(parameter.type, *type))
            findings.push_back({argument->line, argument->column,
                                "argument " + std::to_string(given + 1) + " of " + call.text + " (" + parameter.name +
                                    ") is " + TypeName(*type) + ", the parameter " + TypeName(parameter.type),
                                Conversion(*type, parameter.type)});
    }
    // Stands after the loop because given is complete only then.
    CheckCount(call, *function, given, findings);
}

void CheckStore(const TNode& statement, const Scope& scope, Findings& findings)
{
    const TNode* target = statement.child;
    const TNode* value = target ? target->next : nullptr;
    // A target without a value, such as a plain declaration, stores nothing that could be
    // compared.
    if (!value) return;
    const std::optional<VarType> var = scope.Find(target->text);
    // A target with a child of its own is a single element, which is checked against the array's
    // declared type.
    if (!var || (var->isArray && !target->child)) return;  // a whole array takes what it is given
    const std::optional<std::int32_t> type = KnownType(*value, scope);
    // Stricter than Reads: the types must be equal, so an int stored in a bool is reported
    // although it may be passed as one.
    if (!type || *type == var->type) return;
    std::string what = "'" + target->text + "' is " + TypeName(var->type) + " and gets " + TypeName(*type);
    // The array case is tested first, since an element keeps its declared type even under
    // tkAssign, where a plain variable would change.
    if (var->isArray) what += ": an element of another type is a run-time error";
    else if (statement.kind == tkAssign) what += ": the variable takes the value's type";
    else what += ": a run-time error";
    const std::string hint = var->type == tkString ? "make a text of the value, e.g. with inttostr(...)"
                                                   : "store " + std::string(TypeName(var->type)) +
                                                         ", or declare the variable as the value's type";
    findings.push_back({statement.line, statement.column, what, hint});
}

}  // namespace kobold::kosp
