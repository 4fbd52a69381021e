#include "installer/host/windows/ScriptWindows.h"

#include "installer/host/functions/ActionLog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "installer/host/windows/TKoOrdnerDialog.h"
#include "installer/script/RuntimeError.h"
#include "platform/Text1252.h"

namespace kobold::host {

using namespace kobold::script;

namespace {
const char* const TableFull = "Zu viele Fenster und Steuerelemente (h\xF6" "chstens 1000)";
const char* const NoContainer = "Ung\xFCltige Typumwandlung: '%s' kann keine Steuerelemente aufnehmen";
}  // namespace

QString FromScript(const std::string& text) { return platform::FromWindows1252(text); }

ScriptWindows::ScriptWindows(HostContext& context) : context_(context) {}
ScriptWindows::~ScriptWindows() = default;

TKoOrdnerDialog& ScriptWindows::folderChooser()
{
    if (!folderChooser_) {
        folderChooser_ = std::make_unique<TKoOrdnerDialog>();
        folderChooser_->AllowNewDir = true;
    }
    return *folderChooser_;
}


QtScriptControl* ScriptWindows::Find(const std::string& name, std::initializer_list<ControlKind> kinds) const
{
    const int number = context_.controls.FindControlByName(name);
    if (number == 0) return nullptr;
    auto* control = dynamic_cast<QtScriptControl*>(context_.controls.Entry(number).control.get());
    if (!control || !control->widget()) return nullptr;
    if (kinds.size() == 0) return control;
    for (const ControlKind kind : kinds)
        if (control->kind() == kind) return control;
    return nullptr;
}

QWidget* ScriptWindows::Parent(const std::string& name) const
{
    const QtScriptControl* control = Find(name);
    if (!control) return nullptr;
    switch (control->kind()) {
    case ControlKind::Label:
    case ControlKind::HyperLink:
    case ControlKind::Image: {
        std::string text = NoContainer;
        text.replace(text.find("%s"), 2, name);
        Raise(text);
    }
    default: return control->widget();
    }
}

void ScriptWindows::Register(QWidget* widget, ControlKind kind, const std::string& name, const std::string& handler)
{
    if (auto* form = qobject_cast<ScriptForm*>(widget)) {
        form->mayClose = [this] {
            if (!keepingAlive_ || !cancelButton_) return true;
            cancelWanted_ = true;  // asked once the events of this moment are through
            return false;
        };
    }
    // By its name the older object is found: a page built a second time reads the first page's controls.
    if (context_.log && context_.controls.FindControlByName(name) != 0)
        context_.log->Line("a second object named \"" + name + "\": by its name the older one is found (freeObject it first to build it again)");
    if (context_.controls.AddControl(std::make_unique<QtScriptControl>(widget, kind), handler, name) == 0)
        Raise(TableFull);
}

// A run-time error in a handler ends the run: the wait it interrupts returns
// and raises it again, so it unwinds the script like any other.
void ScriptWindows::Event(TCInterpreterEx& in, QObject* sender)
{
    // Never a handler inside another host call; only Cancel is heard there.
    if (keepingAlive_) {
        if (sender == cancelButton_) cancelWanted_ = true;
        return;
    }
    try {
        ControlEvent(in, context_.controls, sender);
    } catch (const ScriptRuntimeError& e) {
        if (modalLoops_.empty()) throw;
        if (!pendingError_) pendingError_ = e.what();
        modalLoops_.back()->quit();
    }
}

namespace {
bool NeedsName(const QWidget* widget)
{
    return widget->accessibleName().isEmpty() &&
           (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
            qobject_cast<const QListWidget*>(widget) || qobject_cast<const QProgressBar*>(widget));
}

// How far a label lies from the field it would name: on the same row to its
// left, or just above it; -1 when it names nothing there.
int LabelDistance(const QRect& label, const QRect& field)
{
    const bool sameRow = label.bottom() >= field.top() && label.top() <= field.bottom();
    if (sameRow && label.right() <= field.left()) return field.left() - label.right();
    const bool overlapping = label.right() >= field.left() && label.left() <= field.right();
    if (overlapping && label.bottom() <= field.top() && field.top() - label.bottom() <= 30) return field.top() - label.bottom();
    return -1;
}
}  // namespace

void ScriptWindows::NameFromLabels(QWidget* form)
{
    for (QWidget* field : form->findChildren<QWidget*>()) {
        if (!NeedsName(field) || !field->parentWidget()) continue;
        const QLabel* best = nullptr;
        int bestDistance = 0;
        // A bar's label is the one beside it; a label above it belongs to the field above.
        const bool bar = qobject_cast<const QProgressBar*>(field) != nullptr;
        for (const QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const int distance = LabelDistance(label->geometry(), field->geometry());
            if (bar && label->geometry().bottom() < field->geometry().top()) continue;
            if (label->text().isEmpty() || distance < 0 || (best && distance >= bestDistance)) continue;
            best = label;
            bestDistance = distance;
        }
        if (best) field->setAccessibleName(best->text().simplified());
        else if (bar) field->setAccessibleName(form->windowTitle());
    }
}

void ScriptWindows::ShowModal(ScriptForm* form)
{
    NameFromLabels(form);
    QEventLoop loop;
    QObject::connect(form, &ScriptForm::Hidden, &loop, &QEventLoop::quit);
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    modalLoops_.push_back(&loop);
    if (form->isVisible() && !pendingError_) loop.exec();
    modalLoops_.pop_back();
    if (pendingError_) {
        const std::string error = *pendingError_;
        pendingError_.reset();
        throw ScriptRuntimeError(error);
    }
}

namespace {
// The installer ends with its script, never in the middle of a host call:
// a request to quit the application that comes in meanwhile is not taken.
struct QuitHeldBack : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Quit; }
};
}  // namespace

void ScriptWindows::KeepAlive()
{
    if (keepingAlive_ || !modalLoops_.empty()) return;
    keepingAlive_ = true;
    QuitHeldBack held;
    QCoreApplication::instance()->installEventFilter(&held);
    if (cancelButton_) QCoreApplication::processEvents();
    else QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // input waits, as it always did
    QCoreApplication::instance()->removeEventFilter(&held);
    keepingAlive_ = false;
    if (!cancelWanted_) return;
    cancelWanted_ = false;
    const bool cancel = context_.ui.AskCancel();
    if (context_.log) context_.log->Line(std::string("Cancel pressed: \"Installation wirklich abbrechen?\" -> ") + (cancel ? "yes" : "no"));
    if (!cancel) return;
    context_.cancelled = true;
    Raise("Installation abgebrochen");
}

void ScriptWindows::SetHandler(const std::string& name, const std::string& handler)
{
    const int number = context_.controls.FindControlByName(name);
    if (number != 0) context_.controls.Entry(number).handler = handler;
}

// The controls on a freed window or panel go with it: their entries too, so
// no name reaches them any more.
void ScriptWindows::Free(const std::string& name)
{
    const int number = context_.controls.FindControlByName(name);
    if (number == 0) return;
    const auto* freed = dynamic_cast<QtScriptControl*>(context_.controls.Entry(number).control.get());
    QWidget* widget = freed ? freed->widget() : nullptr;
    context_.controls.RemoveControl(number);
    if (!widget) return;
    for (int i = context_.controls.ControlCount(); i >= 1; --i) {
        const auto* control = dynamic_cast<QtScriptControl*>(context_.controls.Entry(i).control.get());
        if (control && control->widget() && widget->isAncestorOf(control->widget())) context_.controls.RemoveControl(i);
    }
}

}  // namespace kobold::host
