/*
 * Gives a button a texture of its own for each state. Loading keeps the picture read by the base
 * class as the normal texture and fills the other three from attributes; after that, state changes
 * in the prototype reach setStatePicture, which swaps mPicture.
 */
#include "uiButton.h"

#include "resources/tezResourceManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

namespace tez
{
    cButton::cButton(cView* _parent) : cButtonPrototype(_parent)
    {
    }

    cButton::cButton(const cButton& _other)
        : cButtonPrototype(_other),
          mTexture(_other.mTexture),
          mTexturePressed(_other.mTexturePressed),
          mTextureHover(_other.mTextureHover),
          mTextureDisabled(_other.mTextureDisabled)
    {
    }

    void cButton::loadXML(iXml* _xml)
    {
        try
        {
            cButtonPrototype::loadXML(_xml);
            // Must come before the three lookups below, since textureOrNormal falls back to
            // mTexture.
            mTexture = mPicture;
            mTexturePressed = textureOrNormal(_xml->getAttribute("TexturePressed"));
            mTextureHover = textureOrNormal(_xml->getAttribute("TextureHover"));
            mTextureDisabled = textureOrNormal(_xml->getAttribute("TextureDisabled"));
            // Loading the picture showed the normal one whatever the state.
            refreshStatePicture();
        }
        catch (...)
        {
            rethrowTraced("void cButton::loadXML(iXml* xml_doc)");
        }
    }

    Ogre::ResourcePtr cButton::textureOrNormal(const String& _name) const
    {
        return _name.empty() ? mTexture : iResourceManager::getInstance()->getTexture(_name);
    }

    void cButton::setStatePicture(eButtonState _state)
    {
        // A pointer, so that choosing a texture copies no shared resource pointer.
        const Ogre::ResourcePtr* chosen = nullptr;
        switch (_state)
        {
        case BS_DISABLED: chosen = &mTextureDisabled; break;
        case BS_NORMAL: chosen = &mTexture; break;
        case BS_HOVER: chosen = &mTextureHover; break;
        case BS_PRESSED: chosen = &mTexturePressed; break;
        default: return;
        }
        // A state without a texture of its own shows the normal one, for instance on a button that
        // has not been loaded yet.
        const Ogre::ResourcePtr& texture = *chosen ? *chosen : mTexture;
        if (texture == mPicture)
            return;
        // Reached only for a different texture, so entering a state that shares the current one
        // causes no rebuild.
        mPicture = texture;
        mChanged = true;
    }
}
