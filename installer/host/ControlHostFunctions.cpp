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

#include "installer/host/HostFamilies.h"
#include "installer/host/windows/ScriptWindows.h"
#include "installer/package/PackageBitmap.h"
#include "installer/script/RuntimeError.h"

namespace kobold::host {

using namespace kobold::script;

namespace {
using Windows = std::shared_ptr<ScriptWindows>;
using K = ControlKind;

const char* const PictureNotLoaded = "Bild kann nicht geladen werden: ";

// Line breaks in a label: a carriage return (with or without a line feed) starts a new line.
QString LabelLines(QString text)
{
    // Pairs go first: replacing single carriage returns before them would turn one "\r\n" into two
    // line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Windows' colour values: 0x00BBGGRR, or a system colour (high bit set) of
// which the usual ones are mapped onto the palette.
QColor ScriptColour(std::int32_t value, const QPalette& palette)
{
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. A set high bit
    // makes the signed value negative, so system colours fall through to the switch.
    if (value >= 0) return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    // Only the low byte picks the system colour: 0x80000005 arrives as a negative number and
    // yields 5, the palette's Base.
    switch (value & 0xFF) {
    case 5: return palette.color(QPalette::Base);         // window background
    case 8: return palette.color(QPalette::Text);         // window text
    case 13: return palette.color(QPalette::Highlight);   // selection
    case 14: return palette.color(QPalette::HighlightedText);
    default: return palette.color(QPalette::Button);      // button face, and anything else
    }
}

// Each function holds its own copy of the shared pointer, so the windows live as long as the set
// keeps the functions. Controls are looked up by name at every call, never cached. When the lookup
// finds nothing, a setter here quietly does nothing and getCaption returns empty text.
void AddTexts(HostFunctionSet& set, const Windows& windows)
{
    // Appending makes a new paragraph, so each print starts on its own line and earlier text
    // stays.
    set.Add("print", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        if (auto* text = windows->FindWidget<QPlainTextEdit>(TextArgument(in, f, "textfield"), {K::TextField}))
            text->appendPlainText(FromScript(TextArgument(in, f, "s1")));
        return std::nullopt;
    });
    set.Add("setCaption", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        const QtScriptControl* control = windows->Find(TextArgument(in, f, "name"));
        if (!control) return std::nullopt;
        const QString caption = FromScript(TextArgument(in, f, "caption"));
        QWidget* w = control->widget();
        // The casts are unchecked and rely on the kind matching the widget's class; a new kind
        // needs a case with the right class. Kinds without a case, such as a list box or progress
        // bar, keep what they show.
        switch (control->kind()) {
        case K::Button: static_cast<QPushButton*>(w)->setText(caption); break;
        case K::TextEdit: static_cast<QLineEdit*>(w)->setText(caption); break;
        case K::Panel: static_cast<ScriptPanel*>(w)->setCaption(caption); break;
        case K::RadioButton: static_cast<QRadioButton*>(w)->setText(caption); break;
        case K::CheckBox: static_cast<QCheckBox*>(w)->setText(caption); break;
        case K::Label:
        case K::HyperLink: static_cast<QLabel*>(w)->setText(LabelLines(caption)); break;
        default: break;
        }
        return std::nullopt;
    });
    set.Add("getCaption", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        // Only text edits are read back. Asking for the caption of a button or label gives empty
        // text, although setCaption can set it.
        const auto* edit = windows->FindWidget<QLineEdit>(TextArgument(in, f, "name"), {K::TextEdit});
        return TextResult(edit ? ToScriptText(edit->text()) : std::string());
    });
    set.Add("setFontStyle", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        if (auto* label = windows->FindWidget<QLabel>(TextArgument(in, f, "name"), {K::Label, K::HyperLink})) {
            // Changing a copy of the current font keeps its family and size. Only the exact word
            // "Bold" switches bold on; any other style, "bold" included, switches it off.
            QFont font = label->font();
            font.setBold(TextArgument(in, f, "style") == "Bold");
            label->setFont(font);
        }
        return std::nullopt;
    });
    set.Add("setWordWrap", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        if (auto* label = windows->FindWidget<QLabel>(TextArgument(in, f, "name"), {K::Label, K::HyperLink}))
            label->setWordWrap(in.GetBoolVar(f, "ww"));
        return std::nullopt;
    });
}

