#include "assets/Assets.h"

#include <QtCore/QtGlobal>

static void initStoneResources() { Q_INIT_RESOURCE(stones); }

namespace klunker {

void InitAssets() { initStoneResources(); }

}  // namespace klunker
