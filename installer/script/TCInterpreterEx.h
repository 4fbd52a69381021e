#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "installer/script/FunctionEntry.h"
#include "installer/script/HostCall.h"
#include "installer/script/MessageSink.h"
#include "installer/script/SyntaxTree.h"
#include "installer/script/TVar.h"

namespace kobold::script {

class Evaluator;
class FunctionTable;

// A script program as its host sees it. The host registers its constants
// and functions in OnInitialize, each function with the handler that answers
// its calls (HostCall: the evaluation calls it directly, no name looked up);
// it reads and writes variables by name. The
// evaluation itself is the Evaluator's, which this header does not show, so
// a change there rebuilds only the interpreter. Run-time errors are thrown as
// ScriptRuntimeError.
class TCInterpreterEx {
public:
    static constexpr int MaxFunctions = 500;
    static constexpr int MaxParams = 20;
    static constexpr int MaxEvaluationDepth = 3000;

    using InitializeHandler = std::function<void(TCInterpreterEx& sender)>;

    InitializeHandler OnInitialize;
    explicit TCInterpreterEx(MessageSink& messages);
    ~TCInterpreterEx();
    TCInterpreterEx(const TCInterpreterEx&) = delete;
    TCInterpreterEx& operator=(const TCInterpreterEx&) = delete;

    // Set-up and run
    void PrepareProgram(const TNode* programRoot);
    bool PreCheck();
    // Every call of a name no function answers, in the order of the source.
    std::vector<const TNode*> UnknownCalls() const;
    const TNode* FindFunctionNode(const std::string& name) const;
    int FindFunction(const std::string& name) const;
    std::optional<TVar> CallFunction(const TNode& callNode, VarList& callerFrame);
    void ReleaseGlobals();
    void DumpVarStack(const VarList& list);
    // Loop rounds and calls a run may make (0: no limit); a harness that must
    // end whatever a script does sets it. Beyond it: a run-time error.
    void SetStepBudget(std::uint64_t steps);
    // Called every so many loop rounds and calls (a few thousand a
    // millisecond), so a loop that calls no host function still lets the
    // host paint and hear a Cancel; it may end the run by raising its error.
    void SetInterruption(std::function<void()> check);

    // Registration, during OnInitialize
    void RegisterConstant(const std::string& name, std::int32_t value);
    static void SetParamDesc(const std::string& name, std::int32_t type, TParamDesc& desc);
    // `call` answers the function's calls; without one a call has no value.
    bool RegisterHostFunction(const std::string& name, std::int32_t resultType,
                              const std::vector<TParamDesc>& descriptors, HostCall call = {});

    // Variable operations: the frame first, then the globals. Index -1 is the
    // single value or element 0 of an array.
    void GetStringVar(VarList& frame, std::string_view name, std::string& dest, int index = -1);
    std::int32_t GetIntVar(VarList& frame, std::string_view name, int index = -1);
    bool GetBoolVar(VarList& frame, std::string_view name, int index = -1);
    void SetStringVar(VarList& frame, const std::string& name, int index, const std::string& value);
    void SetIntVar(VarList& frame, const std::string& name, int index, std::int32_t value);
    void SetBoolVar(VarList& frame, const std::string& name, int index, bool value);
    std::optional<TVar> CopyVar(VarList& frame, const std::string& name, int index = -1);
    void SetArraySize(VarList& frame, const std::string& name, std::int32_t size);
    std::int32_t GetArraySize(VarList& frame, const std::string& name);

    int FunctionCount() const;
    const TFuncEntry& Function(int number) const;
    MessageSink& messages() { return messages_; }

private:
    void DeclareFunctions(const TNode* programRoot);
    // Reports a variable the host named and no frame holds.
    void NotFound(std::string_view name);

    MessageSink& messages_;
    const TNode* programRoot_ = nullptr;
    int dropped_ = 0;  // functions the full table could not take
    std::unique_ptr<Evaluator> evaluator_;
    FunctionTable& functions_;

public:
    // The program's globals and the host's constants. A host reads and writes
    // them through the variable operations; it adds or removes none while a
    // program runs, since name nodes keep the globals they found.
    VarList& Globals;
};

}  // namespace kobold::script