void AddStates(HostFunctionSet& set, const Windows& windows)
{
    set.Add("setChecked", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        // QAbstractButton is the common base of check boxes and radio buttons, so one call serves
        // both.
        if (auto* box = windows->FindWidget<QAbstractButton>(TextArgument(in, f, "name"), {K::CheckBox, K::RadioButton}))
            box->setChecked(in.GetBoolVar(f, "checked"));
        return std::nullopt;
    });
    set.Add("isChecked", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        const auto* box = windows->FindWidget<QAbstractButton>(TextArgument(in, f, "name"), {K::CheckBox, K::RadioButton});
        // A control that is not found reads as unchecked, so a script cannot tell the two apart.
        return BoolResult(box && box->isChecked() ? 1 : 0);
    });
    set.Add("setEnabled", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        if (auto* w = windows->FindWidget<QWidget>(TextArgument(in, f, "name"), {K::CheckBox, K::RadioButton, K::Button}))
            w->setEnabled(in.GetBoolVar(f, "enabled"));
        return std::nullopt;
    });
    set.Add("setProgress", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        // Qt ignores a value outside a bar's range instead of moving to its end, hence the clamp:
        // -5 becomes 0 and 130 becomes 100.
        if (auto* bar = windows->FindWidget<QProgressBar>(TextArgument(in, f, "name"), {K::ProgressBar}))
            bar->setValue(std::clamp(in.GetIntVar(f, "progress"), 0, 100));
        return std::nullopt;
    });
}

void AddLooks(HostFunctionSet& set, const Windows& windows)
{
    set.Add("setColor", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        if (auto* w = windows->FindWidget<QWidget>(TextArgument(in, f, "name"), {K::Label, K::HyperLink, K::Panel})) {
            // System colours are resolved against the control's own palette before its Window role
            // is replaced. The fill must be switched on too, because a child widget otherwise lets
            // its parent's background show through and the new colour stays unseen.
            QPalette palette = w->palette();
            palette.setColor(QPalette::Window, ScriptColour(in.GetIntVar(f, "color"), palette));
            w->setPalette(palette);
            w->setAutoFillBackground(true);
        }
        return std::nullopt;
    });
    set.Add("setAlign", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        if (auto* w = windows->FindWidget<QWidget>(TextArgument(in, f, "name"), {K::Image, K::Panel}))
            Dock(w, in.GetIntVar(f, "align"));
        return std::nullopt;
    });
    set.Add("setPanelBorders", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        if (auto* panel = windows->FindWidget<ScriptPanel>(TextArgument(in, f, "name"), {K::Panel}))
            panel->setFrameShape(QFrame::NoFrame);
        return std::nullopt;
    });
    set.Add("setImage", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        auto* image = windows->FindWidget<ScriptImage>(TextArgument(in, f, "name"), {K::Image});
        // Without an image control the call ends before the file is touched, so a bad path raises
        // an error only when there is a control to show the picture.
        if (!image) return std::nullopt;
        const std::string file = TextArgument(in, f, "file");
        QImageReader reader(FromScript(file), "bmp");
        const QImage picture = reader.read();
        // A null image is Qt's sign of failure. The script error names the file and carries the
        // reader's reason.
        if (picture.isNull()) Raise(PictureNotLoaded + file + " (" + ToScriptText(reader.errorString()) + ")");
        image->setPixmap(QPixmap::fromImage(picture));
        return std::nullopt;
    });
    // The reference is taken once, at registration, and the function keeps using it, so the
    // package must outlive the function set.
    const TXML& package = windows->package();
    set.Add("setPictureFromXML", [windows, &package](TCInterpreterEx& in, VarList& f) -> Result {
        auto* image = windows->FindWidget<ScriptImage>(TextArgument(in, f, "name"), {K::Image});
        if (!image) return std::nullopt;
        const std::string wanted = TextArgument(in, f, "imagename");
        const int files = package.CountElements(package.Root(), "xml.binfiles.file");
        // Path indexes count from 1: with two files, the ids of file[1] and file[2] are compared.
        // The first match ends the search, so a later duplicate id is never reached. An id that
        // matches nothing raises no error and leaves the control's picture as it was.
        for (int i = 1; i <= files; ++i) {
            const std::string at = "xml.binfiles.file[" + std::to_string(i) + "]";
            if (package.GetString(package.Root(), at + ".id") != wanted) continue;
            std::optional<QImage> picture;
            // Any standard exception from decoding is turned into a script error that names the
            // wanted picture. An empty result is different: it raises nothing and the control
            // keeps its picture.
            try {
                picture = GetBitmap(package, package.Root(), at + ".bin");
            } catch (const std::exception& e) {
                Raise(PictureNotLoaded + wanted + " (" + e.what() + ")");
            }
            if (picture) image->setPixmap(QPixmap::fromImage(*picture));
            break;
        }
        return std::nullopt;
    });
}

