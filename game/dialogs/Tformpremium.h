#pragma once

#include <QDialog>
#include <QLabel>

#include "widgets/TKoButton.h"

namespace klunker {

// The standard edition's notice at every start: the premium edition in a
// picture, "No thanks" and the way to the homepage, which whoever shows the
// notice opens.
class Tformpremium : public QDialog {
    Q_OBJECT
public:
    explicit Tformpremium(QWidget* parent = nullptr);

    void ApplyTexts();
    void ShowNotice();

signals:
    void WebSiteWanted();

public:
    QLabel* tafelde() const { return tafelde_; }
    QLabel* tafelen() const { return tafelen_; }
    kobold::widgets::TKoButton* KoButton1() const { return koButton1_; }
    kobold::widgets::TKoButton* KoButton2() const { return koButton2_; }

private:
    QLabel* tafelde_;
    QLabel* tafelen_;
    kobold::widgets::TKoButton* koButton1_;
    kobold::widgets::TKoButton* koButton2_;
};

}  // namespace klunker
