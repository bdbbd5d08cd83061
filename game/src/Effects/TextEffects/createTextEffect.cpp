/*
 * Creates a text effect from its id in two steps. The catalogue gives the layout file for the id,
 * and words inside the id itself pick the class to build. The new effect then reads its settings
 * from that layout file. A failed lookup in either step ends in the same exception.
 */
#include "createTextEffect.h"

#include "cBlinking.h"
#include "cColoring.h"
#include "cSizing.h"
#include "Base/cWidgetKit.h"
#include "resources/tezResourceManager.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>
#include <memory>

const char* const TEXT_EFFECTS_CATALOGUE = "game/effects/TextEffects.xml";

namespace
{
    [[noreturn]] void unknownEffect()
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Unknown effect id",
                    "tTextEffectBasePtr createTextEffect(const String& _effect_id)");
    }

    // The "Xml" of the first entry whose "Id" is _id; empty when none.
    tez::String findLayout(tez::iXml* _catalogue, const tez::String& _id)
    {
        tez::iXml* entry = nullptr;
        // getChild() both fetches the entry and ends the loop, by returning false when no child
        // has that index.
        for (tez::UInt i = 0; _catalogue->getChild(i, entry); ++i)
            if (entry->getAttribute("Id") == _id)
                return entry->getAttribute("Xml");
        return tez::String();
    }

    std::unique_ptr<cTextEffectBase> makeEffect(tez::cTextLine* _target, tez::iTime& _time, const tez::String& _id)
    {
        // The order of the tests matters when an id holds several of the words: "sizing_blinking"
        // blinks. The match is case-sensitive.
        if (_id.find("blinking") != tez::String::npos)
            return std::make_unique<cBlinking>(_target, _time);
        if (_id.find("sizing") != tez::String::npos)
            return std::make_unique<cSizing>(_target, _time);
        if (_id.find("coloring") != tez::String::npos)
            return std::make_unique<cColoring>(_target, _time);
        unknownEffect();
    }
}

tTextEffectBasePtr createTextEffect(cWidgetKit& _kit, tez::cTextLine* _target, const tez::String& _effect_id)
{
    tez::iResourceManager& resources = _kit.getResources();
    tez::XmlResourcePtr catalogue(resources.getXmlResource(TEXT_EFFECTS_CATALOGUE));
    const tez::String layout = findLayout(catalogue->getXml(), _effect_id);
    // An unlisted id and an entry with no "Xml" both arrive here as an empty layout name.
    if (layout.empty())
        unknownEffect();
    // Held by a smart pointer until the settings are read, so an exception on the way does not
    // leak the effect.
    std::unique_ptr<cTextEffectBase> effect = makeEffect(_target, _kit.getTime(), _effect_id);
    tez::XmlResourcePtr settings(resources.getXmlResource(layout));
    effect->loadXML(settings->getXml());
    // From here the caller has to delete the effect.
    return effect.release();
}
