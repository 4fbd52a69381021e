/*
 * Runs installer scripts that build and change windows, then inspects the Qt widgets they leave. A
 * HostScript takes the body of main, and optionally functions, a package and a log path, and has
 * finished the run when its constructor returns; the tests then read its result, script variables
 * and widgets by name. A script waiting in showModal would block that constructor, so clicks are
 * queued with Later beforehand. Several window functions ignore a name or kind that does not fit,
 * and the tests separate these silent cases from those that end the run with an error.
 */
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "installer/host/windows/ScriptWidgets.h"
#include "tests/installer/host/HostScript.h"
#include "tests/installer/host/PackageBytes.h"

using namespace kobold::host;
using namespace kobold::host::test;

namespace {

// A wizard window shared by the first two tests. The label l sits in the panel, not directly in
// the form, so wrong parents show up. Being a raw string, it passes the backslashes of the label
// text on to the script as written. #252 is the Windows-1252 byte for ü, and the last label names
// a parent that does not exist.
const std::string Wizard = R"(createForm("f", 100, 50, 400, 300, "Setup");
createPanel("p", 10, 10, 200, 100, "f", "Panel");
createLabel("l", 5, 5, 150, 60, "p", "eins\ntwo\\nthree");
createButton("ok", 300, 260, 75, 25, "f", "Weiter", "onOk");
createCheckbox("c", 10, 120, 120, 20, "f", "Verkn" + #252 + "pfung", "");
createRadiobutton("r1", 10, 150, 120, 20, "f", "A", "");
createRadiobutton("r2", 10, 170, 120, 20, "f", "B", "");
createTextedit("e", true, 10, 200, 120, 21, "f", "");
createTextfield("t", 220, 10, 170, 100, "f");
createListBox("lb", 220, 120, 170, 60, "f");
createProgressBar("pb", 220, 190, 170, 20, "f");
createImage("i", 220, 215, 40, 40, "f", "");
createHyperLink("h", 270, 215, 100, 20, "f", "Web", "https://kobold-software.example/");
createLabel("orphan", 0, 0, 10, 10, "nowhere", "lost");)";

TEST(WindowFunctions, EveryKindIsMadeWithItsPlaceTextAndParent)
{
    HostScript run(Wizard);
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    auto* form = run.Widget("f");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isWindow());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(form->size(), QSize(400, 300));
    EXPECT_FALSE(form->isVisible()) << "windows appear only when shown";

