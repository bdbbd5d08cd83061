// Loading the game's whole default database from the shipped packs, against
// reading the same documents through the Xml manager alone (the parse the
// database cannot avoid), in one run. Run from the build folder's bench/
// (the packs are in ../bin/Data) or pass the Data folder with --data=<folder>.
#include "Data/cGameDb.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

namespace
{
    std::string gDataFolder = "../bin/Data";

    // A root without a render system, the Xml manager and the game's two packs in "GameData".
    class cPackWorld
    {
    public:
        cPackWorld()
        {
            mLog.createLog("gamedb-bench.log", true, false, true);
            for (const char* pack : {"Data.pack", "Sounds.pack"})
                Ogre::ResourceGroupManager::getSingleton().addResourceLocation(gDataFolder + "/" + pack, "Zip",
                                                                               "GameData");
        }

        tez::cXmlManager& xml() { return mManager; }

    private:
        Ogre::LogManager mLog;
        Ogre::Root mRoot{"", "", ""};
        tez::cXmlManager mManager;
    };

    cPackWorld& world()
    {
        static cPackWorld instance;
        return instance;
    }

    // The whole database, every iteration from the packs (nothing stays parsed between iterations).
    void BM_GameDbLoad(benchmark::State& _state)
    {
        cPackWorld& packs = world();
        for (auto _ : _state)
        {
            {
                cGameDb db;
                benchmark::DoNotOptimize(db.getLevelCount());
            }
            _state.PauseTiming();
            packs.xml().removeAll();
            _state.ResumeTiming();
        }
    }

    // The baseline: the same documents the database reads, parsed and freed.
    void BM_ParseGameDbDocuments(benchmark::State& _state)
    {
        cPackWorld& packs = world();
        std::vector<tez::String> names{"game/gamedb.xml", "Game/Sounds.xml"};
        {
            cGameDb db;
            for (const auto& [id, device] : db.getDevices())
                names.push_back(device.mGeometry);
        }
        packs.xml().removeAll();
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (auto _ : _state)
        {
            for (const tez::String& name : names)
            {
                tez::XmlResourcePtr resource = tez::cXmlManager::getXmlResource(name);
                benchmark::DoNotOptimize(resource->getXml());
            }
            _state.PauseTiming();
            packs.xml().removeAll();
            _state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_GameDbLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ParseGameDbDocuments)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int _argc, char** _argv)
{
    for (int i = 1; i < _argc; ++i)
        if (std::strncmp(_argv[i], "--data=", 7) == 0)
            gDataFolder = _argv[i] + 7;
    benchmark::Initialize(&_argc, _argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
