/*
 * Checks that the host function table, the interpreter and the function families agree. The index
 * of a row in HostFunctions() ties them together: it is the hostNumber of the interpreter's entry
 * and the number under which a host holds the handler. The tests declare the table to a bare
 * interpreter, build InstallerHost with different sets of families to compare its handlers with
 * the table, and call two prepared entries. The last test stands apart: it writes a small package
 * to disk and reads a bitmap back from it.
 */
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <set>

#include "installer/host/tables/HostFunctionTable.h"
#include "installer/host/functions/InstallerHost.h"
#include "installer/host/functions/WindowFamily.h"
#include "installer/host/tables/ValueRows.h"
#include "installer/package/PackageBitmap.h"
#include "installer/script/TCInterpreterEx.h"
#include "tests/installer/host/PackageBytes.h"

using namespace kobold::host;
using namespace kobold::host::test;

namespace {

struct NoMessages : kobold::script::MessageSink {
    void ShowMessage(const std::string&, const std::string&) override {}
};

// What a script can reach is what the table declares: each name once, each
// function under its own host number with every parameter as declared, each
// constant a global of its value.
TEST(HostDeclarations, EveryDeclarationReachesTheInterpreterWhole)
{
    // Declared before the interpreter that takes it by reference, so it is destroyed after it.
    NoMessages quiet;
    kobold::script::TCInterpreterEx interpreter(quiet);
    // Must be set before PrepareProgram: nothing else here declares the functions and constants
    // that the lookups below expect.
    interpreter.OnInitialize = [](kobold::script::TCInterpreterEx& sender) { DeclareHostFunctions(sender); };
    interpreter.PrepareProgram(nullptr);

    // Shared by both loops, so a constant that bears a function's name counts as declared twice
    // too.
    std::set<std::string> names;
    for (std::size_t i = 0; i < HostFunctions().size(); ++i) {
        const HostFunctionDeclaration& declared = HostFunctions()[i];
        EXPECT_TRUE(names.insert(declared.name).second) << declared.name << " declared twice";
        const int number = interpreter.FindFunction(declared.name);
        // 0 stands for a name not found; the ASSERT stops the test before it is used as an entry
        // number.
        ASSERT_NE(number, 0) << declared.name;
        const kobold::script::TFuncEntry& entry = interpreter.Function(number);
        // Two numberings meet here: `number` is the interpreter's own, while hostNumber counts
        // table rows from 0.
        EXPECT_EQ(entry.hostNumber, static_cast<int>(i)) << declared.name << " would reach another handler";
        EXPECT_EQ(entry.resultType, declared.resultType) << declared.name;
        // An ASSERT, because the loop below indexes entry.params by the declared count.
        ASSERT_EQ(entry.paramCount, static_cast<int>(declared.parameters.size())) << declared.name;
        for (std::size_t k = 0; k < declared.parameters.size(); ++k) {
            EXPECT_EQ(entry.params[k].name, declared.parameters[k].name) << declared.name;
            EXPECT_EQ(entry.params[k].type, declared.parameters[k].type) << declared.name;
        }
    }
    for (const HostConstant& constant : HostConstants()) {
        EXPECT_TRUE(names.insert(constant.name).second) << constant.name << " declared twice";
        EXPECT_EQ(interpreter.GetIntVar(interpreter.Globals, constant.name), constant.value) << constant.name;
    }
}

// Answers no and drops what it is told, except the names given to NotAvailable, which show a test
// which left-out functions were called.
struct SilentUi : HostUi {
    void MessageBox(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    void ErrorBox(const std::string&, const std::string&) override {}
    void NotAvailable(const std::string& function) override { missing.push_back(function); }
    std::vector<std::string> missing;
};

// Gives the table row of a name, which is also its host number, or -1, which no row can have.
int IndexOf(const char* name)
{
    for (std::size_t i = 0; i < HostFunctions().size(); ++i)
        if (std::string(name) == HostFunctions()[i].name) return static_cast<int>(i);
    return -1;
}

TEST(HostFamilies, TheInstallerHasExactlyOneHandlerForEveryDeclaredFunction)
{
    kobold::package::TXML empty;
    SilentUi ui;
    InstallerHost installer(empty, ui, {HostFamily::Values, HostFamily::Package, HostFamily::Windows, HostFamily::System},
                            kobold::host::AddWindowFunctions);  // a second handler for a function would throw here
    const int declared = static_cast<int>(HostFunctions().size());
    ASSERT_EQ(installer.functions().size(), declared);
    // Equal sizes do not show which numbers have a handler, so each is asked for.
    for (int i = 0; i < declared; ++i) EXPECT_TRUE(installer.functions().Has(i)) << HostFunctions()[i].name;

    // A name outside the declaration order does not compile (HostName), so
    // what is left to go wrong at run time is a family bound twice.
    HostContext& context = installer.context();
    // A fresh set, because the installer's own already holds this family and the first Bind has to
    // succeed.
    HostFunctionSet set;
    set.Bind<ValueFamily>(context);
    EXPECT_THROW(set.Bind<ValueFamily>(context), std::logic_error);
}

// The reference and `kosp run` go by the family the table gives a function.
TEST(HostFamilies, EachFamilyHandlesTheFunctionsTheTableGivesIt)
{
    kobold::package::TXML empty;
    SilentUi ui;
    for (const HostFamily family : {HostFamily::Values, HostFamily::Package, HostFamily::Windows, HostFamily::System}) {
        InstallerHost host(empty, ui, {family}, kobold::host::AddWindowFunctions);
        // Comparing with == fails both ways: when a function of the family lacks its handler, and
        // when one of another family has a handler. The window functions are offered to each of
        // the four hosts, so this also shows that only the Windows one takes them.
        for (std::size_t i = 0; i < HostFunctions().size(); ++i)
            EXPECT_EQ(host.functions().Has(static_cast<int>(i)), HostFunctions()[i].family == family)
                << HostFunctions()[i].name;
    }
}

// A prepared call holds its handler: the interpreter's entry is called with
// the arguments by place; a function of a family the host left out says so.
TEST(HostFamilies, APreparedCallHoldsItsHandlerAndALeftOutFamilySaysSo)
{
    kobold::package::TXML empty;
    SilentUi ui;
    NoMessages quiet;
    kobold::script::TCInterpreterEx interpreter(quiet);
    // The Windows family is left out, so createForm is declared to the interpreter but has no
    // handler in this host.
    InstallerHost console(empty, ui, {HostFamily::Values, HostFamily::Package, HostFamily::System});
    console.Attach(interpreter);
    interpreter.PrepareProgram(nullptr);

    const kobold::script::TFuncEntry& replace = interpreter.Function(interpreter.FindFunction("replace"));
    ASSERT_EQ(replace.hostNumber, IndexOf("replace"));
    ASSERT_TRUE(replace.call);
    kobold::script::VarList frame;
    // In order: the text, what to look for, and what to put in its place. Both dashes of a-b-c are
    // replaced, which gives a+b+c.
    for (const char* text : {"a-b-c", "-", "+"}) {
        frame.push_back(kobold::script::NewStringData(std::string(text)));
        frame.back().name = "x";  // the names of the places do not matter: arguments go by place
    }
    const auto text = replace.call(kobold::script::HostArgs(interpreter, frame));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->single.s, "a+b+c");