    const struct {
        const char* name;
        ControlKind kind;
        const char* parent;
        QRect geometry;
    } controls[] = {
        {"p", ControlKind::Panel, "f", {10, 10, 200, 100}},      {"l", ControlKind::Label, "p", {5, 5, 150, 60}},
        {"ok", ControlKind::Button, "f", {300, 260, 75, 25}},    {"c", ControlKind::CheckBox, "f", {10, 120, 120, 20}},
        {"e", ControlKind::TextEdit, "f", {10, 200, 120, 21}},   {"t", ControlKind::TextField, "f", {220, 10, 170, 100}},
        {"lb", ControlKind::ListBox, "f", {220, 120, 170, 60}},  {"pb", ControlKind::ProgressBar, "f", {220, 190, 170, 20}},
        {"i", ControlKind::Image, "f", {220, 215, 40, 40}},      {"h", ControlKind::HyperLink, "f", {270, 215, 100, 20}},
    };
    for (const auto& c : controls) {
        QWidget* w = run.Widget(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(run.Kind(c.name), c.kind) << c.name;
        EXPECT_EQ(w->parentWidget(), run.Widget(c.parent)) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
        // isVisibleTo asks whether the control would show once its window does; isVisible would be
        // false here, as the form is still hidden.
        EXPECT_TRUE(w->isVisibleTo(form)) << c.name;
    }
    // After two the script text has backslash, backslash, n. The first backslash does not pair
    // with an n and stays; the second does and becomes the line break.
    EXPECT_EQ(static_cast<QLabel*>(run.Widget("l"))->text(), QStringLiteral("eins\ntwo\\\nthree"))
        << "backslash-n pairs break the line, read left to right";
    EXPECT_EQ(static_cast<QPushButton*>(run.Widget("ok"))->text(), QStringLiteral("Weiter"));
    EXPECT_EQ(static_cast<QCheckBox*>(run.Widget("c"))->text(), QStringLiteral("Verknüpfung")) << "Windows-1252 text";
    EXPECT_FALSE(static_cast<QCheckBox*>(run.Widget("c"))->isChecked());
    EXPECT_EQ(static_cast<QLineEdit*>(run.Widget("e"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(static_cast<QProgressBar*>(run.Widget("pb"))->value(), 0);
    QWidget* orphan = run.Widget("orphan");
    ASSERT_NE(orphan, nullptr) << "registered although its parent is unknown";
    EXPECT_EQ(orphan->parentWidget(), nullptr);
    EXPECT_FALSE(orphan->isVisible());
}

TEST(WindowFunctions, PropertiesChangeOnlyTheirKind)
{
    // Calls that fit a control stand beside calls that do not, such as setCaption on a window or
    // setEnabled on an edit field. The misfits must leave their target alone and must not end the
    // run.
    HostScript run(Wizard + R"(
setCaption("l", "a\nb"); setCaption("f", "not for windows");
setFontStyle("l", "bold"); setFontStyle("h", "Bold");
setEnabled("e", false); setEnabled("ok", false);
setColor("p", rgb(255, 0, 0)); setColor("ok", rgb(0, 0, 255));
setProgress("pb", 150);
setChecked("r1", true); setChecked("r2", true); setChecked("c", true);
b = isChecked("r1"); n = isChecked("l");
setCaption("e", "geheim"); s = getCaption("e");
setArraySize("list", 2); list[1] = "eins"; list[2] = "zwei"; setListBoxArray("lb", list);
setArraySize("list", 0); setListBoxArray("lb", list);
print("t", "Zeile 1"); print("t", "Zeile 2");
setWordWrap("l", true); setPanelBorders("p", true); setAlign("i", alBottom);
setReadOnly("t", true); setReadOnly("e", true); setReadOnly("e", false); setReadOnly("l", true);)");
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    EXPECT_EQ(static_cast<QLabel*>(run.Widget("l"))->text(), QStringLiteral("a\\nb")) << "setCaption converts nothing";
    EXPECT_EQ(run.Widget("f")->windowTitle(), QStringLiteral("Setup"));
    EXPECT_FALSE(run.Widget("l")->font().bold()) << "only \"Bold\" exactly";
    EXPECT_TRUE(run.Widget("h")->font().bold()) << "a link label counts as a label";
    EXPECT_TRUE(run.Widget("e")->isEnabled()) << "edit fields are not switched";
    EXPECT_FALSE(run.Widget("ok")->isEnabled());
    EXPECT_EQ(run.Widget("p")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_NE(run.Widget("ok")->palette().color(QPalette::Window), QColor(0, 0, 255));
    // The script asked for 150; the value is held at the bar's upper end.
    EXPECT_EQ(static_cast<QProgressBar*>(run.Widget("pb"))->value(), 100);
    EXPECT_FALSE(static_cast<QRadioButton*>(run.Widget("r1"))->isChecked()) << "its sibling took the check";
    EXPECT_TRUE(static_cast<QRadioButton*>(run.Widget("r2"))->isChecked());
    EXPECT_EQ(run.Int("b"), 0);
    EXPECT_EQ(run.Int("n"), 0);
    EXPECT_EQ(run.Str("s"), "geheim");
    auto* list = static_cast<QListWidget*>(run.Widget("lb"));
    // The first call adds list[1] and list[2] but not element 0; the second, with size 0, neither
    // adds nor clears. Qt counts items from 0, so item 1 is zwei.
    ASSERT_EQ(list->count(), 2) << "an empty array adds nothing";
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("zwei"));
    EXPECT_EQ(static_cast<QPlainTextEdit*>(run.Widget("t"))->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_TRUE(static_cast<QLabel*>(run.Widget("l"))->wordWrap());
    EXPECT_EQ(static_cast<QFrame*>(run.Widget("p"))->frameShape(), QFrame::NoFrame);
    // The image keeps its height of 40 and takes the window's width; its top edge is 300 - 40 =
    // 260.
    EXPECT_EQ(run.Widget("i")->geometry(), QRect(0, 260, 400, 40)) << "docked at the bottom of the window";
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(run.Widget("t"))->isReadOnly());
    EXPECT_FALSE(static_cast<QLineEdit*>(run.Widget("e"))->isReadOnly()) << "made editable again";
}

TEST(WindowFunctions, RadioButtonsUncheckOnlyTheirSiblingsOfTheSameParent)
{
    HostScript run(R"(createForm("f", 0, 0, 300, 200, "x");
createRadiobutton("r1", 0, 0, 80, 20, "f", "1", ""); createRadiobutton("r2", 0, 30, 80, 20, "f", "2", "");
createPanel("p", 100, 0, 150, 150, "f", "");
createRadiobutton("r3", 0, 0, 80, 20, "p", "3", ""); createRadiobutton("r4", 0, 30, 80, 20, "p", "4", "");)");
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    run.Widget("f")->show();
    const auto radio = [&](const char* name) { return static_cast<QRadioButton*>(run.Widget(name)); };
    // Writes the four states as digits in the order r1 to r4; 0110 means that r2 and r3 are
    // checked.
    const auto checked = [&] {
        std::string marks;
        for (const char* name : {"r1", "r2", "r3", "r4"}) marks += radio(name)->isChecked() ? '1' : '0';
        return marks;
    };
    // The steps build on each other, so their order matters. Setting r3 turns 0100 into 0110,
    // because r2 belongs to the form and r3 to the panel; r4 then takes the check from r3 and
    // gives 0101. The second click on r1 shows that clicking a checked radio button does not clear
    // it.
    const struct {
        const char* name;
        bool byClick;
        const char* then;
    } steps[] = {
        {"r1", false, "1000"}, {"r2", false, "0100"}, {"r3", false, "0110"}, {"r4", false, "0101"},
        {"r1", true, "1001"},  {"r1", true, "1001"},  {"r3", true, "1010"},  {"r2", true, "0110"},
    };
    for (const auto& step : steps) {
        // The click aims near the left edge, where the mark is. A radio button reacts on its mark
        // and text, which can be narrower than the widget, so a click at the centre could miss.
        if (step.byClick)
            QTest::mouseClick(radio(step.name), Qt::LeftButton, {}, QPoint(8, 10));
        else
            radio(step.name)->setChecked(true);
        EXPECT_EQ(checked(), step.then) << step.name << (step.byClick ? " clicked" : " set");
    }
}

TEST(WindowFunctions, NamesFindTheFirstAndFreeingKeepsTheOthers)
{
    // twin exists twice, and both setChecked and isChecked act on the older one. After one is
    // freed, two and three must still be found by name. Calls with an unknown name, or with a
    // button in place of a window, must return at once; a showModal that waited would hang the
    // test.
    HostScript run(R"(createForm("f", 0, 0, 200, 200, "x");
createCheckbox("twin", 0, 0, 50, 20, "f", "1", ""); createCheckbox("twin", 0, 30, 50, 20, "f", "2", "");
setChecked("twin", true); b = isChecked("twin");
createButton("one", 0, 60, 50, 20, "f", "1", ""); createButton("two", 0, 90, 50, 20, "f", "2", "");
createButton("three", 0, 120, 50, 20, "f", "3", "");
freeObject("one"); freeObject("nothing");
setCaption("unknown", "x"); showModal("unknown"); closeForm("two"); print("two", "x");
s = getCaption("two") + getListBoxCurrentItem("two");)");
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    EXPECT_EQ(run.Int("b"), 1);
    EXPECT_EQ(static_cast<QCheckBox*>(run.Widget("twin"))->text(), QStringLiteral("1"));
    EXPECT_EQ(run.Widget("one"), nullptr);
    ASSERT_NE(run.Widget("two"), nullptr);
    EXPECT_EQ(static_cast<QPushButton*>(run.Widget("three"))->text(), QStringLiteral("3"));
    // Button two has the caption 2, but getCaption gives no text for a button.
    EXPECT_EQ(run.Str("s"), "");
}

// The log names a second object of a name as it is made (the script reads the older one by that name).
TEST(WindowFunctions, ASecondObjectOfANameIsLogged)
{
    QTemporaryDir dir;
    const std::string log = dir.filePath(QStringLiteral("run.log")).toStdString();
    {
        // The inner block destroys the HostScript before the log file is opened and read.
        HostScript run(R"(createForm("f", 0, 0, 200, 200, "x");
createCheckbox("agree", 0, 0, 50, 20, "f", "1", ""); createCheckbox("other", 0, 30, 50, 20, "f", "2", "");
createCheckbox("agree", 0, 60, 50, 20, "f", "3", "");)", "", "", log);
        ASSERT_TRUE(run.result.ok()) << run.result.message;
    }
    QFile file(QString::fromStdString(log));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(file.readAll());
    EXPECT_EQ(lines.count(QStringLiteral("a second object named \"agree\": by its name the older one is found")), 1) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("named \"other\"")));
}

// A wizard page: the script waits in showModal; a click runs its function,
// which closes the window, and main goes on.
TEST(WindowFunctions, EventsRunScriptFunctionsAndEndModalWaits)
{
    // onOk closes the window only at its second call, so the first click alone must not end the
    // wait and s collects the name twice.
    const std::string functions = R"(void onOk(string name) { s = s + name; n = n + 1; if (n == 2) closeForm("f"); }
void onEdit(string name) { r = r + 1; }
void onLabel(string name) { r = 100; })";
    // Queued before the script starts, because the HostScript constructor does not return until
    // showModal ends. The lambda runs inside that wait, while the form is the active modal widget.
    Later([] {
        auto* ok = QApplication::activeModalWidget()->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
    }, 50);
    HostScript run(R"(createForm("f", 0, 0, 300, 200, "Seite 1");
createButton("ok", 10, 10, 75, 25, "f", "Weiter", "onOk");
createTextedit("e", false, 10, 50, 100, 21, "f", "onEdit");
createLabel("l", 10, 80, 100, 20, "f", "text"); setClickHandler("l", "onLabel");
setCaption("e", "abc");
showModal("f");
b = true;)", functions);
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    EXPECT_EQ(run.Str("s"), "okok") << "the handler gets the control's name";
    EXPECT_EQ(run.Int("b"), 1) << "main went on after the window closed";
    EXPECT_EQ(run.Int("r"), 1) << "setCaption changed the edit field once; labels report no clicks";
    EXPECT_FALSE(run.Widget("f")->isVisible());
}

TEST(WindowFunctions, AHandlerMayFreeItsOwnControlOrWindow)
{
    // The click starts onOk, which frees the button while Qt is still handling its click, and then
    // the window whose modal wait is running.
    Later([] { QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton*>(), Qt::LeftButton); }, 50);
    HostScript run(R"(createForm("f", 0, 0, 300, 200, "x");
createButton("ok", 10, 10, 75, 25, "f", "Weg", "onOk");
showModal("f"); r = 1;)",
                     R"(void onOk(string name) { freeObject(name); freeObject("f"); })");
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    EXPECT_EQ(run.Int("r"), 1);
    EXPECT_EQ(run.Widget("f"), nullptr);
    // No event loop runs after this point, so delete requests still queued are carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WindowFunctions, ARunTimeErrorInAHandlerEndsTheRun)
{
    Later([] { QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton*>(), Qt::LeftButton); }, 50);
    HostScript run(R"(createForm("f", 0, 0, 300, 200, "x");
createButton("ok", 10, 10, 75, 25, "f", "Los", "onOk");
showModal("f"); r = 1;)",
                     R"(void onOk(string name) { n = 1 / 0; })");
    // The error arises in a function called from the window's event handling, yet it must end the
    // wait in showModal and become the result of the whole run.
    EXPECT_EQ(run.result.outcome, kobold::script::ScriptOutcome::RuntimeError);
    EXPECT_NE(run.result.message.find("Division durch Null"), std::string::npos) << run.result.message;
    EXPECT_EQ(run.Int("r"), 0) << "main did not go on";
}

