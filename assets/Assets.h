#pragma once

namespace klunker {

// Makes the pictures drawn at build time available under ":/stones/".
void InitAssets();

}  // namespace klunker
