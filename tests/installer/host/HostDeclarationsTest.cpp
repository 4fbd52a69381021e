#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "installer/host/HostFunctionTable.h"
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