// Encodes a picture of one colour as BMP bytes in memory. With a single colour, one pixel is
// enough to identify the picture later. The string keeps NUL bytes, as it is built with the
// array's length.
std::string Bmp(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data().toStdString();
}

TEST(WindowFunctions, PicturesComeFromThePackageOrABmpFile)
{
    // The two logo entries differ in size and colour, 8x6 red against 4x4 blue, so the result
    // shows which one was taken. The entry bad exists but holds no picture.
    RawNode root;
    root.hasName = false;
    root.children = {Element("xml", {},
                             {Element("binfiles", {},
                                      {Element("file", {Attribute("id", "logo"), Attribute("bin", Bmp({8, 6}, Qt::red))}),
                                       Element("file", {Attribute("id", "logo"), Attribute("bin", Bmp({4, 4}, Qt::blue))}),
                                       Element("file", {Attribute("id", "bad"), Attribute("bin", "no picture")})})})};
    const std::string package = WriteTemp("pictures.kosp", Serialise(root));
    const std::string bmp = WriteTemp("side.bmp", Bmp({5, 3}, Qt::green));
    HostScript run(R"(createForm("f", 0, 0, 300, 200, "x");
createImage("i", 0, 0, 50, 50, "f", ""); createImage("j", 60, 0, 50, 50, "f", ""); createImage("k", 0, 60, 50, 50, "f", "");
setPictureFromXML("i", "logo"); setPictureFromXML("k", "missing"); setImage("j", ")" + bmp + R"(");)",
                     "", package);
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    const QPixmap first = static_cast<QLabel*>(run.Widget("i"))->pixmap();
    EXPECT_EQ(first.size(), QSize(8, 6)) << "the first of two equal ids";
    EXPECT_EQ(first.toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(static_cast<QLabel*>(run.Widget("j"))->pixmap().size(), QSize(5, 3));
    EXPECT_TRUE(static_cast<QLabel*>(run.Widget("k"))->pixmap().isNull()) << "no id matched: unchanged";

    // An id that exists with unusable data, or a file that is missing, ends the run, whereas the
    // unknown id used above left its image as it was.
    for (const std::string& call : {std::string(R"(setPictureFromXML("i", "bad");)"), std::string(R"(setImage("i", "/no/such.bmp");)")}) {
        HostScript bad(R"(createForm("f", 0, 0, 300, 200, "x"); createImage("i", 0, 0, 50, 50, "f", ""); )" + call, "", package);
        EXPECT_EQ(bad.result.outcome, kobold::script::ScriptOutcome::RuntimeError) << call;
        EXPECT_NE(bad.result.message.find("Bild kann nicht geladen werden"), std::string::npos) << bad.result.message;
    }
}

