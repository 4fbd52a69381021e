/*
 * Builds a separate top-level window that its layout fills with one text memo.
 */
#include "game/ui/TformDebug.h"

#include <QVBoxLayout>

namespace klunker {

// Without a parent, no other widget deletes it: its creator must.
TformDebug::TformDebug() : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("formDebug"));
    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setFont(QFont(QStringLiteral("Courier New")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo1_);
}

}  // namespace klunker
