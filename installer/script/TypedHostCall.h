#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "installer/script/HostArgs.h"
#include "installer/script/HostCall.h"
#include "installer/script/TCInterpreterEx.h"
#include "installer/script/TVar.h"
#include "installer/script/TokenKind.h"

namespace kobold::script {

// A host function written as a plain C++ function, `R f(State&, P...)`: its
// parameter types are the script types it declares, and the call reads each
// argument as that type, so a declaration and its handler cannot disagree.
//
//   parameter type       script type   reads
//   std::int32_t         int           HostArgs::Int
//   bool                 bool          HostArgs::Bool
//   const std::string&   string        HostArgs::TextRef (no copy)
//   HandlerName          string        the name of a script function (event handler)
//   TextArray            string        a string array, element by element
//   CallScope            (none)        the call's interpreter and frame
//
// The result type is void (no value), std::string (cut to the longest
// text), std::int32_t, bool or TVar (a string array).

// A text that names a script function the control's events call.
struct HandlerName {
    const std::string& text;
};

// A string array passed whole: its size and its elements 1 to size.
struct TextArray {
    const HostArgs& args;
    int place;
    std::int32_t size() const { return args.Size(place); }
    const std::string& operator[](std::int32_t index) const { return args.TextRef(place, index); }
};

// For the few functions that name a variable of the script; it takes no
// parameter's place.
struct CallScope {
    TCInterpreterEx& interpreter;
    VarList& frame;
};

template <typename T>
struct HostType;

template <>
struct HostType<std::int32_t> {
    static constexpr std::int32_t type = tkInt;
    static std::int32_t Read(const HostArgs& a, int k) { return a.Int(k); }
};
template <>
struct HostType<bool> {
    static constexpr std::int32_t type = tkBool;
    static bool Read(const HostArgs& a, int k) { return a.Bool(k); }
};
template <>
struct HostType<const std::string&> {
    static constexpr std::int32_t type = tkString;
    static const std::string& Read(const HostArgs& a, int k) { return a.TextRef(k); }
};
template <>
struct HostType<HandlerName> {
    static constexpr std::int32_t type = tkString;
    static HandlerName Read(const HostArgs& a, int k) { return {a.TextRef(k)}; }
};
template <>
struct HostType<TextArray> {
    static constexpr std::int32_t type = tkString;
    static TextArray Read(const HostArgs& a, int k) { return {a, k}; }
};
template <>
struct HostType<CallScope> {
    static constexpr std::int32_t type = tkVoid;  // takes no place
    static CallScope Read(const HostArgs& a, int) { return {a.interpreter(), a.frame()}; }
};

template <typename T>
constexpr bool TakesPlace = HostType<T>::type != tkVoid;

template <typename R>
struct HostResult;

template <>
struct HostResult<void> {
    static constexpr std::int32_t type = tkVoid;
};
template <>
struct HostResult<std::string> {
    static constexpr std::int32_t type = tkString;
    static TVar Make(std::string text)
    {
        TVar result;
        result.type = tkString;
        MoveCut(result.single.s, std::move(text));
        return result;
    }
};
template <>
struct HostResult<std::int32_t> {
    static constexpr std::int32_t type = tkInt;
    static TVar Make(std::int32_t value)
    {
        TVar result;
        result.single.i = value;
        return result;
    }
};
template <>
struct HostResult<bool> {
    static constexpr std::int32_t type = tkBool;
    static TVar Make(bool value)
    {
        TVar result;
        result.type = tkBool;
        result.single.b = value ? 1 : 0;
        return result;
    }
};
template <>
struct HostResult<TVar> {
    static constexpr std::int32_t type = tkString;  // the one array a host function gives is one of texts
    static TVar Make(TVar value) { return value; }
};

// What a declaration learns of a handler's type `R (*)(State&, P...)`: its
// state, result and parameter types. Types only, so a table may read them
// where the handler itself is not linked.
template <typename Signature>
struct HostSignature;

template <typename State, typename R, typename... P>
struct HostSignature<R (*)(State&, P...)> {
    using StateType = State;
    static constexpr std::int32_t resultType = HostResult<R>::type;
    static constexpr std::size_t places = (std::size_t{0} + ... + (TakesPlace<P> ? 1 : 0));
    // The script types of the parameters, in their places, and which of them name an event handler.
    static constexpr std::array<std::int32_t, places> types = [] {
        std::array<std::int32_t, places> at{};
        std::size_t next = 0;
        ((TakesPlace<P> ? void(at[next++] = HostType<P>::type) : void()), ...);
        return at;
    }();
    static constexpr std::array<bool, places> handlerNames = [] {
        std::array<bool, places> at{};
        std::size_t next = 0;
        ((TakesPlace<P> ? void(at[next++] = std::is_same_v<P, HandlerName>) : void()), ...);
        return at;
    }();
    // Parameter i reads the argument of place placeOf[i] (-1: none).
    static constexpr std::array<int, sizeof...(P)> placeOf = [] {
        std::array<int, sizeof...(P)> at{};
        int next = 0;
        std::size_t i = 0;
        ((at[i++] = TakesPlace<P> ? next++ : -1), ...);
        return at;
    }();
};

// The call of a handler `F`: each argument read as its parameter's type, the
// result made a value. A prepared call holds `Call` and the state itself.
template <auto F, typename = decltype(F)>
struct TypedHostCall;

template <auto F, typename State, typename R, typename... P>
struct TypedHostCall<F, R (*)(State&, P...)> : HostSignature<R (*)(State&, P...)> {
    static std::optional<TVar> Call(void* state, const HostArgs& args)
    {
        return Invoke(*static_cast<State*>(state), args, std::index_sequence_for<P...>{});
    }
    static HostCall On(State& state) { return {&Call, &state}; }

private:
    using Signature = HostSignature<R (*)(State&, P...)>;

    template <std::size_t... I>
    static std::optional<TVar> Invoke(State& state, const HostArgs& args, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>) {
            F(state, HostType<P>::Read(args, Signature::placeOf[I])...);
            return std::nullopt;
        } else {
            return HostResult<R>::Make(F(state, HostType<P>::Read(args, Signature::placeOf[I])...));
        }
    }
};

// Registers `F` under `name` with its parameters named `names` (one per place).
template <auto F, std::size_t N>
bool RegisterTyped(TCInterpreterEx& interpreter, const std::string& name, const std::array<const char*, N>& names,
                   typename TypedHostCall<F>::StateType& state)
{
    using Call = TypedHostCall<F>;
    static_assert(N == Call::places, "one name for each parameter");
    std::vector<TParamDesc> descriptors(N);
    for (std::size_t i = 0; i < N; ++i) TCInterpreterEx::SetParamDesc(names[i], Call::types[i], descriptors[i]);
    return interpreter.RegisterHostFunction(name, Call::resultType, descriptors, Call::On(state));
}

}  // namespace kobold::script
