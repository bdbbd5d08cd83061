#include "Game/scene/cWishServingAid.h"

#include "Data/sRecipeConfig.h"
#include "Game/scene/cGameVisitor.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <cmath>
#include <vector>

void cWishServingAid::onSeated(const cGameVisitor& _visitor) const
{
    try
    {
        if (!_visitor.hasScreenPos())
            return;
        const tez::cVector2 feet = _visitor.getScreenPos();
        const tez::cVector2& offset = _visitor.getMask().mOffset;
        tez::log::info("Test aid: visitor '" + _visitor.getName() + "' sits at " +
                       std::to_string(tez::Int(std::lround(feet.x + offset.x))) + " " +
                       std::to_string(tez::Int(std::lround(feet.y + offset.y))));
    }
    catch (...)
    {
        tez::rethrowTraced("cWishServingAid::onSeated");
    }
}

void cWishServingAid::serve(cGameVisitor& _visitor) const
{
    try
    {
        std::vector<const sRecipeConfig*> wishes;
        _visitor.getWishList(wishes);
        tez::String served;
        for (const sRecipeConfig* wish : wishes)
        {
            tez::Bool substitute = false;
            if (_visitor.giveRecipe(*wish, substitute))
                served += " '" + wish->mId + "'";
        }
        if (!served.empty())
            tez::log::info("Test aid: served '" + _visitor.getName() + "'" + served);
    }
    catch (...)
    {
        tez::rethrowTraced("cWishServingAid::serve");
    }
}
