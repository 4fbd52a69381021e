#pragma once

#include <QColor>
#include <QWidget>

#include "game/ui/CoverForm.h"
#include "game/ui/MainMenu.h"

namespace klunker {

// The background cover behind the window: on or off, its two colours, kept
// in the settings at every change and at every close.
class WindowCover {
public:
    WindowCover(QWidget* window, MainMenu& menu);
    ~WindowCover();

    QColor CoverColour1, CoverColour2;
    CoverForm* form() const { return form_; }

    // As the settings left it.
    void Restore();
    void Show(bool on);
    // The colour dialog for one of the two colours.
    void ChooseColour(QColor& colour);
    void SwapColours();
    // A crash later does not lose what the player chose.
    void Store();
    // The cover goes with the window.
    void Close();

private:
    void Recolour();
    bool StoreSetting(const Setting& setting, std::uint32_t value);

    QWidget* window_;
    MainMenu& menu_;
    CoverForm* form_ = nullptr;
};

}  // namespace klunker
