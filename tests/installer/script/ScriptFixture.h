#pragma once

#include <string>
#include <vector>

#include "installer/script/MessageSink.h"
#include "installer/script/Parser.h"
#include "installer/script/Scanner.h"

namespace kobold::script::test {

struct RecordingSink : MessageSink {
    std::vector<std::pair<std::string, std::string>> messages;
    void ShowMessage(const std::string& caption, const std::string& text) override
    {
        messages.emplace_back(caption, text);
    }
};

std::vector<std::string> Lines(const std::string& source);

// Tokens as "kind text line:column", one string per token, end token included.
std::vector<std::string> Describe(const TokenList& tokens);
std::vector<std::string> Scan(const std::string& source);

struct Parsed {
    TokenList tokens;
    SyntaxTree tree;
    RecordingSink sink;
    bool ok = false;
    TNode* root = nullptr;
    std::string report;  // the message text after the intro, "" when none
};

// Tokenizes and parses `source` (lines split at '\n').
void ParseSource(const std::string& source, Parsed& parsed);

// A tree in prefix form: kind(text children...), for compact expectations.
std::string Dump(const TNode* node);

}  // namespace kobold::script::test
