#pragma once

#include <stdexcept>
#include <string>

#include "installer/script/SyntaxTree.h"

namespace kobold::script {

// An error that ends a script run at once and unwinds every nested call to
// the host that started it. what() is the text to show.
class ScriptRuntimeError : public std::runtime_error {
public:
    explicit ScriptRuntimeError(const std::string& text) : std::runtime_error(text) {}
};

// "Laufzeitfehler im C-Interpreter:", CR, then `detail` with the node's place
// filled into "(Zeile %u, Spalte %u)".
[[noreturn]] void RaiseAt(const std::string& detail, const TNode& node);
[[noreturn]] void Raise(const std::string& detail);

// The texts of the run-time errors.
namespace runtime {
inline const char* const ComparisonMismatch = "Parameter in Vergleich nicht kompatibel";
inline const char* const ArithmeticMismatch = "Parameter in arithmetischer Anweisung nicht kompatibel";
inline const char* const DivisionByZero = "Division durch Null";
inline const char* const IndexNotANumber = "Index ist keine Zahl";
inline const char* const TooDeep = "Zu tiefe Verschachtelung oder Rekursion";
inline const char* const StepsUsedUp = "Die erlaubten Rechenschritte sind aufgebraucht";
inline const char* const NotEnoughMemory = "Nicht genug Speicher (not enough memory)";
}  // namespace runtime

}  // namespace kobold::script
