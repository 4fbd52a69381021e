#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "installer/script/MessageSink.h"
#include "installer/script/TVar.h"
#include "installer/script/Value.h"

namespace kobold::script {

// Reading and writing a variable found already, for the host's variable
// operations and for evaluation's general paths alike. A variable not found
// (none) gets the message of a name not found, and nothing happens.
//
// Rules where a variable and an operation do not fit, so that nothing is read
// or written outside a variable's storage:
// - An index on a single variable is ignored: it reaches the value itself.
// - An index outside an array's storage is a run-time error.
// - Storing a value of another type into a single variable gives the variable
//   that type; into an array element it is a run-time error.
// - Reading another type than the variable's: an int reads a bool's byte and
//   0 from a string; a bool reads the first byte of any value; a string reads
//   "" from an int or bool.

// A script's own index -1, kept apart from -1, which means "no index" (element 0)
// to the host and inside: outside every array, like any negative index.
inline constexpr int MinusOneIndex = INT32_MIN;

// The place of `index` in an array's storage (-1 is element 0); outside it a
// run-time error.
std::size_t PlaceOf(const TVar& var, int index);
Element ElementAt(const TVar& var, int index);

void StoreElement(MessageSink& messages, TVar* var, const std::string& name, int index, const Element& value,
                  std::int32_t type);
// A value stored by an assignment: a single value by its type, an array whole.
void StoreValue(MessageSink& messages, TVar* var, const std::string& name, int index, Value&& value);
// An array value stored into a whole variable: an array of the same type takes
// the value's size and elements 1..size; anything else takes the value whole.
void StoreArray(MessageSink& messages, TVar* var, const std::string& name, const TVar& value);
// The variable, or its element at `index` (-1: the whole variable).
std::optional<TVar> CopyVariable(MessageSink& messages, const TVar* var, const std::string& name, int index);
// A single variable becomes an array whose element 0 is its value; a string
// array gets new storage, other arrays grow but never shrink their storage.
void ResizeArray(TVar& var, std::int32_t size);

}  // namespace kobold::script
