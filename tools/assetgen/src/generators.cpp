/*
 * Collects the registration functions of all the generator families in one place and runs them on
 * a single registry. Each family has its own header, included above, and one call below. The two
 * lists belong together: an include without its call compiles but leaves that family's assets out
 * of the tool.
 */
#include "generators.h"

#include "generators/bandMusicGenerator.h"
#include "generators/bubbleArtGenerator.h"
#include "generators/cafeFigureGenerator.h"
#include "generators/cafeFigurePropsGenerator.h"
#include "generators/cafeFurnitureGenerator.h"
#include "generators/cafeRoomGenerator.h"
#include "generators/cafeSurroundingsGenerator.h"
#include "generators/confirmationArtGenerator.h"
#include "generators/comicsArtGenerator.h"
#include "generators/debugOverlayGenerator.h"
#include "generators/depotArtGenerator.h"
#include "generators/clickMaskGenerator.h"
#include "generators/deviceIconGenerator.h"
#include "generators/devicePortionsGenerator.h"
#include "generators/eatingPropsGenerator.h"
#include "generators/frontEndArtGenerator.h"
#include "generators/gameSoundGenerator.h"
#include "generators/garbagePileGenerator.h"
#include "generators/handArtGenerator.h"
#include "generators/hudArtGenerator.h"
#include "generators/hudWidgetArtGenerator.h"
#include "generators/tableListArtGenerator.h"
#include "generators/hudButtonArtGenerator.h"
#include "generators/iconGenerator.h"
#include "generators/levelMenuArtGenerator.h"
#include "generators/staffArtGenerator.h"
#include "generators/mascotGenerator.h"
#include "generators/musicGenerator.h"
#include "generators/orderModelsGenerator.h"
#include "generators/orderPropsGenerator.h"
#include "generators/particleEffectGenerator.h"
#include "generators/personageShadowGenerator.h"
#include "generators/placementGridGenerator.h"
#include "generators/questIconArtGenerator.h"
#include "generators/recipeBookArtGenerator.h"
#include "generators/shopArtGenerator.h"
#include "generators/exteriorArtGenerator.h"
#include "generators/streetLightGlowGenerator.h"
#include "generators/textFontGenerator.h"
#include "generators/uiArtGenerator.h"
#include "generators/widgetArtGenerator.h"
#include "generators/awardArtGenerator.h"
#include "generators/rewardIconArtGenerator.h"

namespace assetgen
{
    // Fills the caller's registry in place and returns nothing. The calls run in the order
    // written, so families are added to the registry in that order; a new family needs its include
    // and a line here.
    void registerAllGenerators(cGeneratorRegistry& _registry)
    {
        // The function names do not always match their headers word for word, which matters when
        // searching: the surroundings function ends in a singular "Generator", and those for
        // quest, device and reward icons leave out or keep "Art" differently from one another.
        registerIconGenerators(_registry);
        registerDebugOverlayGenerators(_registry);
        registerMusicGenerators(_registry);
        registerBandMusicGenerators(_registry);
        registerGameSoundGenerators(_registry);
        registerTextFontGenerators(_registry);
        registerMascotGenerators(_registry);
        registerUiArtGenerators(_registry);
        registerCafeRoomGenerators(_registry);
        registerCafeSurroundingsGenerator(_registry);
        registerCafeFurnitureGenerators(_registry);
        registerCafeFigureGenerators(_registry);
        registerCafeFigurePropGenerators(_registry);
        registerEatingPropGenerators(_registry);
        registerPersonageShadowGenerators(_registry);
        registerPlacementGridGenerators(_registry);
        registerOrderPropsGenerators(_registry);
        registerDevicePortionsGenerators(_registry);
        registerGarbagePileGenerators(_registry);
        registerStreetLightGlowGenerators(_registry);
        registerOrderModelsGenerators(_registry);
        registerParticleEffectGenerators(_registry);
        registerWidgetArtGenerators(_registry);
        registerHudArtGenerators(_registry);
        registerBubbleArtGenerators(_registry);
        registerHudWidgetArtGenerators(_registry);
        registerTableListArtGenerators(_registry);
        registerFrontEndArtGenerators(_registry);
        registerHudButtonArtGenerators(_registry);
        registerHandArtGenerators(_registry);
        registerLevelMenuArtGenerators(_registry);
        registerStaffArtGenerators(_registry);
        registerQuestIconGenerators(_registry);
        registerRecipeBookArtGenerators(_registry);
        registerShopArtGenerators(_registry);
        registerExteriorArtGenerators(_registry);
        registerDeviceIconGenerators(_registry);
        registerClickMaskGenerators(_registry);
        registerConfirmationArtGenerators(_registry);
        // Typical of how a family plugs in: it adds one entry for each of its 25 pictures, made up
        // of the pack, the path and a function that draws and encodes the picture. Registering
        // draws nothing; the work happens when an entry's function is called.
        registerAwardArtGenerators(_registry);
        registerRewardIconGenerators(_registry);
        registerComicsArtGenerators(_registry);
        registerDepotArtGenerators(_registry);
    }
}
