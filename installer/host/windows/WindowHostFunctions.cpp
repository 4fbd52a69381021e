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
#include "installer/host/tables/WindowRows.h"
#include "installer/host/functions/InstallerTexts.h"
#include "platform/Text1252.h"
#include "installer/host/windows/ScriptWindows.h"
#include "installer/host/windows/TKoOrdnerDialog.h"
#include "platform/ScreenPlace.h"
#include "widgets/THyperLink.h"

namespace kobold::host {

using namespace kobold::script;

namespace {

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

// What every creation shares: the name, the place and the parent (none for
// a window, or for a name that is no control).
struct Placement {
    const std::string& name;
    QRect geometry;
    QWidget* parent = nullptr;
};

Placement Place(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b,
                std::int32_t h, const std::string* parent)
{
    return {name, QRect(x, y, b, h), parent ? windows.Parent(*parent) : nullptr};
}

// Sizes below zero are taken as empty; the window system does the rest.
QRect Sane(const QRect& r) { return QRect(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height())); }

template <typename Widget>
Widget* Make(ScriptWindows& windows, const Placement& p, ControlKind kind, const std::string& handler = {})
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

// A push button, check box or radio button: caption c, its click runs handler e.
template <typename Button>
void MakeClickable(ScriptWindows& windows, CallScope scope, const Placement& p, ControlKind kind, const std::string& c,
                   HandlerName e)
{
    auto* button = Make<Button>(windows, p, kind, e.text);
    button->setText(FromScript(c));
    if constexpr (std::is_same_v<Button, QRadioButton>) GroupWithSiblings(button);
    windows.OnEvent(button, &QAbstractButton::clicked, scope.interpreter);
}

// The box a link shows when no browser opens it speaks the script's language.
void LinkTextsFollow(InstallerLanguage language)
{
    const bool english = language == InstallerLanguage::English;
    widgets::THyperLink::SetNoBrowserTexts(english ? QStringLiteral("Error!") : QStringLiteral("Fehler!"),
                                           english ? QStringLiteral("Could not find a web browser!")
                                                   : QStringLiteral("Konnte keinen Internet-Browser finden!"));
}

}  // namespace

void fn::createForm::Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b,
                         std::int32_t h, const std::string& c)
{
    auto* form = new ScriptForm;
    windows.Register(form, ControlKind::Form, name, {});
    form->setWindowTitle(FromScript(c));
    kobold::platform::MoveOnScreen(form, QPoint(x, y));
    form->setFixedSize(Sane(QRect(x, y, b, h)).size());
}

void fn::createProgressBar::Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y,
                                std::int32_t b, std::int32_t h, const std::string& p)
{
    auto* bar = Make<QProgressBar>(windows, Place(windows, name, x, y, b, h, &p), ControlKind::ProgressBar);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
}

void fn::createListBox::Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b,
                            std::int32_t h, const std::string& p)
{
    Make<QListWidget>(windows, Place(windows, name, x, y, b, h, &p), ControlKind::ListBox);
}

void fn::createButton::Run(ScriptWindows& windows, CallScope scope, const std::string& name, std::int32_t x, std::int32_t y,
                           std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c, HandlerName e)
{
    MakeClickable<QPushButton>(windows, scope, Place(windows, name, x, y, b, h, &parent), ControlKind::Button, c, e);
}

void fn::createCheckbox::Run(ScriptWindows& windows, CallScope scope, const std::string& name, std::int32_t x, std::int32_t y,
                             std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c, HandlerName e)
{
    MakeClickable<QCheckBox>(windows, scope, Place(windows, name, x, y, b, h, &parent), ControlKind::CheckBox, c, e);
}

void fn::createRadiobutton::Run(ScriptWindows& windows, CallScope scope, const std::string& name, std::int32_t x,
                                std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c,
                                HandlerName e)
{
    MakeClickable<QRadioButton>(windows, scope, Place(windows, name, x, y, b, h, &parent), ControlKind::RadioButton, c, e);
}

void fn::createHyperLink::Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y,
                              std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c,
                              const std::string& url)
{
    auto* link = Make<widgets::THyperLink>(windows, Place(windows, name, x, y, b, h, &parent), ControlKind::HyperLink);
    link->setText(FromScript(c));
    link->setURL(FromScript(url));
}

