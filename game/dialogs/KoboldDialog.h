#pragma once

#include <QDialog>
#include <QLabel>
#include <QRect>

#include "widgets/TKoButton.h"
#include "widgets/TLabel90.h"
#include "widgets/TTexturpanel.h"

namespace klunker {

// The look of the game's own dialogs: a fixed client area, the vertical
// caption bar `Label901` on the left edge and a texture panel over the rest,
// which holds the controls (their places are relative to it).
class KoboldDialog : public QDialog {
    Q_OBJECT
public:
    KoboldDialog(QWidget* parent, QSize client, const QString& objectName);

    // The window caption; the bar shows it after a blank.
    void SetCaption(const QString& caption);
    kobold::widgets::TTexturpanel* panel() const { return panel_; }
    kobold::widgets::TLabel90* Label901() const { return label901_; }

    // Controls of the panel.
    QLabel* AddLabel(const QString& name, QPoint at, int pixelHeight, bool bold = true);
    kobold::widgets::TKoButton* AddButton(const QString& name, const QRect& place, const QColor& colour);
    void AddLine(QPoint at, int width);

    // Centred on the screen.
    void Centre();

private:
    kobold::widgets::TLabel90* label901_ = nullptr;
    kobold::widgets::TTexturpanel* panel_ = nullptr;
};

// The vertical caption bar `Label901` on the left edge of the game's windows:
// silver Arial of 32 pixels on grey with the gradient, as wide as its text is high.
kobold::widgets::TLabel90* MakeCaptionBar(QWidget* parent, int height);

// The game's dialog button: the capsule look, black Arial of 12 pixels.
kobold::widgets::TKoButton* MakeCapsuleButton(QWidget* parent, const QString& name, const QRect& place,
                                              const QColor& colour);

// A label's text, in a font that lets it end inside its window.
void SetFittingText(QLabel* label, const QString& text, int pixelHeight, bool bold = true);

}  // namespace klunker
