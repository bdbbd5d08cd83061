// The shared files every order on a plate reads, for a test's game data
// folder: the leftovers, the smell cloud, the freshness bar of 10 frames,
// the plate with its recipe icon, and the freshness colours with the
// thresholds GreenValue 0.5, YellowValue 0.25 and RedValue 0.1; and the
// materials the companions clone.
#pragma once

#include <functional>
#include <string>

namespace tez::test
{
    // _write(name, text) puts one file into the folder.
    void writeOrderFiles(const std::function<void(const std::string&, const std::string&)>& _write);
}
