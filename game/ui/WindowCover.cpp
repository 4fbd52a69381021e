/*
 * Keeps at most one cover form behind the main window and carries its on/off state and two colours
 * to and from the settings. A null form pointer means no cover is open, so colours can change and
 * be stored without one.
 */
#include "game/ui/WindowCover.h"

#include <QColorDialog>

#include "game/settings/Settings.h"
#include "game/ui/NotStored.h"

namespace klunker {

WindowCover::WindowCover(QWidget* window, MainMenu& menu) : window_(window), menu_(menu) {}

WindowCover::~WindowCover() { Close(); }

void WindowCover::Restore()
{
    CoverColour1 = FromColourValue(Read(CoverColour1Setting));
    CoverColour2 = FromColourValue(Read(CoverColour2Setting));
    if (menu_.Checked(CoverOnSetting)) Show(true);
}

void WindowCover::Show(bool on)
{
    // Closing first keeps a second Show(true) from leaving two forms, and makes Show(false) just
    // the close.
    Close();
    if (!on) return;
    form_ = new CoverForm(window_, CoverColour1, CoverColour2);
    form_->show();
    window_->raise();
    window_->activateWindow();
}

// The colour passed must be one of the two members, since Recolour and Store read only those. A
// cancelled dialog returns an invalid colour and changes nothing.
void WindowCover::ChooseColour(QColor& colour)
{
    const QColor chosen = QColorDialog::getColor(colour, window_);
    if (!chosen.isValid()) return;
    colour = chosen;
    Recolour();
    Store();
}

void WindowCover::SwapColours()
{
    std::swap(CoverColour1, CoverColour2);
    Recolour();
    Store();
}

void WindowCover::Recolour()
{
    if (form_) form_->SetColours(CoverColour1, CoverColour2);
}

void WindowCover::Store()
{
    // One message for the three: they share the store.
    StoreSetting(CoverOnSetting, menu_.Checked(CoverOnSetting)) &&
        StoreSetting(CoverColour1Setting, ToColourValue(CoverColour1)) &&
        StoreSetting(CoverColour2Setting, ToColourValue(CoverColour2));
}

void WindowCover::Close()
{
    delete form_;
    // Null again, so the destructor can close once more after Show(false).
    form_ = nullptr;
}

bool WindowCover::StoreSetting(const Setting& setting, std::uint32_t value)
{
    std::string reason;
    if (klunker::Store(setting, value, &reason)) return true;
    TellNotStored(window_, reason);
    return false;
}

}  // namespace klunker
