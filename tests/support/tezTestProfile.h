// The setting of the profile tests: a temporary per-user folder whose
// "profiles" sub-folder holds the profile files, the engine's file manager, a
// constant naming that sub-folder, a sound service that is not started (its
// volumes are only stored) and the log.
#pragma once

#include "core/tezProfile.h"
#include "shell/tezFileManager.h"
#include "sound/tezSoundManager.h"
#include "tezTestLog.h"
#include "utils/tezConstants.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tez::test
{
    // Constants holding only "game"/"profiles".
    class cProfileConstants : public iConstants
    {
    public:
        explicit cProfileConstants(const String& _profiles) : mProfiles(_profiles) {}

        Bool getPropertyT(const String& _section, const String& _name, String& _res) override;
        Bool getPropertyT(const String&, const String&, Color&) override { return false; }
        Bool getPropertyT(const String&, const String&, UTFString&) override { return false; }
        Bool getPropertyT(const String&, const String&, Vector3&) override { return false; }
        Bool getPropertyT(const String&, const String&, cVector2&) override { return false; }
        Bool getPropertyT(const String&, const String&, Float&) override { return false; }
        Bool getPropertyT(const String&, const String&, ULong&) override { return false; }
        Bool getPropertyT(const String&, const String&, Long&) override { return false; }
        Bool getPropertyT(const String&, const String&, Bool&) override { return false; }

    private:
        String mProfiles;
    };

    class cProfileTest : public ::testing::Test
    {
    protected:
        cProfileTest();
        ~cProfileTest() override;

        // The profiles folder, ending with "/".
        String folder() const { return mFolder; }
        // Points the profiles at a fresh folder below the temporary folder.
        void useFreshFolder();

        String readFile(const String& _name) const;
        void writeFile(const String& _name, const String& _bytes) const;
        bool fileExists(const String& _name) const;
        // The names of the files in the profiles folder, sorted.
        std::vector<String> fileNames() const;
        // The lines of the log that begin with "Error: ".
        std::vector<String> errorLines() const;

        std::unique_ptr<cProfile> open(const String& _name);
        // Creates the profiles in this order (IDs 1, 2, ...), each with the
        // Int "number" = its position, and saves them.
        void createProfiles(const std::vector<String>& _names);
        // The names of _profile's list, in its order.
        static std::vector<String> namesOf(const cProfile& _profile);

        cCapturedLog mLog;
        cTempDir mTemp;
        cFileManager mFiles;
        cProfileConstants mConstants{"profiles"};
        std::unique_ptr<cSoundManager> mSound = std::make_unique<cSoundManager>();

    private:
        String mFolder;
        int mFolderCount = 0;
    };
}
