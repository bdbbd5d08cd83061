/*
 * Supplies the defaults: a fresh do-nothing companion per call and one shared plug-in.
 */
#include "cVisitPlugIn.h"

std::unique_ptr<cVisitCompanion> cVisitPlugIn::joinVisit(cModule&, cTutorial&) const
{
    return std::make_unique<cVisitCompanion>();
}

const cVisitPlugIn& cVisitPlugIn::none()
{
    static const cVisitPlugIn plugIn;
    return plugIn;
}