    const kobold::script::TFuncEntry& createForm = interpreter.Function(interpreter.FindFunction("createForm"));
    EXPECT_FALSE(console.functions().Has(createForm.hostNumber));
    ASSERT_TRUE(createForm.call) << "a left-out function still answers";
    // The three strings of `frame` are passed again; a left-out function gives no value whatever
    // its arguments.
    EXPECT_FALSE(createForm.call(kobold::script::HostArgs(interpreter, frame)).has_value());
    // Comparing the whole list also shows that the call of replace reported nothing.
    EXPECT_EQ(ui.missing, std::vector<std::string>{"createForm"});
}

// Covers three outcomes of GetBitmap: a picture for a value that decodes, no value for a path that
// does not exist, and a PackageError for a value that is there but is no picture.
TEST(PackageBitmapTest, DecodesBmpValuesAndRefusesOthers)
{
    // Width and height differ, and so do the three colour parts, so a swap of either would show.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    RawNode root;
    // The root bears no name, so the path xml.pic.bin begins with its child.
    root.hasName = false;
    root.children = {Element("xml", {}, {Element("pic", {Attribute("bin", bmp.toStdString()), Attribute("txt", "no")})})};
    kobold::package::TXML xml;
    xml.LoadFromFile(WriteTemp("pictures.kosp", Serialise(root)));
    const auto decoded = kobold::package::GetBitmap(xml, xml.Root(), "xml.pic.bin");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->size(), QSize(3, 2));
    // The last column of the last row: pixels count from 0, so (2, 1) is the far corner of a 3 by
    // 2 picture.
    EXPECT_EQ(decoded->pixel(2, 1), qRgb(10, 200, 30));
    EXPECT_FALSE(kobold::package::GetBitmap(xml, xml.Root(), "xml.pic.none").has_value());
    EXPECT_THROW(kobold::package::GetBitmap(xml, xml.Root(), "xml.pic.txt"), kobold::package::PackageError);
}

}  // namespace
