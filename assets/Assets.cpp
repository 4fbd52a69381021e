/*
 * Registers four Qt resource collections compiled into the program.
 */
#include "assets/Assets.h"

#include <QtCore/QtGlobal>

// Q_INIT_RESOURCE declares a function, so it must be expanded at global scope, not inside klunker.
static void initStoneResources() { Q_INIT_RESOURCE(stones); }
static void initFlagResources() { Q_INIT_RESOURCE(flags); }
static void initWidgetResources() { Q_INIT_RESOURCE(widgetpictures); }
static void initDialogResources() { Q_INIT_RESOURCE(dialogpictures); }

namespace klunker {

void InitAssets()
{
    initStoneResources();
    initFlagResources();
    initWidgetResources();
    initDialogResources();
}

}  // namespace klunker