void AddLists(HostFunctionSet& set, const Windows& windows)
{
    set.Add("setListBoxArray", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        auto* list = windows->FindWidget<QListWidget>(TextArgument(in, f, "name"), {K::ListBox});
        if (!list) return std::nullopt;
        const std::int32_t size = in.GetArraySize(f, "array");
        // Script arrays are read from 1 up to and including their size; a size of 0 adds nothing.
        // Items are appended, so a second call leaves the entries of the first in place above the
        // new ones.
        for (std::int32_t i = 1; i <= size; ++i) {
            std::string item;
            in.GetStringVar(f, "array", item, i);
            list->addItem(FromScript(item));
        }
        return std::nullopt;
    });
    set.Add("getListBoxCurrentItem", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        const auto* list = windows->FindWidget<QListWidget>(TextArgument(in, f, "name"), {K::ListBox});
        const QListWidgetItem* item = list ? list->currentItem() : nullptr;
        // Qt's current item need not be selected, so the selection is checked as well. No list, no
        // current item and an unselected one all give empty text.
        return TextResult(item && item->isSelected() ? ToScriptText(item->text()) : std::string());
    });
}

void AddHandlers(HostFunctionSet& set, const Windows& windows)
{
    set.Add("setClickHandler", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        windows->SetHandler(TextArgument(in, f, "name"), TextArgument(in, f, "ch"));
        return std::nullopt;
    });
    set.Add("setDoubleClickHandler", [windows](TCInterpreterEx& in, VarList& f) -> Result {
        const std::string name = TextArgument(in, f, "name");
        windows->SetHandler(name, TextArgument(in, f, "dch"));
        if (auto* list = windows->FindWidget<QListWidget>(name, {K::ListBox})) {
            // Connections add up in Qt: without this, setting the handler twice would raise two
            // events for one double click. It drops every receiver of this signal on the list, not
            // just the one made here.
            QObject::disconnect(list, &QListWidget::itemDoubleClicked, nullptr, nullptr);
            // The list is also the context object, so the connection ends when the list is
            // destroyed. The interpreter is captured by reference and must still exist whenever a
            // double click arrives.
            QObject::connect(list, &QListWidget::itemDoubleClicked, list, [windows, &in, list] { windows->Event(in, list); });
        }
        return std::nullopt;
    });
}

}  // namespace

// The groups share nothing but the windows and register distinct names, so their order is free.
void AddControlFunctions(HostFunctionSet& set, const std::shared_ptr<ScriptWindows>& windows)
{
    AddTexts(set, windows);
    AddStates(set, windows);
    AddLooks(set, windows);
    AddLists(set, windows);
    AddHandlers(set, windows);
}

}  // namespace kobold::host
