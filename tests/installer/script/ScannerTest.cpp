/*
 * Scans small sources and compares the token list as text, one "kind text line:column" string per
 * token. The tables go through ExpectScans, which adds the end token itself; errors are checked by
 * catching ScanError. Kinds appear as plain numbers, so renumbering them breaks these
 * expectations. The last test leaves the scanner's rules aside and moves the cursor of a TokenList
 * by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "installer/script/TokenKind.h"
#include "tests/installer/script/ScriptFixture.h"

using namespace kobold::script;
using namespace kobold::script::test;
using ::testing::ElementsAreArray;

namespace {

struct ScanCase {
    const char* source;
    std::vector<std::string> tokens;  // without the end token
};

void ExpectScans(const std::vector<ScanCase>& cases)
{
    for (const auto& c : cases) {
        std::vector<std::string> expected = c.tokens;
        // The end token has kind 46, an empty text, hence the two blanks, and the place 0:0.
        expected.push_back("46  0:0");
        EXPECT_THAT(Scan(c.source), ElementsAreArray(expected)) << "source: " << c.source;
    }
}

TEST(Scanner, ColumnRules)
{
    // Keywords and operators carry the column of their first character, names and numbers the one
    // after their last: in "int x = 5;" x stands at 5 and gets 6. A literal gets its opening
    // quote's column plus its length, 5 + 2 = 7 for "ab". Leading blanks and tabs are not counted.
    ExpectScans({
        {"int x = 5;", {"40 INT 1:1", "51 x 1:6", "23 = 1:7", "1 5 1:10", "15 ; 1:10"}},
        {"x = \"ab\";", {"51 x 1:2", "23 = 1:3", "39 ab 1:7", "15 ; 1:9"}},
        {"  if(a)", {"28 IF 1:1", "9 ( 1:3", "51 a 1:5", "10 ) 1:5"}},
        {"f (x)", {"50 f 1:2", "9 ( 1:3", "51 x 1:5", "10 ) 1:5"}},
        {"a\nb c", {"51 a 1:2", "51 b 2:2", "51 c 2:4"}},
        {"\t\tx=1", {"51 x 1:2", "23 = 1:2", "1 1 1:4"}},
    });
}

TEST(Scanner, CommentsOnlyWhereTwoSlashesStartAWord)
{
    ExpectScans({
        {"x=a//b;", {"51 x 1:2", "23 = 1:2", "51 a 1:4", "19 / 1:4", "19 / 1:5", "51 b 1:7", "15 ; 1:7"}},
        {"x = a; // note", {"51 x 1:2", "23 = 1:3", "51 a 1:6", "15 ; 1:6"}},
        {"// whole line", {}},
        {"a / / b", {"51 a 1:2", "19 / 1:3", "19 / 1:5", "51 b 1:8"}},
        {"\"//\" x", {"39 // 1:3", "51 x 1:7"}},
    });
}

TEST(Scanner, MergesOperatorPairsOnce)
{
    // Without blanks "&&" stays part of the name, while "=" pairs are joined even across a blank
    // and keep the first one's column. A joined pair is not joined again: "===" gives "==" and
    // "=". A literal holding "=" never takes part.
    ExpectScans({
        {"a&&b", {"51 a&&b 1:5"}},
        {"a && b", {"51 a 1:2", "25 && 1:5", "51 b 1:7"}},
        {"a || b", {"51 a 1:2", "26 || 1:5", "51 b 1:7"}},
        {"a = = b", {"51 a 1:2", "24 == 1:3", "51 b 1:8"}},
        {"a===b", {"51 a 1:2", "24 == 1:2", "23 = 1:4", "51 b 1:6"}},
        {"a+++b", {"51 a 1:2", "32 ++ 1:2", "16 + 1:4", "51 b 1:6"}},
        {"x[ ]", {"51 x 1:2", "57 [] 1:2"}},
        {"a!=b<=c>=d", {"51 a 1:2", "22 != 1:2", "51 b 1:5", "30 <= 1:5", "51 c 1:8", "31 >= 1:8", "51 d 1:11"}},
        {"i-- ; j%=2", {"51 i 1:2", "34 -- 1:2", "15 ; 1:5", "51 j 1:8", "54 %= 1:8", "1 2 1:11"}},
        {"s = \"=\"=", {"51 s 1:2", "23 = 1:3", "39 = 1:6", "23 = 1:8"}},
    });
}

TEST(Scanner, KeywordsInAnyCaseOtherWordsAsWritten)
{
    // Keywords come out in capitals whatever their spelling. "typedef" and "struct" are
    // capitalised too but keep the kind of a name. A tab inside a line does not end a word.
    ExpectScans({
        {"While wHiLe WHILE", {"6 WHILE 1:1", "6 WHILE 1:7", "6 WHILE 1:13"}},
        {"Int bool String void", {"40 INT 1:1", "41 BOOL 1:5", "42 STRING 1:10", "52 VOID 1:17"}},
        {"typedef Struct", {"51 TYPEDEF 1:1", "51 STRUCT 1:9"}},
        {"True false do else return for", {"60 TRUE 1:1", "61 FALSE 1:6", "59 DO 1:12", "29 ELSE 1:15",
                                           "8 RETURN 1:20", "7 FOR 1:27"}},
        {"Main main MAIN", {"51 Main 1:5", "51 main 1:10", "51 MAIN 1:15"}},
        {"int\tx", {"51 int\tx 1:6"}},
        {"intx", {"51 intx 1:5"}},
    });
}

TEST(Scanner, NumbersAndCharacterCodes)
{
    // Hexadecimal values keep their low 32 bits, read as signed: $80000000 is -2147483648 and
    // $1FFFFFFFF is -1. Character codes keep the low byte: 300 - 256 = 44, a comma. Decimal
    // numbers stay as written, leading zeros and excess digits included.
    ExpectScans({
        {"12abc 007", {"51 12abc 1:6", "1 007 1:10"}},
        {"$ff $ $FFFFFFFF $80000000 $7fffffff", {"1 255 1:4", "1 0 1:6", "1 -1 1:16", "1 -2147483648 1:26",
                                                 "1 2147483647 1:36"}},
        {"$1FFFFFFFF $12g", {"1 -1 1:11", "51 $12g 1:16"}},
        {"#65 #300 #$41", {"39 A 1:4", "39 , 1:9", "39 A 1:14"}},
        {"99999999999", {"1 99999999999 1:12"}},
    });
    // Kept out of the table because a string literal would end at the NUL byte; the expected text
    // is put together from parts instead.
    const auto nul = Scan("#0");
    ASSERT_EQ(nul.size(), 2u);
    EXPECT_EQ(nul[0], std::string("39 ") + '\0' + " 1:3");
}

TEST(Scanner, BadCharacterCodesAreAnErrorToTheCaller)
{
    for (const char* source : {"x = #;", "x = #abc;", "#$", "#$xyz", "#99999999999", "#$123456789", "a\n b #1x"}) {
        try {
            Tokenize(Lines(source));
            ADD_FAILURE() << "no error for " << source;
        } catch (const ScanError& e) {
            EXPECT_NE(std::string(e.what()).find('#'), std::string::npos) << e.what();
            EXPECT_GE(e.line, 1);
        }
    }
}

TEST(Scanner, StringLiterals)
{
    // Runs of blanks shrink to one, and the column counts the shortened text: 1 + 11 = 12. An
    // unclosed literal is dropped up to the end of its line, and scanning resumes on the next.
    ExpectScans({
        {"\"Hello  World\"", {"39 Hello World 1:12"}},
        {"print(\"abc", {"50 print 1:6", "9 ( 1:6"}},
        {"print(\"abc\nx", {"50 print 1:6", "9 ( 1:6", "51 x 2:2"}},
        {"\"a\"\"b\"", {"39 a 1:2", "39 b 1:5"}},
        {"\"\"", {"39  1:1"}},
        {"ab\"c d\"e", {"51 ab\"c d\" 1:6", "51 e 1:9"}},
    });
    const std::string fits(253, 'x'), tooLong(254, 'x');
    const auto kept = Scan("\"" + fits + "\"");
    EXPECT_EQ(kept[0], "39 " + fits + " 1:254");
    EXPECT_THROW(Scan("\"" + tooLong + "\""), ScanError) << "too long a literal is an error, not a name";
    const std::string longWord(300, 'w');
    // An overlong name is cut to 255 characters, yet its column still counts all 300.
    EXPECT_EQ(Scan(longWord)[0], "51 " + std::string(255, 'w') + " 1:301");
}

TEST(Scanner, EmptyProgramsHoldOnlyTheEndToken)
{
    for (const char* source : {"", "   ", "\n\n", "// only\n   // comments", "\t"})
        EXPECT_THAT(Scan(source), ElementsAreArray({"46  0:0"})) << source;
}

TEST(TokenList, CursorStopsAtTheEndTokenAndGoesBack)
{
    TokenList list = Tokenize({"a b"});
    EXPECT_EQ(list.NextToken().text, "a");
    const auto saved = list.SavePosition();
    EXPECT_EQ(list.NextKind(), tkIdent);
    EXPECT_EQ(list.NextKind(), tkEnd);
    // Reading on at the end token repeats it, so a caller may look ahead without checking bounds.
    EXPECT_EQ(list.NextKind(), tkEnd);
    list.RestorePosition(saved);
    EXPECT_EQ(list.NextToken().text, "b");
    EXPECT_EQ(list.TokenIndex(list[2]), 2);
    const TToken stranger;
    // A token that is not in the list has no index.
    EXPECT_EQ(list.TokenIndex(stranger), -1);
}

}  // namespace