TEST(WindowFunctions, HostileScriptsGetClearErrorsNotCrashes)
{
    // The loop asks for 1200 labels, more than the limit of 1000 that the message has to name.
    HostScript many(R"(createForm("f", 0, 0, 300, 200, "x"); int k; for (k = 0; k < 1200; k++) createLabel("l" + inttostr(k), 0, 0, 5, 5, "f", "");)");
    EXPECT_EQ(many.result.outcome, kobold::script::ScriptOutcome::RuntimeError);
    EXPECT_NE(many.result.message.find("1000"), std::string::npos) << many.result.message;

    // A label is a known object that cannot hold controls, which is an error; an unknown parent,
    // as for orphan in Wizard, is accepted.
    HostScript label(R"(createForm("f", 0, 0, 300, 200, "x"); createLabel("l", 0, 0, 5, 5, "f", ""); createButton("b", 0, 0, 5, 5, "l", "", "");)");
    EXPECT_EQ(label.result.outcome, kobold::script::ScriptOutcome::RuntimeError);
    EXPECT_NE(label.result.message.find("'l' kann keine Steuerelemente aufnehmen"), std::string::npos) << label.result.message;

    // Negative and huge sizes are accepted. Freeing the form also removes the button two levels
    // down in the panel, so the later calls on b and f find nothing and are ignored.
    HostScript odd(R"(createForm("f", 0 - 50, 0 - 50, 0 - 10, 100000, "x"); createPanel("p", 0, 0, 0 - 5, 0 - 5, "f", "");
createButton("b", 0, 0, 10, 10, "p", "", ""); freeObject("f"); setCaption("b", "after"); b = isChecked("b"); showUnmodal("f");)");
    EXPECT_TRUE(odd.result.ok()) << odd.result.message;
    EXPECT_EQ(odd.Widget("b"), nullptr) << "the window took its controls with it";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
