#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "installer/host/HostFunctionTable.h"
#include "installer/host/InstallerHost.h"
#include "installer/host/PackageBitmap.h"
#include "installer/script/TCInterpreterEx.h"
#include "tests/installer/host/PackageBytes.h"

using namespace kobold::host;
using namespace kobold::host::test;

namespace {

struct NoMessages : kobold::script::MessageSink {
    void ShowMessage(const std::string&, const std::string&) override {}
};

TEST(HostDeclarations, TwelveConstantsAndSixtyThreeFunctionsInTheirOrder)
{
    ASSERT_EQ(HostConstants().size(), 12u);
    EXPECT_STREQ(HostConstants().front().name, "alTop");
    EXPECT_EQ(HostConstants().back().value, 9);
    ASSERT_EQ(HostFunctions().size(), 63u);
    EXPECT_STREQ(HostFunctions().front().name, "messageBox");
    EXPECT_STREQ(HostFunctions()[25].name, "createForm");
    EXPECT_STREQ(HostFunctions().back().name, "random");

    NoMessages quiet;
    kobold::script::TCInterpreterEx interpreter(quiet);
    interpreter.OnInitialize = [](kobold::script::TCInterpreterEx& sender) { DeclareHostFunctions(sender); };
    interpreter.PrepareProgram(nullptr);
    EXPECT_EQ(interpreter.FunctionCount(), 63);
    EXPECT_EQ(interpreter.Globals.size(), 12u);
    const auto& textedit = interpreter.Function(interpreter.FindFunction("createTextedit"));
    ASSERT_EQ(textedit.paramCount, 8);
    EXPECT_EQ(textedit.params[1].name, "passwd");
    EXPECT_EQ(textedit.params[1].type, kobold::script::tkBool);
    EXPECT_EQ(textedit.params[7].name, "e");
}

struct SilentUi : HostUi {
    void MessageBox(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    void ErrorBox(const std::string&, const std::string&) override {}
    void NotAvailable(const std::string& function) override { missing.push_back(function); }
    std::vector<std::string> missing;
};

int IndexOf(const char* name)
{
    for (std::size_t i = 0; i < HostFunctions().size(); ++i)
        if (std::string(name) == HostFunctions()[i].name) return static_cast<int>(i);
    return -1;
}

TEST(HostFamilies, TheInstallerHasExactlyOneHandlerForEveryDeclaredFunction)
{
    TXML empty;
    SilentUi ui;
    InstallerHost installer(empty, ui);  // a second handler for a name would throw here
    ASSERT_EQ(installer.functions().size(), 63);
    for (int i = 0; i < 63; ++i) EXPECT_NE(installer.functions().Find(i), nullptr) << HostFunctions()[i].name;

    const HostFunctionSet::Handler nothing = [](kobold::script::TCInterpreterEx&, kobold::script::VarList&) {
        return std::optional<kobold::script::TVar>{};
    };
    HostFunctionSet set;
    set.Add("inttostr", nothing);
    EXPECT_THROW(set.Add("inttostr", nothing), std::logic_error);
    EXPECT_THROW(set.Add("noSuchFunction", nothing), std::logic_error);
}

TEST(HostFamilies, CallsAreDispatchedByTheirNumberAndALeftOutFamilySaysSo)
{
    TXML empty;
    SilentUi ui;
    NoMessages quiet;
    kobold::script::TCInterpreterEx interpreter(quiet);
    InstallerHost console(empty, ui, {HostFamily::Values, HostFamily::Package, HostFamily::System});
    console.Attach(interpreter);
    interpreter.PrepareProgram(nullptr);

    const int number = interpreter.FindFunction("inttostr");
    ASSERT_EQ(interpreter.Function(number).hostNumber, IndexOf("inttostr"));
    kobold::script::VarList frame;
    kobold::script::TVar argument = kobold::script::NewIntData(7);
    argument.name = "i1";
    frame.push_back(argument);
    const auto text = console.Execute(interpreter, IndexOf("inttostr"), frame);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->single.s, "7");

    EXPECT_EQ(console.functions().Find(IndexOf("createForm")), nullptr);
    EXPECT_FALSE(console.Execute(interpreter, IndexOf("createForm"), frame).has_value());
    EXPECT_EQ(ui.missing, std::vector<std::string>{"createForm"});
    EXPECT_FALSE(console.Execute(interpreter, -1, frame).has_value()) << "an unknown name does nothing";
    EXPECT_EQ(ui.missing.size(), 1u);
}

TEST(PackageBitmapTest, DecodesBmpValuesAndRefusesOthers)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    RawNode root;
    root.hasName = false;
    root.children = {Element("xml", {}, {Element("pic", {Attribute("bin", bmp.toStdString()), Attribute("txt", "no")})})};
    TXML xml;
    xml.LoadFromFile(WriteTemp("pictures.kosp", Serialise(root)));
    const auto decoded = GetBitmap(xml, xml.Root(), "xml.pic.bin");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->size(), QSize(3, 2));
    EXPECT_EQ(decoded->pixel(2, 1), qRgb(10, 200, 30));
    EXPECT_FALSE(GetBitmap(xml, xml.Root(), "xml.pic.none").has_value());
    EXPECT_THROW(GetBitmap(xml, xml.Root(), "xml.pic.txt"), PackageError);
}

}  // namespace
