#pragma once

namespace klunker {

// Makes the pictures drawn at build time available as resources: ":/stones/",
// ":/flags/", ":/widgets/" (digit strip, texture) and ":/cursors/".
void InitAssets();

}  // namespace klunker
