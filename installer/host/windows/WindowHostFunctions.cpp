// Host functions that make windows and controls and show the windows.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <memory>
#include <type_traits>

#include "installer/host/functions/WindowFamily.h"
#include "installer/host/functions/InstallerTexts.h"
#include "platform/Text1252.h"
#include "installer/host/windows/ScriptWindows.h"
#include "installer/host/windows/TKoOrdnerDialog.h"
#include "platform/ScreenPlace.h"
#include "widgets/THyperLink.h"

namespace kobold::host {

using namespace kobold::script;

namespace {
using Windows = std::shared_ptr<ScriptWindows>;

// A label's "\n" pairs become line breaks, read left to right.
QString LabelText(const std::string& caption)
{
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '\\' && i + 1 < caption.size() && caption[i + 1] == 'n') {
            text += '\r';
            ++i;
        } else {
            text += caption[i];
        }
    }
    return FromScript(text);
}

// What every creation shares: the name, the place and the parent.
struct Placement {
    std::string name;
    QRect geometry;
    QWidget* parent = nullptr;
};

// The name is the first argument, x, y, b, h follow each other from `x`;
// `parent` is the parent's argument, -1 for a window.
Placement Place(ScriptWindows& windows, const HostArgs& a, int x, int parent)
{
    Placement p;
    p.name = a.Text(0);
    p.geometry = QRect(a.Int(x), a.Int(x + 1), a.Int(x + 2), a.Int(x + 3));
    if (parent >= 0) p.parent = windows.Parent(a.Text(parent));
    return p;
}

// Sizes below zero are taken as empty; the window system does the rest.
QRect Sane(const QRect& r) { return QRect(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height())); }

template <typename Widget>
Widget* Make(ScriptWindows& windows, const Placement& p, ControlKind kind, const std::string& handler)
{
    auto* widget = new Widget(nullptr);
    windows.Register(widget, kind, p.name, handler);
    widget->setGeometry(Sane(p.geometry));
    if (p.parent) {
        widget->setParent(p.parent);
        widget->show();
    }
    return widget;
}

// Radio buttons are exclusive among the radio buttons of their direct parent
// only. Qt's own automatic exclusivity takes in every radio button anywhere
// below the parent, so a panel's radios would uncheck those of its form: a
// group per parent decides instead (a button in a group is no part of the
// automatic one). The buttons stay auto-exclusive all the same, which is what
// makes a screen reader call them radio buttons rather than check boxes.
void GroupWithSiblings(QRadioButton* radio)
{
    QWidget* parent = radio->parentWidget();
    if (!parent) return;
    const QString name = QStringLiteral("RadioButtonGroup");
    auto* group = parent->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(parent);
        group->setObjectName(name);
    }
    group->addButton(radio);
}

// A push button, check box or radio button (name, x, y, b, h, parent, c, e):
// caption c, its click runs handler e.
template <typename Button>
void AddClickable(HostFunctionSet& set, const Windows& windows, const char* function, ControlKind kind)
{
    set.Add(function, [windows, kind](const HostArgs& a) -> Result {
        TCInterpreterEx& in = a.interpreter();
        auto* button = Make<Button>(*windows, Place(*windows, a, 1, 5), kind, a.Text(7));
        button->setText(FromScript(a.Text(6)));
        if constexpr (std::is_same_v<Button, QRadioButton>) GroupWithSiblings(button);
        QObject::connect(button, &QAbstractButton::clicked, button, [windows, &in, button] { windows->Event(in, button); });
        return std::nullopt;
    });
}

