/*
 * Describes the value and message functions a script can call, one struct per function, and
 * gathers them in the type list ValueFamily. A row pairs the script's view (name, parameter names,
 * a sentence of meaning) with the C++ signature of its handler, Run. The context comes first in
 * Run and has no entry in the parameter names; the script's arguments follow in the order Params
 * gives them. A new function needs its struct, its place in the list and a definition of Run.
 */
#pragma once

#include "installer/host/tables/HostRows.h"

namespace kobold::host {

// A declaration is enough here because the rows only pass the context by reference; a source file
// that looks inside it needs the full type.
struct HostContext;

// Plain values and messages: texts, numbers, questions, the run's options.
// Each function is one row (HostRows.h); its handler is defined in the family's source file.
namespace fn {

struct messageBox {
    static constexpr HostName name = "messageBox";
    static constexpr auto parameters = Params("s1");
    static constexpr const char* meaning =
        "Shows s1 in a message box (caption \"Messagebox\", an OK button) and returns when it is closed.";
    static void Run(HostContext& context, const std::string& s1);
};

// The code is masked to its low eight bits, so no number is refused: 321 gives 65, the letter A,
// and -1 gives 255.
struct chr {
    static constexpr HostName name = "chr";
    static constexpr auto parameters = Params("i1");
    static constexpr const char* meaning =
        "A text of one character whose code is i1 and 255.";
    static std::string Run(HostContext& context, std::int32_t i1);
};

// StrToInt reads this text back to the same number, down to -2147483648.
struct inttostr {
    static constexpr HostName name = "inttostr";
    static constexpr auto parameters = Params("i1");
    static constexpr const char* meaning =
        "The decimal text of i1, with a leading \"-\" when it is negative.";
    static std::string Run(HostContext& context, std::int32_t i1);
};

// After 2147483647 comes -2147483648, so the larger of two readings is not always the later one.
// Elapsed time has to be taken as a difference that wraps in 32 bits too.
struct gettickcount {
    static constexpr HostName name = "gettickcount";
    static constexpr auto parameters = Params();
    static constexpr const char* meaning =
        "The system's millisecond counter (it wraps around and may read negative).";
    static std::int32_t Run(HostContext& context);
};

// Sixteen digest bytes make two digits each. The case matters when the result is compared as text
// with a digest written in lower case.
struct MD5 {
    static constexpr HostName name = "MD5";
    static constexpr auto parameters = Params("text");
    static constexpr const char* meaning =
        "The MD5 digest of text as 32 upper-case hexadecimal digits.";
    static std::string Run(HostContext& context, const std::string& text);
};

// Closing the box without choosing Yes counts as a refusal, so a question should be worded so that
// false is the harmless answer.
struct askYesNo {
    static constexpr HostName name = "askYesNo";
    static constexpr auto parameters = Params("text");
    static constexpr const char* meaning =
        "Asks text in a message box (caption \"Frage\") with Yes and No; true exactly when Yes was chosen.";
    static bool Run(HostContext& context, const std::string& text);
};

// The array arrives as the text of its name, not as a value. Run therefore takes a CallScope as
// well, which is not a script argument and so is absent from the parameter names.
struct setArraySize {
    static constexpr HostName name = "setArraySize";
    static constexpr auto parameters = Params("name", "arraysize");
    static constexpr const char* meaning =
        "Resizes the global array variable whose name is the text name to arraysize elements.";
    static void Run(HostContext& context, CallScope scope, const std::string& name, std::int32_t arraysize);
};

// ReplaceAll sets no limit on the length of its result, so the cut to 255 characters is left to
// the handler.
struct replace {
    static constexpr HostName name = "replace";
    static constexpr auto parameters = Params("s1", "s2", "s3");
    static constexpr const char* meaning =
        "s1 with every occurrence of s2 replaced by s3, cut to 255 characters.";
    static std::string Run(HostContext& context, const std::string& s1, const std::string& s2, const std::string& s3);
};

// Red sits in the lowest byte: 255, 128, 0 gives 255 + 32768 = 33023. Code that takes the value
// apart must use the same order, or red and blue change places.
struct rgb {
    static constexpr HostName name = "rgb";
    static constexpr auto parameters = Params("r", "g", "b");
    static constexpr const char* meaning =
        "The colour value of r, g and b (each 0 to 255): r + g x 256 + b x 65536.";
    static std::int32_t Run(HostContext& context, std::int32_t r, std::int32_t g, std::int32_t b);
};

// Being inside fn keeps this name, and random below, apart from the POSIX functions of the same
// names in the global namespace.
struct sleep {
    static constexpr HostName name = "sleep";
    static constexpr auto parameters = Params("wait");
    static constexpr const char* meaning =
        "Waits wait milliseconds; the windows go on painting meanwhile.";
    static void Run(HostContext& context, std::int32_t wait);
};

// LinearRandom behaves this way: it starts from seed 0 and its first draw is 0 for any range. An
// extra draw early in a script shifts the numbers that later calls get.
struct random {
    static constexpr HostName name = "random";
    static constexpr auto parameters = Params("i1");
    static constexpr const char* meaning =
        "A pseudo-random number from 0 to i1 - 1; the same sequence in every run.";
    static std::int32_t Run(HostContext& context, std::int32_t i1);
};

struct isUnattended {
    static constexpr HostName name = "isUnattended";
    static constexpr auto parameters = Params();
    static constexpr const char* meaning =
        "True when the setup was started with --unattended: no window may wait for an answer, so the script installs "
        "with getOption's values instead of its pages.";
    // Rows that are not additions leave this member out instead of setting it to false, so generic
    // code has to test whether it exists.
    static constexpr bool addition = true;
    static bool Run(HostContext& context);
};

// The script calls the second parameter "default", a C++ keyword, so Run names it fallback. The
// two are matched by position, not by name.
struct getOption {
    static constexpr HostName name = "getOption";
    static constexpr auto parameters = Params("key", "default");
    static constexpr const char* meaning =
        "The value given on the command line as --set key=VALUE, or default when there is none.";
    static constexpr bool addition = true;
    static std::string Run(HostContext& context, const std::string& key, const std::string& fallback);
};

// What was installed stays, unlike the Cancel of setCancelButton, which undoes the run and ends
// with exit code 2. A script that passes 2 here looks the same to a caller that sees only the exit
// code.
struct exitSetup {
    static constexpr HostName name = "exitSetup";
    static constexpr auto parameters = Params("code");
    static constexpr const char* meaning =
        "Ends the run at once with exit code code (what was installed stays and the journal is closed).";
    static constexpr bool addition = true;
    static void Run(HostContext& context, std::int32_t code);
};

struct setLanguage {
    static constexpr HostName name = "setLanguage";
    static constexpr auto parameters = Params("language");
    static constexpr const char* meaning =
        "Chooses the language of the installer's own texts (the captions of messageBox and askYesNo, the folder "
        "chooser, Qt's Yes and No): 1 German, the first; 2 English; other values change nothing. The uninstaller "
        "speaks the language of the record's section \"sprache\".";
    static constexpr bool addition = true;
    static void Run(HostContext& context, std::int32_t language);
};

struct length {
    static constexpr HostName name = "length";
    static constexpr auto parameters = Params("s");
    static constexpr const char* meaning =
        "The number of characters of s.";
    static constexpr bool addition = true;
    static std::int32_t Run(HostContext& context, const std::string& s);
};

// With "setup", start 3 and count 10 give "up", and start -1 and count 3 give "se", because
// position -1 is left out but still counted.
struct substring {
    static constexpr HostName name = "substring";
    static constexpr auto parameters = Params("s", "start", "count");
    static constexpr const char* meaning =
        "The count characters of s from position start (the first character is at 0); what lies outside s is left "
        "out, so a start past the end or a count below 1 gives an empty text.";
    static constexpr bool addition = true;
    static std::string Run(HostContext& context, const std::string& s, std::int32_t start, std::int32_t count);
};

// The whole text must be a number: StrToInt returns the fallback for "12a", for a sign alone, and
// for "- 5", where a blank follows the sign.
struct strToInt {
    static constexpr HostName name = "strToInt";
    static constexpr auto parameters = Params("text", "default");
    static constexpr const char* meaning =
        "The whole number text spells in decimal (spaces around it and a sign allowed), or default when it spells none "
        "or one outside -2147483648 to 2147483647.";
    static constexpr bool addition = true;
    static std::int32_t Run(HostContext& context, const std::string& text, std::int32_t fallback);
};

// Both possible results are values setLanguage acts on, so a script can pass the result on without
// checking it.
struct getUserLanguage {
    static constexpr HostName name = "getUserLanguage";
    static constexpr auto parameters = Params();
    static constexpr const char* meaning =
        "The user's language as setLanguage takes it: 1 when the user's locale is German, 2 otherwise; a setup "
        "proposes it on its language page.";
    static constexpr bool addition = true;
    static std::int32_t Run(HostContext& context);
};

}  // namespace fn

using ValueFamily = HostRows<HostFamily::Values,
    fn::messageBox,
    fn::chr,
    fn::inttostr,
    fn::gettickcount,
    fn::MD5,
    fn::askYesNo,
    fn::setArraySize,
    fn::replace,
    fn::rgb,
    fn::sleep,
    fn::random,
    fn::isUnattended,
    fn::getOption,
    fn::exitSetup,
    fn::setLanguage,
    fn::length,
    fn::substring,
    fn::strToInt,
    fn::getUserLanguage>;

}  // namespace kobold::host
