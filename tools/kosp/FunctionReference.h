#pragma once

#include <string>

namespace kobold::kosp {

// The authors' reference of the installer's functions and constants, made
// from the one declaration table: as plain text (`kosp functions`) and as a
// manual page (kosp-functions(7), made at build time).

// One function's entry; empty when there is no host function of that name.
std::string FunctionEntryText(const std::string& name);
std::string FunctionReferenceText();
std::string FunctionReferenceManPage();

}  // namespace kobold::kosp