void AddCreations(HostFunctionSet& set, const Windows& windows)
{
    set.Add("createForm", [windows](const HostArgs& a) -> Result {
        const Placement p = Place(*windows, a, 1, -1);
        auto* form = new ScriptForm;
        windows->Register(form, ControlKind::Form, p.name, {});
        form->setWindowTitle(FromScript(a.Text(5)));
        kobold::platform::MoveOnScreen(form, p.geometry.topLeft());
        form->setFixedSize(Sane(p.geometry).size());
        return std::nullopt;
    });
    set.Add("createProgressBar", [windows](const HostArgs& a) -> Result {
        auto* bar = Make<QProgressBar>(*windows, Place(*windows, a, 1, 5), ControlKind::ProgressBar, {});
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return std::nullopt;
    });
    set.Add("createListBox", [windows](const HostArgs& a) -> Result {
        Make<QListWidget>(*windows, Place(*windows, a, 1, 5), ControlKind::ListBox, {});
        return std::nullopt;
    });
    AddClickable<QPushButton>(set, windows, "createButton", ControlKind::Button);
    set.Add("createHyperLink", [windows](const HostArgs& a) -> Result {
        auto* link = Make<widgets::THyperLink>(*windows, Place(*windows, a, 1, 5), ControlKind::HyperLink, {});
        link->setText(FromScript(a.Text(6)));
        link->setURL(FromScript(a.Text(7)));
        return std::nullopt;
    });
    AddClickable<QCheckBox>(set, windows, "createCheckbox", ControlKind::CheckBox);
    AddClickable<QRadioButton>(set, windows, "createRadiobutton", ControlKind::RadioButton);
    set.Add("createPanel", [windows](const HostArgs& a) -> Result {
        auto* panel = Make<ScriptPanel>(*windows, Place(*windows, a, 1, 5), ControlKind::Panel, {});
        panel->setCaption(FromScript(a.Text(6)));
        return std::nullopt;
    });
    set.Add("createImage", [windows](const HostArgs& a) -> Result {
        TCInterpreterEx& in = a.interpreter();
        auto* image = Make<ScriptImage>(*windows, Place(*windows, a, 1, 5), ControlKind::Image, a.Text(6));
        QObject::connect(image, &ScriptImage::Clicked, image, [windows, &in, image] { windows->Event(in, image); });
        return std::nullopt;
    });
    set.Add("createLabel", [windows](const HostArgs& a) -> Result {
        auto* label = Make<QLabel>(*windows, Place(*windows, a, 1, 5), ControlKind::Label, {});
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setText(LabelText(a.Text(6)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        return std::nullopt;
    });
    set.Add("createTextfield", [windows](const HostArgs& a) -> Result {
        auto* text = Make<QPlainTextEdit>(*windows, Place(*windows, a, 1, 5), ControlKind::TextField, {});
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return std::nullopt;
    });
    set.Add("createTextedit", [windows](const HostArgs& a) -> Result {
        TCInterpreterEx& in = a.interpreter();
        auto* edit = Make<QLineEdit>(*windows, Place(*windows, a, 2, 6), ControlKind::TextEdit, a.Text(7));
        if (a.Bool(1)) {
            edit->setEchoMode(QLineEdit::Password);
            edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
        }
        QObject::connect(edit, &QLineEdit::textChanged, edit, [windows, &in, edit] { windows->Event(in, edit); });
        return std::nullopt;
    });
}

void AddWindowOperations(HostFunctionSet& set, const Windows& windows)
{
    set.Add("showModal", [windows](const HostArgs& a) -> Result {
        if (auto* form = windows->FindWidget<ScriptForm>(a.Text(0), {ControlKind::Form})) windows->ShowModal(form);
        return std::nullopt;
    });
    set.Add("showUnmodal", [windows](const HostArgs& a) -> Result {
        if (auto* form = windows->FindWidget<ScriptForm>(a.Text(0), {ControlKind::Form})) {
            ScriptWindows::NameFromLabels(form);
            form->show();
        }
        windows->KeepAlive();  // the window appears at once, not when the script next waits
        return std::nullopt;
    });
    set.Add("closeForm", [windows](const HostArgs& a) -> Result {
        if (auto* form = windows->FindWidget<ScriptForm>(a.Text(0), {ControlKind::Form})) form->hide();
        return std::nullopt;
    });
    set.Add("centerForm", [windows](const HostArgs& a) -> Result {
        if (auto* form = windows->FindWidget<ScriptForm>(a.Text(0), {ControlKind::Form})) form->centred = true;
        return std::nullopt;
    });
    // Without a message loop between the script's waits nothing redraws by itself.
    set.Add("repaint", [windows](const HostArgs& a) -> Result {
        if (auto* form = windows->FindWidget<ScriptForm>(a.Text(0), {ControlKind::Form})) form->repaint();
        windows->KeepAlive();
        return std::nullopt;
    });
    set.Add("setCancelButton", [windows](const HostArgs& a) -> Result {
        windows->SetCancelButton(windows->FindWidget<QPushButton>(a.Text(0), {ControlKind::Button}));
        return std::nullopt;
    });
    set.Add("freeObject", [windows](const HostArgs& a) -> Result {
        windows->Free(a.Text(0));
        return std::nullopt;
    });
    // The installer's one folder chooser: it remembers the last folder chosen.
    auto chooser = std::make_shared<TKoOrdnerDialog>();
    chooser->AllowNewDir = true;
    set.Add("showFolderDialog", [chooser](const HostArgs&) -> Result {
        chooser->Title = Said(InstallerText::ChooseFolder);  // in the language the script chose by now
        return TextResult(chooser->Execute() ? platform::ToScriptText(chooser->Directory) : std::string());
    });
}

}  // namespace

void AddControlFunctions(HostFunctionSet& set, const std::shared_ptr<ScriptWindows>& windows);

namespace {
// The box a link shows when no browser opens it speaks the script's language.
void LinkTextsFollow(InstallerLanguage language)
{
    const bool english = language == InstallerLanguage::English;
    widgets::THyperLink::SetNoBrowserTexts(english ? QStringLiteral("Error!") : QStringLiteral("Fehler!"),
                                           english ? QStringLiteral("Could not find a web browser!")
                                                   : QStringLiteral("Konnte keinen Internet-Browser finden!"));
}
}  // namespace

void AddWindowFunctions(HostFunctionSet& set, HostContext& context)
{
    SetLanguageFollower(&LinkTextsFollow);
    const auto windows = std::make_shared<ScriptWindows>(context);
    context.keepAlive = [weak = std::weak_ptr<ScriptWindows>(windows)] {
        if (const auto alive = weak.lock()) alive->KeepAlive();
    };
    AddCreations(set, windows);
    AddWindowOperations(set, windows);
    AddControlFunctions(set, windows);
}

}  // namespace kobold::host
