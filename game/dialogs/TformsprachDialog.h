#pragma once

#include <QDialog>

class QLabel;

namespace klunker {

// The small language dialog of the first start: a click on a flag chooses.
class TformsprachDialog : public QDialog {
    Q_OBJECT
public:
    explicit TformsprachDialog(QWidget* parent = nullptr);

    // 1 (German) or 2 (English); a dialog closed without a flag gives 1.
    int AskLanguage();

    QLabel* Image1() const { return image1_; }
    QLabel* Image2() const { return image2_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* image1_;
    QLabel* image2_;
    int result_ = 1;
};

}  // namespace klunker
