#include "assets/Assets.h"

#include <QtCore/QtGlobal>

static void initStoneResources() { Q_INIT_RESOURCE(stones); }
static void initFlagResources() { Q_INIT_RESOURCE(flags); }

namespace klunker {

void InitAssets()
{
    initStoneResources();
    initFlagResources();
}

}  // namespace klunker
