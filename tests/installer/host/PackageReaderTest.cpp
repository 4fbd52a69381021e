/*
 * Writes package bytes by hand, loads them through TXML and checks what comes back: values found
 * by path, element counts, and the exact error for damaged bytes. The PackageReader tests share a
 * fixture that writes and loads a fresh sample for each test, so one test may cut its file short
 * without hurting the next. The PackageFile tests put their input together from single records and
 * blocks, because they need layouts such as a record that promises a child which is not there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "installer/package/TXML.h"
#include "tests/installer/host/PackageBytes.h"

using namespace kobold::host;
using namespace kobold::host::test;

namespace {

// <xml> with a program (attribute TEXT in capitals) and three file elements
// interleaved with others.
RawNode SamplePackage()
{
    // The root has no name and paths start below it, so the first step of a path names the root's
    // child xml.
    RawNode root;
    root.hasName = false;
    root.attributes = {Attribute("rootattr", "at the root")};
    root.children = {Element(
        "xml", {},
        {Element("program", {Attribute("TEXT", "void main() { }")}),
         Element("Program", {Attribute("text", "capital P")}),
         Element("binfiles", {},
                 {Element("file", {Attribute("id", "one"), Attribute("bin", std::string("A\0B", 3))}),
                  Element("note", {Attribute("bin", "not a file")}),
                  Element("file", {Attribute("id", "two"), Attribute("bin", "second")}),
                  Element("file", {Attribute("id", "three"), Attribute("bin", "")}),
                  Element("file[2]", {Attribute("id", "literal")})}),
         Element("", {Attribute("x", "empty name")})})};
    return root;
}

class PackageReader : public ::testing::Test {
protected:
    // The reader must stop after the last node by itself: if the trailing bytes were an error, the
    // load would throw here and each test of the fixture would fail.
    void SetUp() override { xml.LoadFromFile(WriteTemp("sample.kosp", Serialise(SamplePackage()) + "trailing bytes")); }
    std::string Get(const std::string& path) { return xml.GetString(xml.Root(), path); }
    kobold::package::TXML xml;
};

// The last step names an attribute, the steps before it elements, and an index counts from 1 among
// siblings of the same name. For file[2].bin the children of binfiles are file, note, file, file
// and file[2]; with note passed over, the second file has the id two and the value second.
TEST_F(PackageReader, PathsFindAttributesOfElements)
{
    // A missing name or an index out of range gives the empty string, just like file[3].bin, whose
    // value exists but is empty. GetString alone cannot tell these apart.
    const struct {
        const char* path;
        std::string value;
    } cases[] = {
        {"xml.program.text", "void main() { }"},  // attribute names ignore case
        {"xml.program.TeXt", "void main() { }"},
        {"xml.Program.text", "capital P"},         // element names keep case
        {"xml.binfiles.file[2].bin", "second"},    // interleaved elements do not count
        {"xml.binfiles.file[ 2 ].id", "two"},
        {"xml.binfiles.file.id", "one"},
        {"xml.binfiles.file[1].id", "one"},
        {"xml.binfiles.file[2.id", "one"},         // no closing bracket: the first
        {"xml.binfiles.file[0].id", ""},
        {"xml.binfiles.file[4].id", ""},
        {"xml.binfiles.file[-1].id", ""},
        {"xml.binfiles.file[3].bin", ""},
        {"xml.program.missing", ""},
        {"xml.nothing.text", ""},
        {"rootattr", "at the root"},               // one step: the root's own attributes
        {"xml..x", "empty name"},                  // an empty step names an element without a name
    };
    for (const auto& c : cases) EXPECT_EQ(Get(c.path), c.value) << c.path;
}

TEST_F(PackageReader, ValuesComeBackWholeAndEmptyValuesExist)
{
    // The length 3 is given because the value holds a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(Get("xml.binfiles.file[1].bin"), std::string("A\0B", 3));
    const auto stream = xml.GetStream(xml.Root(), "xml.binfiles.file[1].bin");
    ASSERT_TRUE(stream.has_value());
    EXPECT_EQ(stream->size(), 3u);
    const auto empty = xml.GetStream(xml.Root(), "xml.binfiles.file[3].bin");
    ASSERT_TRUE(empty.has_value()) << "a value of 0 bytes is an empty stream, not a missing one";
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(xml.GetStream(xml.Root(), "xml.binfiles.file[4].bin").has_value());
}

TEST_F(PackageReader, CountElements)
{
    // Siblings must be named exactly file to count, so note and file[2] are left out of the five
    // children.
    EXPECT_EQ(xml.CountElements(xml.Root(), "xml.binfiles.file"), 3);
    EXPECT_EQ(xml.CountElements(xml.Root(), "xml.binfiles.file[2]"), 1) << "brackets in the last step are literal";
    EXPECT_EQ(xml.CountElements(xml.Root(), "xml.binfiles.note"), 1);
    // A path that leads nowhere counts 0 and is no error.
    EXPECT_EQ(xml.CountElements(xml.Root(), "xml.nothing.file"), 0);
    EXPECT_EQ(xml.CountElements(xml.Root(), "xml.program.file"), 0);
    EXPECT_EQ(xml.CountElements(xml.Root(), "xml"), 1);
}

TEST_F(PackageReader, APackageCutShortWhileInUseIsAnErrorNotABusError)
{
    const std::string path = xml.FileName();
    EXPECT_EQ(Get("xml.program.TEXT"), "void main() { }");
    // With 10 bytes left, not even the root's record of 42 bytes is whole. On a file mapped into
    // memory, touching a page past the new end raises SIGBUS, which would kill the test program
    // instead of throwing.
    ASSERT_EQ(::truncate(path.c_str(), 10), 0);  // another program cuts the file
    EXPECT_THROW(Get("xml.program.TEXT"), kobold::package::PackageError);
    EXPECT_THROW(xml.CountElements(xml.Root(), "xml.binfiles.file"), kobold::package::PackageError);
}

TEST_F(PackageReader, BadIndexesAreAnError)
{
    // Brackets without a usable number throw, unlike [0] or [4], which are numbers without an
    // element and give an empty string. The last index here is above 2147483647, the largest
    // 32-bit int.
    for (const char* path : {"xml.binfiles.file[].id", "xml.binfiles.file[x].id", "xml.binfiles.file[99999999999].id"})
        EXPECT_THROW(Get(path), kobold::package::PathError) << path;
}

TEST(PackageFile, DamagedFilesAreOneClearError)
{
    const std::string minimal = Record(false, false, false, false, false);
    kobold::package::TXML xml;
    EXPECT_NO_THROW(xml.LoadFromFile(WriteTemp("minimal.kosp", minimal)));
    EXPECT_EQ(xml.NodeCount(), 1u);

    // A block is a length of 8 bytes followed by the data, so after a first record of 42 bytes the
    // block starts at 42 and its data at 50. With abc cut to ab the file has 42 + 8 + 2 = 52
    // bytes, one too few. A cut length is reported at 42, cut data at 50. Four bytes FF and four
    // zeros must read as -1, so the first four are taken as a signed 32-bit number.
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"41 bytes", minimal.substr(0, 41), "the record of node 1 at byte 0 runs past the end of the file (41 bytes)"},
        {"empty file", "", "the record of node 1 at byte 0 runs past the end of the file (0 bytes)"},
        {"name block cut", Record(true, false, false, false, false) + std::string("\x05\0\0\0", 4),
         "the name of node 1 at byte 42 runs past the end of the file (46 bytes)"},
        {"value longer than the file", Record(false, true, false, false, false) + BlockOf("abc").substr(0, 8) + "ab",
         "the value of node 1 at byte 50 runs past the end of the file (52 bytes)"},
        {"negative length", Record(true, false, false, false, false) + std::string("\xFF\xFF\xFF\xFF\0\0\0\0", 8),
         "the name of node 1 at byte 42 has the negative length -1"},
        {"child promised, none there", Record(false, false, false, true, false),
         "the record of node 2 at byte 42 runs past the end of the file (42 bytes)"},
        {"second node's name cut", Record(false, false, false, true, false) + Record(true, false, false, false, false),
         "the name of node 2 at byte 84 runs past the end of the file (84 bytes)"},
        {"huge length", Record(false, true, false, false, false) + std::string("\xFF\xFF\xFF\x7F\0\0\0\0", 8) + "x",
         "the value of node 1 at byte 50 runs past the end of the file (51 bytes)"},
    };
    // The same reader takes the cases in turn, so a failed load must leave it able to load the
    // next file and report that one's damage.
    for (const auto& c : cases) {
        try {
            xml.LoadFromFile(WriteTemp("damaged.kosp", c.bytes));
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const kobold::package::PackageError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("package damaged: ") + c.says) << c.name;
        }
    }
    EXPECT_THROW(xml.LoadFromFile("/nonexistent/folder/x.kosp"), kobold::package::PackageError);
}

TEST(PackageFile, MillionSiblingsAndDeepNestingLoadWithoutRecursion)
{
    // Root -> xml -> a million <f> siblings, each with one attribute.
    std::string wide = Record(false, false, false, true, false) + Record(true, false, false, true, false) + BlockOf("xml");
    const int count = 1000000;
    // The next flag is set on all siblings but the last; one more would promise a record past the
    // end of the file.
    for (int i = 0; i < count; ++i)
        wide += Record(true, false, true, false, i + 1 < count) + BlockOf("f") + Record(true, true, false, false, false) +
                BlockOf("id") + BlockOf(std::to_string(i));
    kobold::package::TXML xml;
    xml.LoadFromFile(WriteTemp("wide.kosp", wide));
    EXPECT_EQ(xml.CountElements(xml.Root(), "xml.f"), count);
    // Indexes count from 1 and the ids from 0, so the last of the million has the id 999999.
    EXPECT_EQ(xml.GetString(xml.Root(), "xml.f[1000000].id"), "999999");

    // 100,000 levels of elements named e.
    const int depth = 100000;
    // The root and each level but the last promise one child, so the records form a single chain.
    std::string deep = Record(false, false, false, true, false);
    for (int i = 0; i < depth; ++i) deep += Record(true, false, false, i + 1 < depth, false) + BlockOf("e");
    xml.LoadFromFile(WriteTemp("deep.kosp", deep));
    EXPECT_EQ(xml.NodeCount(), static_cast<std::size_t>(depth) + 1);
    // A loop walks down, since recursion this deep could exhaust the stack of the test itself.
    const kobold::package::TXMLNode* last = xml.Root();
    while (last->Children) last = last->Children;
    EXPECT_EQ(last->Name, "e");
}

}  // namespace
