/*
 * Builds a panel's decoration as child views from groups of its layout element. loadXML applies
 * the view's own attributes and then hands the same element to loadBack, which takes the groups
 * one after another. Text and background groups share loadGroup and differ only in the maker
 * function passed to it; particle effects go through the plugin instead. The views made are
 * recorded in mBackViews, while their lifetime belongs to the view tree.
 */
#include "uiBack.h"

#include "ui/uiComponentUI.h"
#include "ui/uiPyroPlugin.h"
#include "uiBorder.h"
#include "uiMultilineText.h"
#include "uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

namespace tez
{
    namespace
    {
        // A "Background" child is a plain or animated picture unless it cuts
        // its texture with slices and has no animation grid.
        Bool isPicture(iXml* _xml)
        {
            // These start at zero so that an attribute missing from the layout counts as not
            // given.
            UInt columns = 0, rows = 0;
            cVector2 sliceTopLeft, sliceBottomRight;
            fromString(columns, _xml->getAttribute("AnimColumns"));
            fromString(rows, _xml->getAttribute("AnimRows"));
            fromString(sliceTopLeft, _xml->getAttribute("SliceTopLeft"));
            fromString(sliceBottomRight, _xml->getAttribute("SliceBottomRight"));
            // Both counts are needed: 4 columns with 0 rows is no animation grid, so slices, if
            // given, then decide for a frame.
            const Bool animated = columns != 0 && rows != 0;
            const Bool sliced = sliceTopLeft.x != 0 || sliceTopLeft.y != 0 || sliceBottomRight.x != 0 ||
                                sliceBottomRight.y != 0;
            return animated || !sliced;
        }

        cView* makeBackground(cView* _parent, iXml* _xml)
        {
            if (isPicture(_xml))
                return new cPicture(_parent);
            return new cBorder(_parent);
        }

        // The unused element parameter keeps the signature equal to fMakeView, so that an instance
        // can be passed to loadGroup like makeBackground.
        template <typename T>
        cView* makeView(cView* _parent, iXml*)
        {
            return new T(_parent);
        }

        // Null both when there is no UI component and when the component has no plugin, so
        // loadEffects needs only one check.
        iPyroPlugin* pyroPlugin()
        {
            const cComponentUI* component = cComponentUI::getInstance();
            return component ? component->getPyroPlugin() : nullptr;
        }
    }

    cBack::cBack(cView* _parent) : cView(_parent)
    {
    }

    cBack::~cBack()
    {
        mBackViews.clear();
    }

    void cBack::loadXML(iXml* _xml)
    {
        try
        {
            cView::loadXML(_xml);
            loadBack(_xml);
        }
        catch (...)
        {
            rethrowTraced("cBack::loadXML");
        }
    }

    void cBack::loadBack(iXml* _xml)
    {
        try
        {
            loadGroup(_xml, "Background", &makeBackground);
            loadGroup(_xml, "BackText", &makeView<cTextLine>);
            loadGroup(_xml, "BackMultitext", &makeView<cMultilineText>);
            loadEffects(_xml);
        }
        catch (...)
        {
            rethrowTraced("void cBack::loadBack(iXML* xml_doc)");
        }
    }

    void cBack::loadGroup(iXml* _xml, const String& _name, fMakeView _make)
    {
        iXml* group = nullptr;
        if (!_xml->getChild(_name, group))
            return;
        iXml* element = nullptr;
        for (UInt i = 0; group->getChild(i, element); ++i)
        {
            cView* view = _make(this, element);
            // Loaded before it is recorded: when loading throws, the view does not enter
            // mBackViews and the rest of the group is not built.
            view->loadXML(element);
            mBackViews.insert(view);
        }
    }

    void cBack::loadEffects(iXml* _xml)
    {
        iXml* group = nullptr;
        if (!_xml->getChild("BackPyro", group))
            return;
        iPyroPlugin* plugin = pyroPlugin();
        if (!plugin)
        {
            // An empty group loses nothing without the plugin, so it gives no warning.
            if (group->getChildCount() != 0)
                log::warning("particle effects are not available; " + std::to_string(group->getChildCount()) +
                             " \"BackPyro\" effect(s) of a background panel not shown");
            return;
        }
        iXml* element = nullptr;
        for (UInt i = 0; group->getChild(i, element); ++i)
            mBackViews.insert(plugin->makeBackEffect(this, element));
    }
}
