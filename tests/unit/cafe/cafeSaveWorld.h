// The café world of the save tests: the headless café plus a player profile
// in a temporary per-user folder (or a given one), a price discounter on a
// clock the test sets, and helpers that build a busy café, take a café
// apart as leaving the café module would, and describe a café as text so
// that two cafés compare line by line.
#pragma once

#include "cafeWorld.h"

#include "Data/cPriceDiscounter.h"
#include "core/tezProfile.h"
#include "shell/tezFileManager.h"
#include "sound/tezSoundManager.h"
#include "tezTestProfile.h"

#include <memory>
#include <string>

namespace cafe::test
{
    class cSaveTest : public cCafeTest
    {
    protected:
        // The profile "Tester" in a fresh per-user folder, or in _userFolder.
        explicit cSaveTest(const std::string& _userFolder = std::string());
        ~cSaveTest() override;

        // Devices (a shadowed machine included), staff at work, visitors
        // seated alone and in a group (none wishing anything yet), one in
        // the entrance queue, money, crystals, level, experience, discounts
        // and the café's counters.
        void buildBusyCafe();
        // _visitor wished _recipe and received it.
        void serve(cGameVisitor& _visitor, const char* _recipe);
        // Takes the café's actors out and deletes it, then makes an empty
        // café as the café module does before it loads.
        void replaceCafe();
        // Closes the profile (which writes it) and opens it again from disk.
        void reopenProfile();
        // replaceCafe, then load.
        void reloadCafe();
        // The blob of the café as it stands.
        std::string blob();
        // Stores _bytes as the profile's saved café.
        void storeBlob(const std::string& _bytes);
        // Every value of the café and of the rows' owners, one per line.
        std::string describe();
        // Whether the log holds the load failure's line since the last clear.
        bool loadFailed() const;

        std::string mUserFolder;
        tez::test::cCapturedLog mLog;
        tez::cFileManager mFiles;
        tez::test::cProfileConstants mConstants{"profiles"};
        std::unique_ptr<tez::cSoundManager> mSound = std::make_unique<tez::cSoundManager>();
        int64_t mNow = 1765000000;
        cPriceDiscounter mDiscounter{[this] { return mNow; }};
        std::unique_ptr<tez::cProfile> mProfile;

    private:
        std::unique_ptr<tez::test::cTempDir> mTemp;
    };
}