void fn::createPanel::Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b,
                          std::int32_t h, const std::string& parent, const std::string& c)
{
    auto* panel = Make<ScriptPanel>(windows, Place(windows, name, x, y, b, h, &parent), ControlKind::Panel);
    panel->setCaption(FromScript(c));
}

void fn::createImage::Run(ScriptWindows& windows, CallScope scope, const std::string& name, std::int32_t x, std::int32_t y,
                          std::int32_t b, std::int32_t h, const std::string& parent, HandlerName e)
{
    auto* image = Make<ScriptImage>(windows, Place(windows, name, x, y, b, h, &parent), ControlKind::Image, e.text);
    windows.OnEvent(image, &ScriptImage::Clicked, scope.interpreter);
}

void fn::createLabel::Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b,
                          std::int32_t h, const std::string& parent, const std::string& c)
{
    auto* label = Make<QLabel>(windows, Place(windows, name, x, y, b, h, &parent), ControlKind::Label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(LabelText(c).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void fn::createTextfield::Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y,
                              std::int32_t b, std::int32_t h, const std::string& parent)
{
    auto* text = Make<QPlainTextEdit>(windows, Place(windows, name, x, y, b, h, &parent), ControlKind::TextField);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void fn::createTextedit::Run(ScriptWindows& windows, CallScope scope, const std::string& name, bool passwd, std::int32_t x,
                             std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, HandlerName e)
{
    auto* edit = Make<QLineEdit>(windows, Place(windows, name, x, y, b, h, &parent), ControlKind::TextEdit, e.text);
    if (passwd) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    }
    windows.OnEvent(edit, &QLineEdit::textChanged, scope.interpreter);
}

void fn::showModal::Run(ScriptWindows& windows, const std::string& name)
{
    if (auto* form = windows.FindWidget<ScriptForm>(name, {ControlKind::Form})) windows.ShowModal(form);
}

void fn::showUnmodal::Run(ScriptWindows& windows, const std::string& name)
{
    if (auto* form = windows.FindWidget<ScriptForm>(name, {ControlKind::Form})) {
        ScriptWindows::NameFromLabels(form);
        form->show();
    }
    windows.KeepAlive();  // the window appears at once, not when the script next waits
}

void fn::closeForm::Run(ScriptWindows& windows, const std::string& name)
{
    if (auto* form = windows.FindWidget<ScriptForm>(name, {ControlKind::Form})) form->hide();
}

void fn::centerForm::Run(ScriptWindows& windows, const std::string& name)
{
    if (auto* form = windows.FindWidget<ScriptForm>(name, {ControlKind::Form})) form->centred = true;
}

// Without a message loop between the script's waits nothing redraws by itself.
void fn::repaint::Run(ScriptWindows& windows, const std::string& name)
{
    if (auto* form = windows.FindWidget<ScriptForm>(name, {ControlKind::Form})) form->repaint();
    windows.KeepAlive();
}

void fn::setCancelButton::Run(ScriptWindows& windows, const std::string& name)
{
    windows.SetCancelButton(windows.FindWidget<QPushButton>(name, {ControlKind::Button}));
}

void fn::freeObject::Run(ScriptWindows& windows, const std::string& name) { windows.Free(name); }

// The installer's one folder chooser: it remembers the last folder chosen.
std::string fn::showFolderDialog::Run(ScriptWindows& windows)
{
    TKoOrdnerDialog& chooser = windows.folderChooser();
    chooser.Title = Said(InstallerText::ChooseFolder);  // in the language the script chose by now
    return chooser.Execute() ? platform::ToScriptText(chooser.Directory) : std::string();
}

void AddWindowFunctions(HostFunctionSet& set, HostContext& context)
{
    SetLanguageFollower(&LinkTextsFollow);
    const auto windows = std::make_shared<ScriptWindows>(context);
    context.keepAlive = [weak = std::weak_ptr<ScriptWindows>(windows)] {
        if (const auto alive = weak.lock()) alive->KeepAlive();
    };
    set.Bind<WindowFamily>(*windows);
    set.Keep(windows);
}

}  // namespace kobold::host
