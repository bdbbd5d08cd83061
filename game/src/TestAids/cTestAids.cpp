/*
 * Hands each café visit a fresh companion with its own copy of the aids.
 */
#include "TestAids/cTestAids.h"

#include "TestAids/cTestVisit.h"

std::unique_ptr<cVisitCompanion> cTestAids::joinVisit(cModule&, cTutorial& _tutorial) const
{
    return std::make_unique<cTestVisit>(mAids, _tutorial);
}
