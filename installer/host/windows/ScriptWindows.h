#pragma once

#include <QEventLoop>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "installer/host/functions/HostFamilies.h"
#include "installer/host/windows/ScriptWidgets.h"

namespace kobold::host {

class TKoOrdnerDialog;

// The windows and controls of one script run, as the window host functions
// see them: found by name in the control table, tested for their kind,
// their events handed to the script's functions.
class ScriptWindows : public std::enable_shared_from_this<ScriptWindows> {
public:
    explicit ScriptWindows(HostContext& context);
    ~ScriptWindows();

    // The object named `name` when it is one of `kinds` (any kind when empty);
    // none for an unknown name, another kind or a control already destroyed.
    QtScriptControl* Find(const std::string& name, std::initializer_list<ControlKind> kinds = {}) const;
    template <typename Widget>
    Widget* FindWidget(const std::string& name, std::initializer_list<ControlKind> kinds) const
    {
        const QtScriptControl* control = Find(name, kinds);
        return control ? static_cast<Widget*>(control->widget()) : nullptr;
    }

    // The parent a new control goes on: none for an unknown name; a label,
    // link label or picture box cannot hold controls (a run-time error).
    QWidget* Parent(const std::string& name) const;
    // Enters a new object in the control table.
    void Register(QWidget* widget, ControlKind kind, const std::string& name, const std::string& handler);
    // Runs the script function of the control's entry for an event of `sender`.
    void Event(script::TCInterpreterEx& in, QObject* sender);
    // Calls Event whenever `signal` of `widget` fires; the windows stay as long as the widget.
    template <typename Widget, typename Signal>
    void OnEvent(Widget* widget, Signal signal, script::TCInterpreterEx& in)
    {
        QObject::connect(widget, signal, widget, [self = shared_from_this(), &in, widget] { self->Event(in, widget); });
    }
    // Shows a window and waits until it is hidden or destroyed.
    void ShowModal(ScriptForm* form);
    // Gives the window's fields, lists and progress bars that a screen reader
    // would find nameless the text of the label beside or above them.
    static void NameFromLabels(QWidget* form);
    // In the middle of a host call outside showModal: the windows paint. When
    // the script marked a Cancel button, input is taken too, but no handler
    // runs: Cancel (or closing a window) asks whether to cancel, and Yes ends
    // the run with a run-time error that marks it cancelled.
    void KeepAlive();
    void SetCancelButton(QObject* button) { cancelButton_ = button; }
    void Free(const std::string& name);
    // The entry's handler (first entry of the name); an unknown name does nothing.
    void SetHandler(const std::string& name, const std::string& handler);
    const package::TXML& package() const { return context_.package; }
    // The installer's one folder chooser: it remembers the last folder chosen.
    TKoOrdnerDialog& folderChooser();

private:
    HostContext& context_;
    std::unique_ptr<TKoOrdnerDialog> folderChooser_;
    std::vector<QEventLoop*> modalLoops_;      // innermost last
    std::optional<std::string> pendingError_;  // a handler's run-time error, raised where the wait returns
    QObject* cancelButton_ = nullptr;
    bool keepingAlive_ = false;  // inside KeepAlive: events come, handlers wait
    bool cancelWanted_ = false;
};

QString FromScript(const std::string& text);

}  // namespace kobold::host
