// The particle layer's plugin for the UI component (see ui/uiPyroPlugin.h):
// starts and stops the particle root and builds the effect controls of a
// background panel's "BackPyro" group.
#pragma once

#include "ui/uiPyroPlugin.h"

#include <memory>

namespace tez
{
    class cPyroRoot;

    class cPyroPlugin : public iPyroPlugin
    {
    public:
        cPyroPlugin();
        ~cPyroPlugin() override;

        // Creates the root and initialises it.
        void startRoot() override;
        // Shuts the root down and deletes it.
        void stopRoot() override;
        cView* makeBackEffect(cView* _parent, iXml* _xml) override;

    private:
        std::unique_ptr<cPyroRoot> mRoot;
    };
}
