/*
 * The destructors take a dying mesh or self-drawing object out of the sprite manager's waiting
 * records and kept batches, if a manager exists.
 */
#include "uiRenderable.h"

#include "uiSpriteManager.h"

namespace tez
{
    iRenderable::~iRenderable()
    {
        if (cSpriteManager* sprites = cSpriteManager::getInstance())
            sprites->forgetRenderable(this);
    }

    iSelfRenderable::~iSelfRenderable()
    {
        if (cSpriteManager* sprites = cSpriteManager::getInstance())
            sprites->forgetSelfRenderable(this);
    }
}
