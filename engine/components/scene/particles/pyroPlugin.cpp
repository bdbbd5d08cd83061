/*
 * Holds the particle root from startRoot to stopRoot and turns a panel's XML into a started effect
 * control. A stop without a start does nothing.
 */
#include "pyroPlugin.h"

#include "pyroEffect.h"
#include "pyroRoot.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"

namespace tez
{
    cPyroPlugin::cPyroPlugin() = default;

    cPyroPlugin::~cPyroPlugin() = default;

    void cPyroPlugin::startRoot()
    {
        // The root is stored before it initialises, so if that throws, stopRoot still finds it and
        // takes down what was made.
        mRoot = std::make_unique<cPyroRoot>();
        mRoot->initialise();
    }

    void cPyroPlugin::stopRoot()
    {
        if (!mRoot)
            return;
        mRoot->shutdown();
        mRoot.reset();
    }

    cView* cPyroPlugin::makeBackEffect(cView* _parent, iXml* _xml)
    {
        cPyroEffect* effect = new cPyroEffect(_parent, "");
        try
        {
            effect->loadXML(_xml);
            effect->start(false, 0, nullptr, nullptr);
            if (effect->getUseOffset())
            {
                // The position has to be read before it is zeroed: (30, 40) ends as position (0,
                // 0) with offset (30, 40).
                const cVector2 position = effect->getPosition();
                effect->setPosition(cVector2(0, 0));
                effect->setOffset(position);
            }
        }
        catch (...)
        {
            discard(effect);
            rethrowTraced("cView* cPyroPlugin::makeBackEffect(cView* _parent, iXml* _xml)");
        }
        return effect;
    }
}
