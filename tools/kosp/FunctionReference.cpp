/*
 * Renders the host's tables of functions and constants as plain text and as troff source for a
 * manual page. Both forms take signatures from Prototype and handler notes from Handlers, so they
 * agree; the plain one joins them in EntryText, while the manual page lays out its own entries and
 * escapes their text with Troff. Nothing is kept between calls: each walks the tables anew.
 */
#include "tools/kosp/FunctionReference.h"

#include "installer/host/tables/HostFunctionTable.h"
#include "installer/script/TokenKind.h"

namespace kobold::kosp {

using namespace kobold::host;

namespace {

// Any type without a case reads as "void", which suits functions with no result; a new script type
// needs its own case or its parameters would print as void.
const char* TypeWord(std::int32_t type)
{
    switch (type) {
    case script::tkInt: return "int";
    case script::tkBool: return "bool";
    case script::tkString: return "string";
    default: return "void";
    }
}

// The default also takes in any family without a case, so a new HostFamily is described as files
// and settings until it gets one.
const char* FamilyName(HostFamily family)
{
    switch (family) {
    case HostFamily::Values: return "values and messages";
    case HostFamily::Package: return "the package";
    case HostFamily::Windows: return "windows and controls";
    default: return "files, folders, links and settings";
    }
}

// "void installFile(string s1, string s2)"
std::string Prototype(const HostFunctionDeclaration& function)
{
    std::string text = std::string(TypeWord(function.resultType)) + " " + function.name + "(";
    for (std::size_t i = 0; i < function.parameters.size(); ++i)
        text += std::string(i ? ", " : "") + TypeWord(function.parameters[i].type) + " " + function.parameters[i].name;
    return text + ")";
}

// One sentence for each parameter marked as a handler, joined by spaces; the result is empty when
// there is none, which callers test to leave out the line.
std::string Handlers(const HostFunctionDeclaration& function)
{
    std::string text;
    for (const HostParameter& parameter : function.parameters)
        if (parameter.handler)
            text += std::string(text.empty() ? "" : " ") + parameter.name +
                    " names a script function, called with the control's name: void f(string name).";
    return text;
}

// Ends with a single line end; FunctionReferenceText adds another to leave a blank line between
// entries.
std::string EntryText(const HostFunctionDeclaration& function)
{
    std::string text = Prototype(function) + "\n    " + function.meaning + "\n";
    if (const std::string handlers = Handlers(function); !handlers.empty()) text += "    " + handlers + "\n";
    return text + "    Family: " + FamilyName(function.family) + (function.addition ? "; an addition" : "") + ".\n";
}

// Backslashes and leading dots mean something to troff.
std::string Troff(const std::string& text)
{
    std::string out;
    // A hyphen is escaped so that troff prints a plain minus: "a-b" becomes "a\-b".
    for (const char c : text) out += c == '\\' ? std::string("\\e") : (c == '-' ? std::string("\\-") : std::string(1, c));
    return out;
}

}  // namespace

std::string FunctionEntryText(const std::string& name)
{
    // The match is exact, upper and lower case included.
    for (const HostFunctionDeclaration& function : HostFunctions())
        if (name == function.name) return EntryText(function);
    return {};
}

std::string FunctionReferenceText()
{
    std::string text = "The installer's functions, in the order of their declaration.\n"
                       "Arguments are passed by position; each parameter reads its argument as its type.\n\n";
    for (const HostFunctionDeclaration& function : HostFunctions()) text += EntryText(function) + "\n";
    text += "Constants (int):\n";
    for (const HostConstant& constant : HostConstants())
        text += "    " + std::string(constant.name) + " = " + std::to_string(constant.value) + "\n";
    return text;
}

std::string FunctionReferenceManPage()
{
    // This text is troff source already, so it must not pass through Troff, which would turn font
    // changes such as \fB into visible text.
    std::string page = ".TH KOSP-FUNCTIONS 7 \"\" \"Kobold installer\" \"Kobold installer\"\n"
                       ".SH NAME\nkosp-functions \\- the functions and constants an install script can use\n"
                       ".SH DESCRIPTION\nThe installer's functions, in the order of their declaration. Arguments "
                       "are passed by position; each parameter reads its argument as its type. "
                       "\\fBkosp functions\\fR \\fINAME\\fR prints one entry; \\fBkosp check\\fR checks calls "
                       "against this table.\n.SH FUNCTIONS\n";
    for (const HostFunctionDeclaration& function : HostFunctions()) {
        // .TP takes the next line as the entry's tag and what follows as its indented body, so the
        // prototype has to stay on one line.
        page += ".TP\n.B " + Troff(Prototype(function)) + "\n" + Troff(function.meaning) + "\n";
        if (const std::string handlers = Handlers(function); !handlers.empty()) page += Troff(handlers) + "\n";
        // Without .br troff would run the family into the paragraph above.
        page += ".br\nFamily: " + Troff(FamilyName(function.family)) + (function.addition ? "; an addition" : "") + ".\n";
    }
    page += ".SH CONSTANTS\n";
    for (const HostConstant& constant : HostConstants())
        page += ".TP\n.B " + std::string(constant.name) + "\n" + std::to_string(constant.value) + "\n";
    page += ".SH SEE ALSO\n.BR kosp (1),\n.BR installer (1)\n";
    return page;
}

}  // namespace kobold::kosp
