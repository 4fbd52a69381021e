#pragma once

namespace klunker {

// Makes the pictures drawn at build time available as resources: ":/stones/",
// ":/flags/", ":/widgets/" (digit strip, texture), ":/cursors/" and ":/dialogs/"
// (banners, splash, about and notice pictures, logo).
void InitAssets();

}  // namespace klunker
