#pragma once

#include "game/core/Edition.h"
#include "game/dialogs/KoboldDialog.h"
#include "widgets/THyperLink.h"

namespace klunker {

// The about dialog: version, a picture of the stones, the maker, the web
// site, help and the catalogue. The dialog asks for the help and the
// catalogue; whoever shows it opens them.
class TformUeber : public KoboldDialog {
    Q_OBJECT
public:
    TformUeber(QWidget* parent, const Edition& edition);

    void ApplyTexts();
    void ShowAbout();

signals:
    void HelpWanted();
    void CatalogueWanted();

public:
    kobold::widgets::THyperLink* HyperLink1() const { return hyperLink1_; }
    QLabel* Label4() const { return label4_; }

private:
    const Edition& edition_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLabel* label4_;
    QLabel* label5_;
    kobold::widgets::THyperLink* hyperLink1_;
    kobold::widgets::TKoButton* koButton1_;
    kobold::widgets::TKoButton* koButton2_;
    kobold::widgets::TKoButton* koButton3_;
};

}  // namespace klunker
