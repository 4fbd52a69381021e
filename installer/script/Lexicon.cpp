/*
 * Classifies pieces of script text: delimiter characters, keywords, and the token kind of each
 * fixed word or operator. Words are compared exactly with upper-case tables, so the caller has to
 * pass them in upper case. A miss is an ordinary answer, false or tkNone.
 */
#include "installer/script/Lexicon.h"

#include <array>
#include <utility>

#include "installer/script/TokenKind.h"

namespace kobold::script {

namespace {

// TYPEDEF and STRUCT have no entry in FixedTexts, so they match as keywords while FixedTextKind
// gives tkNone for them.
constexpr std::array<std::string_view, 14> Keywords = {"IF",  "DO",   "FOR",  "WHILE",  "ELSE",   "TRUE",    "FALSE",
                                                       "INT", "BOOL", "VOID", "STRING", "RETURN", "TYPEDEF", "STRUCT"};

// Whole texts are compared, so the order of entries is free: "=" cannot match "==".
constexpr std::pair<std::string_view, std::int32_t> FixedTexts[] = {
    {"WHILE", tkWhile},   {"FOR", tkFor},           {"RETURN", tkReturn},    {"(", tkLParen},
    {")", tkRParen},      {"{", tkLBrace},          {"}", tkRBrace},         {",", tkComma},
    {";", tkSemicolon},   {"+", tkPlus},            {"-", tkMinus},          {"*", tkStar},
    {"/", tkSlash},       {"<", tkLess},            {">", tkGreater},        {"!=", tkNotEqual},
    {"=", tkAssign},      {"==", tkEqual},          {"&&", tkAnd},           {"||", tkOr},
    {"!", tkNot},         {"IF", tkIf},             {"ELSE", tkElse},        {"<=", tkLessEqual},
    {">=", tkGreaterEqual}, {"++", tkIncrement},    {"+=", tkPlusAssign},    {"--", tkDecrement},
    {"-=", tkMinusAssign}, {"*=", tkStarAssign},    {"/=", tkSlashAssign},   {"INT", tkInt},
    {"BOOL", tkBool},     {"STRING", tkString},     {"VOID", tkVoid},        {"%", tkPercent},
    {"%=", tkPercentAssign}, {"[", tkLBracket},     {"]", tkRBracket},       {"[]", tkBrackets},
    {"DO", tkDo},         {"TRUE", tkTrue},         {"FALSE", tkFalse},
};

}  // namespace

bool IsDelimiter(char c) { return Delimiters.find(c) != std::string_view::npos; }

bool MatchKeyword(std::string_view upperWord)
{
    // The bounds follow the table, from IF with 2 letters to TYPEDEF with 7; a longer keyword
    // would need the upper one raised.
    if (upperWord.size() < 2 || upperWord.size() > 7) return false;  // no keyword is shorter or longer
    for (const std::string_view keyword : Keywords)
        if (keyword == upperWord) return true;
    return false;
}

std::int32_t FixedTextKind(std::string_view text)
{
    // RETURN and STRING set the limit of 6; a longer entry would never be found.
    if (text.empty() || text.size() > 6) return tkNone;  // no fixed text is longer
    for (const auto& [fixed, kind] : FixedTexts)
        if (fixed == text) return kind;
    return tkNone;
}

}  // namespace kobold::script
