// The tests' aids as the plug-in of every café visit: each visit is joined
// by a cTestVisit that applies them. A game without aids asked for joins
// its visits with a companion that changes nothing of the café.
#pragma once

#include "FrontEnd/cVisitPlugIn.h"
#include "TestAids/sTestAids.h"

class cTestAids : public cVisitPlugIn
{
public:
    explicit cTestAids(const sTestAids& _aids) : mAids(_aids) {}

    std::unique_ptr<cVisitCompanion> joinVisit(cModule& _module, cTutorial& _tutorial) const override;

private:
    sTestAids mAids;
};
