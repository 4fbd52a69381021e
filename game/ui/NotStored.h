#pragma once

#include <string>

class QWidget;

namespace klunker {

// A choice that stays in effect for this run although it could not be
// stored: the player learns why (a full disk, a folder that cannot be written).
void TellNotStored(QWidget* owner, const std::string& reason);

}  // namespace klunker
