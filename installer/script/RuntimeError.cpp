/*
 * Puts one fixed German heading before the detail and throws the result as ScriptRuntimeError; a
 * node's line and column are printed as unsigned numbers.
 */
#include "installer/script/RuntimeError.h"

namespace kobold::script {

namespace {
const std::string Intro = "Laufzeitfehler im C-Interpreter:\r";
}

void RaiseAt(const std::string& detail, const TNode& node)
{
    throw ScriptRuntimeError(Intro + detail + " (Zeile " + std::to_string(static_cast<unsigned>(node.line)) +
                             ", Spalte " + std::to_string(static_cast<unsigned>(node.column)) + ").");
}

void Raise(const std::string& detail) { throw ScriptRuntimeError(Intro + detail); }

}  // namespace kobold::script
