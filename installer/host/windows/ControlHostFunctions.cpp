// Host functions that read and change the controls of script windows.
#include <QCheckBox>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "installer/host/functions/HostFamilies.h"
#include "installer/host/tables/WindowRows.h"
#include "platform/Text1252.h"
#include "installer/host/windows/ScriptWindows.h"
#include "installer/package/PackageBitmap.h"
#include "installer/script/RuntimeError.h"

namespace kobold::host {

using namespace kobold::script;

namespace {
using K = ControlKind;

const char* const PictureNotLoaded = "Bild kann nicht geladen werden: ";

// Line breaks in a label: a carriage return (with or without a line feed) starts a new line.
QString LabelLines(QString text)
{
    // The pair goes first: with the order turned round, "a\r\nb" would become "a\n\nb" and show an
    // empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Windows' colour values: 0x00BBGGRR, or a system colour (high bit set) of
// which the usual ones are mapped onto the palette.
QColor ScriptColour(std::int32_t value, const QPalette& palette)
{
    // The value is signed, so a set high bit makes it negative. Red sits in the lowest byte:
    // 0x00FF8000 gives red 0, green 128, blue 255.
    if (value >= 0) return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    // Only the low byte selects the system colour, so 0x80000005 arrives here as 5.
    switch (value & 0xFF) {
    case 5: return palette.color(QPalette::Base);         // window background
    case 8: return palette.color(QPalette::Text);         // window text
    case 13: return palette.color(QPalette::Highlight);   // selection
    case 14: return palette.color(QPalette::HighlightedText);
    default: return palette.color(QPalette::Button);      // button face, and anything else
    }
}

}  // namespace

void fn::print::Run(ScriptWindows& windows, const std::string& textfield, const std::string& s1)
{
    // FindWidget yields null for an unknown name or a control of another kind, and the call then
    // does nothing; the functions below rely on the same rule. Each call appends its text as a new
    // paragraph.
    if (auto* text = windows.FindWidget<QPlainTextEdit>(textfield, {K::TextField}))
        text->appendPlainText(FromScript(s1));
}

void fn::setCaption::Run(ScriptWindows& windows, const std::string& name, const std::string& caption)
{
    const QtScriptControl* control = windows.Find(name);
    if (!control) return;
    const QString text = FromScript(caption);
    QWidget* w = control->widget();
    // The casts are unchecked and rest on the kind that was registered together with the widget,
    // so kind and widget class must agree. Kinds without a case here, such as a form or a list
    // box, ignore the call.
    switch (control->kind()) {
    case K::Button: static_cast<QPushButton*>(w)->setText(text); break;
    case K::TextEdit: static_cast<QLineEdit*>(w)->setText(text); break;
    case K::Panel: static_cast<ScriptPanel*>(w)->setCaption(text); break;
    case K::RadioButton: static_cast<QRadioButton*>(w)->setText(text); break;
    case K::CheckBox: static_cast<QCheckBox*>(w)->setText(text); break;
    case K::Label:
    case K::HyperLink: static_cast<QLabel*>(w)->setText(LabelLines(text)); break;
    default: break;
    }
}

std::string fn::getCaption::Run(ScriptWindows& windows, const std::string& name)
{
    // Only a TextEdit can be read back. An empty result therefore means an empty field, a missing
    // control or another kind, and the script cannot tell which.
    const auto* edit = windows.FindWidget<QLineEdit>(name, {K::TextEdit});
    return edit ? platform::ToScriptText(edit->text()) : std::string();
}

void fn::setFontStyle::Run(ScriptWindows& windows, const std::string& name, const std::string& style)
{
    if (auto* label = windows.FindWidget<QLabel>(name, {K::Label, K::HyperLink})) {
        QFont font = label->font();
        // The match is exact and case-sensitive: "Bold" switches bold on, any other text switches
        // it off. The remaining font attributes survive because the label's own font is copied,
        // changed and set again.
        font.setBold(style == "Bold");
        label->setFont(font);
    }
}

void fn::setReadOnly::Run(ScriptWindows& windows, const std::string& name, bool readonly)
{
    const QtScriptControl* control = windows.Find(name, {K::TextField, K::TextEdit});
    if (!control) return;
    // The two edit classes share no base with setReadOnly, so the widget's real class decides
    // which one is called.
    if (auto* area = qobject_cast<QPlainTextEdit*>(control->widget())) area->setReadOnly(readonly);
    else if (auto* edit = qobject_cast<QLineEdit*>(control->widget())) edit->setReadOnly(readonly);
}

void fn::setWordWrap::Run(ScriptWindows& windows, const std::string& name, bool ww)
{
    if (auto* label = windows.FindWidget<QLabel>(name, {K::Label, K::HyperLink}))
        label->setWordWrap(ww);
}

void fn::setChecked::Run(ScriptWindows& windows, const std::string& name, bool checked)
{
    // Check boxes and radio buttons meet in QAbstractButton. Checking a radio button unchecks its
    // siblings under Qt's default auto-exclusive behaviour, and such a group does not let its
    // checked button be unchecked directly.
    if (auto* box = windows.FindWidget<QAbstractButton>(name, {K::CheckBox, K::RadioButton}))
        box->setChecked(checked);
}

bool fn::isChecked::Run(ScriptWindows& windows, const std::string& name)
{
    const auto* box = windows.FindWidget<QAbstractButton>(name, {K::CheckBox, K::RadioButton});
    return box && box->isChecked();
}

void fn::setEnabled::Run(ScriptWindows& windows, const std::string& name, bool enabled)
{
    if (auto* w = windows.FindWidget<QWidget>(name, {K::CheckBox, K::RadioButton, K::Button}))
        w->setEnabled(enabled);
}

void fn::setProgress::Run(ScriptWindows& windows, const std::string& name, std::int32_t progress)
{
    // Qt's bar ignores a value outside its range and would stay where it was, hence the clamp: 130
    // shows as 100, -5 as 0.
    if (auto* bar = windows.FindWidget<QProgressBar>(name, {K::ProgressBar}))
        bar->setValue(std::clamp(progress, 0, 100));
    // Runs even when no bar was found. Pending events are handled here so the windows repaint
    // during a long script, and a confirmed Cancel raises a run-time error out of this call.
    windows.KeepAlive();
}

void fn::setColor::Run(ScriptWindows& windows, const std::string& name, std::int32_t color)
{
    if (auto* w = windows.FindWidget<QWidget>(name, {K::Label, K::HyperLink, K::Panel})) {
        QPalette palette = w->palette();
        // System colours are looked up in the widget's own palette, before that copy is changed
        // and handed back.
        palette.setColor(QPalette::Window, ScriptColour(color, palette));
        w->setPalette(palette);
        // Without this a label would not paint its Window colour at all.
        w->setAutoFillBackground(true);
    }
}

void fn::setAlign::Run(ScriptWindows& windows, const std::string& name, std::int32_t align)
{
    // Dock ignores an alignment outside 1 to 5, so the control then keeps the docking it had.
    if (auto* w = windows.FindWidget<QWidget>(name, {K::Image, K::Panel}))
        Dock(w, align);
}

void fn::setPanelBorders::Run(ScriptWindows& windows, const std::string& name, bool)
{
    if (auto* panel = windows.FindWidget<ScriptPanel>(name, {K::Panel}))
        panel->setFrameShape(QFrame::NoFrame);
}

void fn::setImage::Run(ScriptWindows& windows, const std::string& name, const std::string& file)
{
    auto* image = windows.FindWidget<ScriptImage>(name, {K::Image});
    if (!image) return;
    QImageReader reader(FromScript(file), "bmp");
    const QImage picture = reader.read();
    // Tested before the label is touched, so a failed load leaves the old picture standing. The
    // file name is already script text; only Qt's error string has to be converted.
    if (picture.isNull()) Raise(PictureNotLoaded + file + " (" + platform::ToScriptText(reader.errorString()) + ")");
    image->setPixmap(QPixmap::fromImage(picture));
}

void fn::setPictureFromXML::Run(ScriptWindows& windows, const std::string& name, const std::string& imagename)
{
    const package::TXML& package = windows.package();
    auto* image = windows.FindWidget<ScriptImage>(name, {K::Image});
    if (!image) return;
    const std::string wanted = imagename;
    const int files = package.CountElements(package.Root(), "xml.binfiles.file");
    // Element paths count from 1, so the loop runs from file[1] to file[files]. The first entry
    // whose id matches is used and ends the search; when no id matches, the picture stays as it is
    // and no error is raised.
    for (int i = 1; i <= files; ++i) {
        const std::string at = "xml.binfiles.file[" + std::to_string(i) + "]";
        if (package.GetString(package.Root(), at + ".id") != wanted) continue;
        std::optional<QImage> picture;
        // Whatever the decoder throws is raised again as a script error that names the picture's
        // id.
        try {
            picture = package::GetBitmap(package, package.Root(), at + ".bin");
        } catch (const std::exception& e) {
            Raise(PictureNotLoaded + wanted + " (" + e.what() + ")");
        }
        // A result without a picture is not an error: the control keeps what it shows.
        if (picture) image->setPixmap(QPixmap::fromImage(*picture));
        break;
    }
}

void fn::setListBoxArray::Run(ScriptWindows& windows, const std::string& name, TextArray array)
{
    auto* list = windows.FindWidget<QListWidget>(name, {K::ListBox});
    if (!list) return;
    // Script arrays count from 1. The items are added after those already in the list.
    for (std::int32_t i = 1, size = array.size(); i <= size; ++i) list->addItem(FromScript(array[i]));
}

std::string fn::getListBoxCurrentItem::Run(ScriptWindows& windows, const std::string& name)
{
    const auto* list = windows.FindWidget<QListWidget>(name, {K::ListBox});
    const QListWidgetItem* item = list ? list->currentItem() : nullptr;
    // Qt keeps the current item apart from the selection, so a list can have a current item that
    // is not selected; that counts as no choice and gives an empty string.
    return item && item->isSelected() ? platform::ToScriptText(item->text()) : std::string();
}

void fn::setClickHandler::Run(ScriptWindows& windows, const std::string& name, HandlerName ch)
{
    // Changes only the handler name stored in the control's table entry and connects no signal. An
    // unknown name is ignored.
    windows.SetHandler(name, ch.text);
}

void fn::setDoubleClickHandler::Run(ScriptWindows& windows, CallScope scope, const std::string& name, HandlerName dch)
{
    // An entry holds a single handler name, so this replaces the one given to setClickHandler.
    windows.SetHandler(name, dch.text);
    if (auto* list = windows.FindWidget<QListWidget>(name, {K::ListBox})) {
        // Drops every earlier connection of this signal first; otherwise a second call would make
        // one double click run the handler twice. The list's other signals stay connected.
        QObject::disconnect(list, &QListWidget::itemDoubleClicked, nullptr, nullptr);
        windows.OnEvent(list, &QListWidget::itemDoubleClicked, scope.interpreter);
    }
}

}  // namespace kobold::host
