#include "generators.h"

#include "generators/debugOverlayGenerator.h"
#include "generators/iconGenerator.h"
#include "generators/mascotGenerator.h"
#include "generators/musicGenerator.h"
#include "generators/textFontGenerator.h"
#include "generators/uiArtGenerator.h"
#include "generators/widgetArtGenerator.h"

namespace assetgen
{
    void registerAllGenerators(cGeneratorRegistry& _registry)
    {
        registerIconGenerators(_registry);
        registerDebugOverlayGenerators(_registry);
        registerMusicGenerators(_registry);
        registerTextFontGenerators(_registry);
        registerMascotGenerators(_registry);
        registerUiArtGenerators(_registry);
        registerWidgetArtGenerators(_registry);
    }
}
