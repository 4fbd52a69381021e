#pragma once

namespace klunker {

// Makes the pictures drawn at build time available under ":/stones/" and ":/flags/".
void InitAssets();

}  // namespace klunker
