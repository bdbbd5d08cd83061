/*
 * Converts a document by writing it to a scratch folder, running the external converter on it and
 * reading the result back into memory. The exit code and the presence of the target file together
 * decide success; on failure the converter's log is searched for the lines to quote. The folder
 * object lives through the whole conversion, so both the result and the log are read before its
 * destructor removes them.
 */
#include "ogreXmlConverter.h"

#include "fileIo.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this; the child gets the same environment.
extern char** environ;

namespace fs = std::filesystem;

namespace assetgen
{
    namespace
    {
        // Set by the build as a string literal. It must be a path, since posix_spawn does not
        // search PATH.
        const char* const kConverter = ASSETGEN_OGRE_XML_CONVERTER;

        // A fresh folder below the system's temporary folder, removed with its
        // content when the object goes.
        class cScratchFolder
        {
        public:
            cScratchFolder()
            {
                // The process id keeps concurrent runs apart and the counter the folders within
                // one run, across threads too: process 4711 makes assetgen-4711-0, then
                // assetgen-4711-1.
                static std::atomic<int> counter{0};
                mPath = fs::temp_directory_path() /
                        ("assetgen-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
                // An earlier process with the same id may have left a folder behind when it was
                // killed.
                fs::remove_all(mPath);
                fs::create_directories(mPath);
            }
            ~cScratchFolder()
            {
                // The overload with an error code does not throw for a file system error, which
                // would end the program if it left a destructor.
                std::error_code ignored;
                fs::remove_all(mPath, ignored);
            }
            cScratchFolder(const cScratchFolder&) = delete;
            cScratchFolder& operator=(const cScratchFolder&) = delete;

            const fs::path& path() const { return mPath; }

        private:
            fs::path mPath;
        };

        // Runs the program with the arguments (no shell), its standard output
        // discarded, and returns its exit code (-1 when a signal ended it).
        int runProgram(const std::vector<std::string>& _arguments)
        {
            std::vector<char*> argv;
            // The pointers refer to the strings in _arguments, which stay unchanged until the
            // child has started.
            for (const std::string& argument : _arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            pid_t child = 0;
            // The error comes back as the return value, not through errno.
            const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (error != 0)
                throw std::runtime_error("cannot start '" + _arguments[0] + "': " + std::strerror(error));
            int status = 0;
            // A signal can interrupt the wait; only then is it repeated. Waiting also clears the
            // ended child from the process table.
            while (waitpid(child, &status, 0) < 0)
                if (errno != EINTR)
                    throw std::runtime_error("lost '" + _arguments[0] + "': " + std::strerror(errno));
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }

        // The lines of the converter's log that report a failure.
        std::string errorsIn(const fs::path& _log)
        {
            std::ifstream in(_log);
            std::string errors;
            for (std::string line; std::getline(in, line);)
                if (line.find("Error") != std::string::npos || line.find("EXCEPTION") != std::string::npos)
                    errors += "\n  " + line;
            return errors.empty() ? " (its log names no error)" : errors;
        }
    }

    tBytes convertOgreXml(const std::string& _xml, const std::string& _binaryName)
    {
        const cScratchFolder folder;
        const fs::path source = folder.path() / (_binaryName + ".xml");
        const fs::path target = folder.path() / _binaryName;
        const fs::path log = folder.path() / "converter.log";
        writeFile(source, tBytes(_xml.begin(), _xml.end()));
        const int exitCode = runProgram({kConverter, "-q", "-log", log.string(), source.string(), target.string()});
        // The file is checked as well, since an exit code of 0 alone does not prove that anything
        // was written.
        if (exitCode != 0 || !fs::is_regular_file(target))
            throw std::runtime_error("OgreXMLConverter could not make '" + _binaryName + "' (exit code " +
                                     std::to_string(exitCode) + "):" + errorsIn(log));
        return readFile(target);
    }
}
