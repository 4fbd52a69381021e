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
#include "platform/Text1252.h"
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
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Windows' colour values: 0x00BBGGRR, or a system colour (high bit set) of
// which the usual ones are mapped onto the palette.
QColor ScriptColour(std::int32_t value, const QPalette& palette)
{
    if (value >= 0) return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    switch (value & 0xFF) {
    case 5: return palette.color(QPalette::Base);         // window background
    case 8: return palette.color(QPalette::Text);         // window text
    case 13: return palette.color(QPalette::Highlight);   // selection
    case 14: return palette.color(QPalette::HighlightedText);
    default: return palette.color(QPalette::Button);      // button face, and anything else
    }
}

void AddTexts(HostFunctionSet& set, const Windows& windows)
{
    set.Add("print", [windows](const HostArgs& a) -> Result {
        if (auto* text = windows->FindWidget<QPlainTextEdit>(a.Text(0), {K::TextField}))
            text->appendPlainText(FromScript(a.Text(1)));
        return std::nullopt;
    });
    set.Add("setCaption", [windows](const HostArgs& a) -> Result {
        const QtScriptControl* control = windows->Find(a.Text(0));
        if (!control) return std::nullopt;
        const QString caption = FromScript(a.Text(1));
        QWidget* w = control->widget();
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
    set.Add("getCaption", [windows](const HostArgs& a) -> Result {
        const auto* edit = windows->FindWidget<QLineEdit>(a.Text(0), {K::TextEdit});
        return TextResult(edit ? platform::ToScriptText(edit->text()) : std::string());
    });
    set.Add("setFontStyle", [windows](const HostArgs& a) -> Result {
        if (auto* label = windows->FindWidget<QLabel>(a.Text(0), {K::Label, K::HyperLink})) {
            QFont font = label->font();
            font.setBold(a.Text(1) == "Bold");
            label->setFont(font);
        }
        return std::nullopt;
    });
    set.Add("setWordWrap", [windows](const HostArgs& a) -> Result {
        if (auto* label = windows->FindWidget<QLabel>(a.Text(0), {K::Label, K::HyperLink}))
            label->setWordWrap(a.Bool(1));
        return std::nullopt;
    });
}

void AddStates(HostFunctionSet& set, const Windows& windows)
{
    set.Add("setChecked", [windows](const HostArgs& a) -> Result {
        if (auto* box = windows->FindWidget<QAbstractButton>(a.Text(0), {K::CheckBox, K::RadioButton}))
            box->setChecked(a.Bool(1));
        return std::nullopt;
    });
    set.Add("isChecked", [windows](const HostArgs& a) -> Result {
        const auto* box = windows->FindWidget<QAbstractButton>(a.Text(0), {K::CheckBox, K::RadioButton});
        return BoolResult(box && box->isChecked() ? 1 : 0);
    });
    set.Add("setEnabled", [windows](const HostArgs& a) -> Result {
        if (auto* w = windows->FindWidget<QWidget>(a.Text(0), {K::CheckBox, K::RadioButton, K::Button}))
            w->setEnabled(a.Bool(1));
        return std::nullopt;
    });
    set.Add("setProgress", [windows](const HostArgs& a) -> Result {
        if (auto* bar = windows->FindWidget<QProgressBar>(a.Text(0), {K::ProgressBar}))
            bar->setValue(std::clamp(a.Int(1), 0, 100));
        windows->KeepAlive();
        return std::nullopt;
    });
}

void AddLooks(HostFunctionSet& set, const Windows& windows)
{
    set.Add("setColor", [windows](const HostArgs& a) -> Result {
        if (auto* w = windows->FindWidget<QWidget>(a.Text(0), {K::Label, K::HyperLink, K::Panel})) {
            QPalette palette = w->palette();
            palette.setColor(QPalette::Window, ScriptColour(a.Int(1), palette));
            w->setPalette(palette);
            w->setAutoFillBackground(true);
        }
        return std::nullopt;
    });
    set.Add("setAlign", [windows](const HostArgs& a) -> Result {
        if (auto* w = windows->FindWidget<QWidget>(a.Text(0), {K::Image, K::Panel}))
            Dock(w, a.Int(1));
        return std::nullopt;
    });
    set.Add("setPanelBorders", [windows](const HostArgs& a) -> Result {
        if (auto* panel = windows->FindWidget<ScriptPanel>(a.Text(0), {K::Panel}))
            panel->setFrameShape(QFrame::NoFrame);
        return std::nullopt;
    });
    set.Add("setImage", [windows](const HostArgs& a) -> Result {
        auto* image = windows->FindWidget<ScriptImage>(a.Text(0), {K::Image});
        if (!image) return std::nullopt;
        const std::string file = a.Text(1);
        QImageReader reader(FromScript(file), "bmp");
        const QImage picture = reader.read();
        if (picture.isNull()) Raise(PictureNotLoaded + file + " (" + platform::ToScriptText(reader.errorString()) + ")");
        image->setPixmap(QPixmap::fromImage(picture));
        return std::nullopt;
    });
    const package::TXML& package = windows->package();
    set.Add("setPictureFromXML", [windows, &package](const HostArgs& a) -> Result {
        auto* image = windows->FindWidget<ScriptImage>(a.Text(0), {K::Image});
        if (!image) return std::nullopt;
        const std::string wanted = a.Text(1);
        const int files = package.CountElements(package.Root(), "xml.binfiles.file");
        for (int i = 1; i <= files; ++i) {
            const std::string at = "xml.binfiles.file[" + std::to_string(i) + "]";
            if (package.GetString(package.Root(), at + ".id") != wanted) continue;
            std::optional<QImage> picture;
            try {
                picture = package::GetBitmap(package, package.Root(), at + ".bin");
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
    set.Add("setListBoxArray", [windows](const HostArgs& a) -> Result {
        auto* list = windows->FindWidget<QListWidget>(a.Text(0), {K::ListBox});
        if (!list) return std::nullopt;
        for (std::int32_t i = 1, size = a.Size(1); i <= size; ++i) list->addItem(FromScript(a.TextRef(1, i)));
        return std::nullopt;
    });
    set.Add("getListBoxCurrentItem", [windows](const HostArgs& a) -> Result {
        const auto* list = windows->FindWidget<QListWidget>(a.Text(0), {K::ListBox});
        const QListWidgetItem* item = list ? list->currentItem() : nullptr;
        return TextResult(item && item->isSelected() ? platform::ToScriptText(item->text()) : std::string());
    });
}

void AddHandlers(HostFunctionSet& set, const Windows& windows)
{
    set.Add("setClickHandler", [windows](const HostArgs& a) -> Result {
        windows->SetHandler(a.Text(0), a.Text(1));
        return std::nullopt;
    });
    set.Add("setDoubleClickHandler", [windows](const HostArgs& a) -> Result {
        TCInterpreterEx& in = a.interpreter();
        const std::string name = a.Text(0);
        windows->SetHandler(name, a.Text(1));
        if (auto* list = windows->FindWidget<QListWidget>(name, {K::ListBox})) {
            QObject::disconnect(list, &QListWidget::itemDoubleClicked, nullptr, nullptr);
            QObject::connect(list, &QListWidget::itemDoubleClicked, list, [windows, &in, list] { windows->Event(in, list); });
        }
        return std::nullopt;
    });
}

}  // namespace

void AddControlFunctions(HostFunctionSet& set, const std::shared_ptr<ScriptWindows>& windows)
{
    AddTexts(set, windows);
    AddStates(set, windows);
    AddLooks(set, windows);
    AddLists(set, windows);
    AddHandlers(set, windows);
}

}  // namespace kobold::host
